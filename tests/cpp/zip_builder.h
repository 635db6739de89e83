// Builds ZIP archives in memory for the tests, including ones that no honest tool would write.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

// One entry for buildZip; the fields after data let a test make the headers disagree with the
// stored bytes.
struct ZipItem {
  std::string name;
  std::string data;
  bool deflate = false;
  uint16_t madeBy = 0x031E;          // Unix, version 3.0
  // Unix mode in the upper 16 bits: a regular file with rw-r--r-- permissions.
  uint32_t externalAttrs = 0100644u << 16;
  // Overrides of what the headers claim; -1 keeps the true value.
  int64_t claimSize = -1;
  int64_t claimCrc = -1;
  // The compression method written to both headers; -1 picks 8 (deflate) when deflate is set and 0
  // (stored) otherwise.
  int method = -1;
  uint16_t flags = 0;
  bool zip64 = false;                // sizes and offset in a ZIP64 extra field
};

// Little-endian, like every ZIP field: put16(b, 0x1234) appends 0x34 then 0x12, and bits above 16
// are dropped.
inline void put16(std::string& b, uint32_t v) {
  b += static_cast<char>(v & 0xFF);
  b += static_cast<char>((v >> 8) & 0xFF);
}
inline void put32(std::string& b, uint32_t v) {
  put16(b, v & 0xFFFF);
  put16(b, v >> 16);
}
inline void put64(std::string& b, uint64_t v) {
  put32(b, static_cast<uint32_t>(v));
  put32(b, static_cast<uint32_t>(v >> 32));
}

// Negative window bits give a raw deflate stream with no zlib header or checksum, the form ZIP
// method 8 stores. The buffer is deflateBound plus slack, so one Z_FINISH call finishes, and it is
// cut to total_out afterwards.
inline std::string rawDeflate(const std::string& in) {
  z_stream z{};
  deflateInit2(&z, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  std::string out(deflateBound(&z, in.size()) + 16, '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
  z.avail_in = static_cast<uInt>(in.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

inline std::string buildZip(const std::vector<ZipItem>& items, const std::string& comment = "") {
  std::string out, dir;
  for (const auto& it : items) {
    std::string body = it.deflate ? rawDeflate(it.data) : it.data;
    // The CRC is of the uncompressed data, whether or not the body is deflated.
    uint32_t crc = it.claimCrc >= 0 ? static_cast<uint32_t>(it.claimCrc)
                                    : static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(it.data.data()),
                                                                  static_cast<uInt>(it.data.size())));
    uint64_t size = it.claimSize >= 0 ? static_cast<uint64_t>(it.claimSize) : it.data.size();
    uint16_t method = static_cast<uint16_t>(it.method >= 0 ? it.method : (it.deflate ? 8 : 0));
    // Where this local header starts; the central entry points back to it.
    uint64_t offset = out.size();
    std::string extra;
    // ZIP64 extra field: tag 1, 24 bytes of data, then uncompressed size, compressed size and
    // local header offset; only the central entry carries it.
    if (it.zip64) {
      put16(extra, 1);
      put16(extra, 24);
      put64(extra, size);
      put64(extra, body.size());
      put64(extra, offset);
    }
    out += "PK\x03\x04";
    put16(out, 20);
    put16(out, it.flags);
    put16(out, method);
    // Modification time and date, both zero.
    put32(out, 0);
    put32(out, crc);
    put32(out, static_cast<uint32_t>(body.size()));
    put32(out, static_cast<uint32_t>(size));
    put16(out, static_cast<uint32_t>(it.name.size()));
    put16(out, 0);
    out += it.name + body;
    dir += "PK\x01\x02";
    put16(dir, it.madeBy);
    // Version needed 4.5 with ZIP64, 2.0 otherwise; the 0xFFFFFFFF markers below send readers to
    // the extra field.
    put16(dir, it.zip64 ? 45 : 20);
    put16(dir, it.flags);
    put16(dir, method);
    put32(dir, 0);
    put32(dir, crc);
    put32(dir, it.zip64 ? 0xFFFFFFFF : static_cast<uint32_t>(body.size()));
    put32(dir, it.zip64 ? 0xFFFFFFFF : static_cast<uint32_t>(size));
    put16(dir, static_cast<uint32_t>(it.name.size()));
    put16(dir, static_cast<uint32_t>(extra.size()));
    put16(dir, 0);
    put16(dir, 0);
    put16(dir, 0);
    put32(dir, it.externalAttrs);
    put32(dir, it.zip64 ? 0xFFFFFFFF : static_cast<uint32_t>(offset));
    dir += it.name + extra;
  }
  uint64_t dirOffset = out.size();
  out += dir;
  // End record: disk numbers 0, entry count on this disk and in total, directory size and offset,
  // then the comment length and text.
  out += "PK\x05\x06";
  put16(out, 0);
  put16(out, 0);
  put16(out, static_cast<uint32_t>(items.size()));
  put16(out, static_cast<uint32_t>(items.size()));
  put32(out, static_cast<uint32_t>(dir.size()));
  put32(out, static_cast<uint32_t>(dirOffset));
  put16(out, static_cast<uint32_t>(comment.size()));
  out += comment;
  return out;
}

// Offsets in the end record, for tests that spoil it.
inline size_t endRecordAt(const std::string& zip, size_t commentLen = 0) { return zip.size() - 22 - commentLen; }
