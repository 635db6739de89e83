/*
 * Decodes the update manifest JSON into a Bildirim, matching its four keys without regard to
 * letter case and requiring the version, package and a digest of the right length.
 */
#include "updater/manifest.h"

#include <sstream>

#include <nlohmann/json.hpp>

#include "updater/json_keys.h"

std::optional<Bildirim> bildirimCoz(const std::string& text) {
  nlohmann::ordered_json j;
  try {
    // Reading from a stream stops after the first value instead of requiring the end of input.
    std::istringstream in(text);
    in >> j;
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
  if (!j.is_object()) return std::nullopt;
  Bildirim b;
  struct Field { const char* key; std::string* to; };
  const Field fields[] = {{"surum", &b.Surum}, {"paket", &b.Paket}, {"sha256", &b.SHA256}, {"not", &b.Not}};
  for (const auto& [key, value] : j.items()) {
    for (const auto& f : fields) {
      // Each matching key is applied in document order, so a later "SURUM" overwrites an earlier
      // "surum"; a null value leaves the field as it was.
      if (!keyIs(key, f.key) || value.is_null()) continue;
      if (!value.is_string()) return std::nullopt;
      *f.to = value.get<std::string>();
    }
  }
  // Only the digest's length is checked here; Not may stay empty.
  if (b.Surum.empty() || b.Paket.empty() || b.SHA256.size() != 64) return std::nullopt;
  return b;
}
