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

// The tree linked into this executable.
const PackIndex& embeddedPack();
