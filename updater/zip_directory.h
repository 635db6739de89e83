// Reading a ZIP archive's central directory, with every offset and size checked against the
// archive. No I/O of its own: bytes come through a read-at function.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct ZipEntry {
  std::string name;  // as stored
  uint16_t madeBy = 0;
  uint16_t flags = 0;
  uint16_t method = 0;
  uint32_t crc = 0;
  uint32_t externalAttrs = 0;
  uint64_t compressedSize = 0;
  uint64_t size = 0;
  uint64_t localHeader = 0;

  // A folder by its mode bits (MS-DOS or Unix, by the system that made it) or a trailing slash.
  bool isDir() const;
  bool isSymlink() const;
  bool encrypted() const { return flags & 1; }
};

// Fills out with exactly n bytes at the offset; false when it cannot.
using ReadAt = std::function<bool(uint64_t offset, size_t n, std::string& out)>;

// The entries in the order of the central directory. size: the archive's length in bytes.
bool readZipDirectory(uint64_t size, const ReadAt& read, std::vector<ZipEntry>& out, std::string& err);

// Where the entry's data begins, from its local header; the data must lie inside the archive.
bool zipDataOffset(const ZipEntry& e, uint64_t size, const ReadAt& read, uint64_t& offset, std::string& err);
