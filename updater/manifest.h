// The update manifest: which version is offered, where its package lies and its SHA-256 digest.
#pragma once

#include <optional>
#include <string>

struct Bildirim {
  std::string Surum;
  std::string Paket;
  std::string SHA256;
  std::string Not;
};

// The manifest read no further than this.
constexpr size_t kManifestLimit = 1048576;

// Decodes the first JSON value of the text (what follows it is ignored). nullopt when it is not an
// object, a known key (matched without regard to letter case) holds anything but a string, `surum`
// or `paket` is empty, or `sha256` is not exactly 64 characters long.
std::optional<Bildirim> bildirimCoz(const std::string& text);
