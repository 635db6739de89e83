/*
 * Streams one entry's data to a Sink. eachChunk reads the compressed bytes in 64 KiB pieces
 * through ReadAt, and zipEntryData either passes them on as stored (method 0) or inflates them
 * (method 8). Every output piece goes through emit, which caps the total at the declared size and
 * updates the CRC-32 before the sink sees the bytes. After the last piece, both the total and the
 * CRC must match the entry.
 */
#include "updater/zip_entry.h"

#include <zlib.h>

#include <algorithm>

namespace {

constexpr size_t kChunk = 65536;

bool fail(std::string& err, const std::string& text) {
  err = text;
  return false;
}

// Feeds the compressed bytes to `take` in chunks.
bool eachChunk(const ZipEntry& e, uint64_t offset, const ReadAt& read, std::string& err,
               const std::function<bool(const std::string&, bool last)>& take) {
  uint64_t left = e.compressedSize;
  std::string buf;
  // Empty compressed data still calls take once with last set, so inflate sees a final chunk and
  // can report a truncated stream.
  if (left == 0) return take(buf, true);
  while (left > 0) {
    size_t n = static_cast<size_t>(std::min<uint64_t>(left, kChunk));
    if (!read(offset, n, buf)) return fail(err, "ZIP girdisi okunamadı: " + e.name);
    offset += n;
    left -= n;
    if (!take(buf, left == 0)) return false;
  }
  return true;
}

}  // namespace

bool zipEntryData(const ZipEntry& e, uint64_t dataOffset, const ReadAt& read, const Sink& sink, std::string& err) {
  if (e.encrypted()) return fail(err, "şifreli girdi desteklenmiyor: " + e.name);
  const std::string sizeError = "boyut uyuşmuyor: " + e.name;
  uLong crc = crc32(0L, Z_NULL, 0);
  uint64_t total = 0;
  auto emit = [&](const char* p, size_t n) {
    // Checked by subtraction without overflow: with size 100 and 90 already out, a piece of 20
    // fails before the sink gets any of it.
    if (n > e.size - total) return fail(err, sizeError);
    total += n;
    crc = crc32_z(crc, reinterpret_cast<const Bytef*>(p), n);
    return sink(p, n, err);
  };

  if (e.method == 0) {
    if (e.compressedSize != e.size) return fail(err, sizeError);
    if (!eachChunk(e, dataOffset, read, err, [&](const std::string& b, bool) { return emit(b.data(), b.size()); }))
      return false;
  } else if (e.method == 8) {
    z_stream z{};
    // Negative window bits select raw deflate with no zlib header, which is how ZIP stores
    // deflated data.
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return fail(err, "zlib");
    // Runs inflateEnd on every return from this branch.
    struct End { z_stream* z; ~End() { inflateEnd(z); } } end{&z};
    std::string out(kChunk, '\0');
    bool finished = false;
    auto take = [&](const std::string& b, bool last) {
      z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(b.data()));
      z.avail_in = static_cast<uInt>(b.size());
      // Keeps inflating into the 64 KiB buffer until the stream ends or more input is needed.
      while (!finished) {
        z.next_out = reinterpret_cast<Bytef*>(out.data());
        z.avail_out = static_cast<uInt>(out.size());
        int rc = inflate(&z, Z_NO_FLUSH);
        size_t got = out.size() - z.avail_out;
        if (got > 0 && !emit(out.data(), got)) return false;
        if (rc == Z_STREAM_END) {
          finished = true;
        } else if (rc == Z_BUF_ERROR || (rc == Z_OK && z.avail_in == 0 && z.avail_out != 0)) {
          // All input used and room left: more input is needed.
          if (last) return fail(err, "bozuk sıkıştırılmış veri: " + e.name);
          return true;
        } else if (rc != Z_OK) {
          return fail(err, "bozuk sıkıştırılmış veri: " + e.name);
        }
      }
      return true;
    };
    if (!eachChunk(e, dataOffset, read, err, take)) return false;
    if (!finished) return fail(err, "bozuk sıkıştırılmış veri: " + e.name);
  } else {
    return fail(err, "desteklenmeyen sıkıştırma yöntemi (" + std::to_string(e.method) + "): " + e.name);
  }
  // Catches stored or inflated data that ends short of the declared size.
  if (total != e.size) return fail(err, sizeError);
  if (crc != e.crc) return fail(err, "sağlama toplamı uyuşmuyor: " + e.name);
  return true;
}
