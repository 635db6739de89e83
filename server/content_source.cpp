#include "server/content_source.h"

#include <fstream>
#include <iterator>

#include "launcher/data_dir.h"
#include "launcher/release.h"
#include "server/version.h"

namespace fs = std::filesystem;

std::string kuruluSurum() {
  std::ifstream in(dataDir() / "surum.txt", std::ios::binary);
  if (!in) return release::paket;
  std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return release::paket;
  const char* ws = " \t\r\n\v\f";
  size_t a = s.find_first_not_of(ws);
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(ws) - a + 1);
}

fs::path diskWWW() {
  fs::path www = dataDir() / "www";
  if (!yeniMi(kuruluSurum(), release::paket)) return {};
  std::error_code ec;
  if (!fs::exists(www / "tala" / "index.html", ec) || !fs::exists(www / "vemo" / "index.html", ec)) return {};
  return www;
}

const Tree& gomuluAgac() {
  static const PackTree tree(embeddedPack());
  return tree;
}

std::shared_ptr<const Tree> kaynak() {
  fs::path www = diskWWW();
  if (www.empty()) return std::shared_ptr<const Tree>(&gomuluAgac(), [](const Tree*) {});
  return std::make_shared<DiskTree>(www);
}

std::string kaynakAdi() {
  fs::path www = diskWWW();
  return www.empty() ? std::string("gömülü") : www.u8string();
}
