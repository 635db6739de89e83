/*
 * Reads the executable's embedded pack into an index of names mapped to views of its bytes, and
 * records whether parsing failed so callers can tell a damaged pack from an empty one.
 */
#include "server/pack.h"

#include <cstring>

static bool readU32(const unsigned char* d, size_t size, size_t& at, uint32_t& v) {
  // Bounds are tested as at > size - 4 so that at + 4 cannot overflow; bytes are little-endian,
  // with the one at at lowest.
  if (size < 4 || at > size - 4) return false;
  v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | d[at + static_cast<size_t>(i)];
  at += 4;
  return true;
}

static bool readU64(const unsigned char* d, size_t size, size_t& at, uint64_t& v) {
  if (size < 8 || at > size - 8) return false;
  v = 0;
  for (int i = 7; i >= 0; --i) v = (v << 8) | d[at + static_cast<size_t>(i)];
  at += 8;
  return true;
}

std::optional<PackIndex> parsePack(const unsigned char* data, size_t size) {
  // The 12 bytes are the magic, a version and an entry count; only version 1 is accepted.
  if (size < 12 || std::memcmp(data, "LVPK", 4) != 0) return std::nullopt;
  size_t at = 4;
  uint32_t version = 0, count = 0;
  if (!readU32(data, size, at, version) || version != 1 || !readU32(data, size, at, count)) return std::nullopt;
  PackIndex index;
  for (uint32_t i = 0; i < count; ++i) {
    uint32_t len = 0;
    uint64_t off = 0, n = 0;
    if (!readU32(data, size, at, len) || len > size - at) return std::nullopt;
    std::string name(reinterpret_cast<const char*>(data + at), len);
    at += len;
    if (!readU64(data, size, at, off) || !readU64(data, size, at, n)) return std::nullopt;
    // Rejects any entry whose span runs past the data; the views point into data, which must
    // outlive the index.
    if (off > size || n > size - off) return std::nullopt;
    index.emplace(std::move(name), std::string_view(reinterpret_cast<const char*>(data + off), n));
  }
  return index;
}

extern "C" const unsigned char lavora_tree_start[];
extern "C" const unsigned char lavora_tree_end[];

namespace {
struct Embedded {
  PackIndex index;
  bool damaged = false;
};

const Embedded& embedded() {
  // Parsed once, on first use, from the linked-in bytes.
  static const Embedded e = [] {
    Embedded out;
    auto p = parsePack(lavora_tree_start, static_cast<size_t>(lavora_tree_end - lavora_tree_start));
    if (p) {
      out.index = std::move(*p);
    } else {
      out.damaged = true;
    }
    return out;
  }();
  return e;
}
}  // namespace

const PackIndex& embeddedPack() { return embedded().index; }

bool embeddedPackDamaged() { return embedded().damaged; }
