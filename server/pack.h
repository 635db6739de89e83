// Reading the packed tree that the build links into the executable.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

using PackIndex = std::map<std::string, std::string_view, std::less<>>;

// Names and contents of a packed tree; nullopt when the blob is damaged (every offset and size is
// checked against the blob).
std::optional<PackIndex> parsePack(const unsigned char* data, size_t size);

// The tree linked into this executable; empty when its pack is damaged.
const PackIndex& embeddedPack();
// True when the pack linked into this executable could not be read.
bool embeddedPackDamaged();
// What the log says at start when it is.
constexpr const char* kDamagedPackLine = "gömülü paket bozuk: yerleşik uygulama dosyaları okunamadı";
