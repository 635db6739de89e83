/*
 * Finds the update manifest address by laying the JSON configuration files, in order, over a
 * built-in default, and names the extension folder next to the data folder. manifestUrlOf pulls
 * the one value out of one text, the two-argument ayarOku folds it over a list of files, and the
 * no-argument ayarOku passes the executable's folder first and the data folder second.
 */
#include "updater/config.h"

#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "base/data_dir.h"
#include "platform/files.h"
#include "updater/addresses.h"
#include "updater/json_keys.h"

namespace fs = std::filesystem;

std::string manifestUrlOf(const std::string& text) {
  // With exceptions turned off, malformed text yields a discarded value instead of throwing.
  nlohmann::ordered_json j = nlohmann::ordered_json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return "";
  std::string url;
  // Every key is visited in document order, so with both "manifest_url" and "MANIFEST_URL" present
  // the later non-null one wins, even when it is an empty string.
  for (const auto& [key, value] : j.items()) {
    if (!keyIs(key, "manifest_url")) continue;
    if (value.is_null()) continue;
    // A wrong type makes the whole file undecodable, like any other fault in it.
    if (!value.is_string()) return "";
    url = value.get<std::string>();
  }
  return url;
}

std::string ayarOku(const std::vector<fs::path>& files, const std::string& start) {
  std::string address = start;
  for (const auto& f : files) {
    std::ifstream in(f, std::ios::binary);
    if (!in) continue;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) continue;
    std::string url = manifestUrlOf(text);
    if (!url.empty()) address = url;
  }
  return address;
}

std::string ayarOku() {
  std::vector<fs::path> files;
  fs::path exe = platform::executablePath();
  if (!exe.empty()) files.push_back(exe.parent_path() / "config.json");
  files.push_back(dataDir() / "config.json");
  return ayarOku(files, adres::varsayilan);
}

fs::path tirsaDir() { return dataDir().parent_path() / "Tirsa"; }
