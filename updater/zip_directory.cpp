/*
 * Finds and parses a ZIP archive's end record, following the ZIP64 locator when a 32-bit field is
 * saturated, then walks the central directory into ZipEntry values. Any offset or length that
 * would leave the bytes read, or the region before the end records, is rejected. zipDataOffset
 * then reads an entry's local header to find where its data begins. All bytes come through the
 * ReadAt callback, and all integers are read as little-endian.
 */
#include "updater/zip_directory.h"

#include <algorithm>

namespace {

constexpr uint32_t kEndSig = 0x06054b50, kLocatorSig = 0x07064b50, kEnd64Sig = 0x06064b50;
constexpr uint32_t kCentralSig = 0x02014b50, kLocalSig = 0x04034b50;
constexpr size_t kEndLen = 22, kLocatorLen = 20, kEnd64Len = 56, kCentralLen = 46, kLocalLen = 30;
// The longest comment that the end record's 16-bit length field can declare.
constexpr size_t kMaxComment = 65535;

const char* const kNotZip = "geçerli bir ZIP dosyası değil";
const char* const kBadDir = "ZIP dizini bozuk";

// Assembles little-endian integers from the first byte upward; the wider forms build on the
// narrower ones.
uint16_t u16(const std::string& b, size_t i) {
  return static_cast<uint16_t>(static_cast<unsigned char>(b[i]) | static_cast<unsigned char>(b[i + 1]) << 8);
}
uint32_t u32(const std::string& b, size_t i) { return u16(b, i) | static_cast<uint32_t>(u16(b, i + 2)) << 16; }
uint64_t u64(const std::string& b, size_t i) { return u32(b, i) | static_cast<uint64_t>(u32(b, i + 4)) << 32; }

bool fail(std::string& err, const std::string& text) {
  err = text;
  return false;
}

// Fields that the 32-bit record leaves at their maximum come from the entry's ZIP64 extra field.
bool applyZip64(ZipEntry& e, const std::string& extra, bool needSize, bool needComp, bool needOffset) {
  size_t p = 0;
  while (p + 4 <= extra.size()) {
    uint16_t id = u16(extra, p), len = u16(extra, p + 2);
    p += 4;
    // A block claiming more bytes than remain makes the whole entry invalid.
    if (len > extra.size() - p) return false;
    if (id == 1) {
      size_t q = p, end = p + len;
      for (auto [need, field] : {std::pair{needSize, &e.size}, {needComp, &e.compressedSize}, {needOffset, &e.localHeader}}) {
        if (!need) continue;
        if (end - q < 8) return false;
        *field = u64(extra, q);
        q += 8;
      }
      return true;
    }
    p += len;
  }
  // Without a ZIP64 block this succeeds only when no field needed one.
  return !(needSize || needComp || needOffset);
}

}  // namespace

bool ZipEntry::isDir() const {
  if (!name.empty() && (name.back() == '/' || name.back() == '\\')) return true;
  switch (madeBy >> 8) {
    case 3:  // Unix
    case 19:  // macOS
      // Systems 3 and 19 keep the Unix mode in the upper 16 bits; 0x4000 is the directory file
      // type there, and 0x10 is the MS-DOS directory attribute below.
      return ((externalAttrs >> 16) & 0xF000) == 0x4000;
    case 0:   // MS-DOS / FAT
    case 10:  // NTFS
    case 11:  // NTFS as some writers number it
    case 14:  // VFAT
      return externalAttrs & 0x10;
    default:
      return false;
  }
}

bool ZipEntry::isSymlink() const {
  int os = madeBy >> 8;
  return (os == 3 || os == 19) && ((externalAttrs >> 16) & 0xF000) == 0xA000;
}

bool readZipDirectory(uint64_t size, const ReadAt& read, std::vector<ZipEntry>& out, std::string& err) {
  out.clear();
  if (size < kEndLen) return fail(err, kNotZip);
  // Covers the end record plus the longest possible comment: a 100-byte archive is read whole, a
  // larger one only in its last 65557 bytes.
  size_t tailLen = static_cast<size_t>(std::min<uint64_t>(size, kEndLen + kMaxComment));
  std::string tail;
  if (!read(size - tailLen, tailLen, tail)) return fail(err, kNotZip);
  // The end record is the last signature whose comment fits in what follows it.
  size_t at = std::string::npos;
  // i-- > 0 tests before decrementing, so index 0 is checked and the unsigned counter stops
  // without wrapping.
  for (size_t i = tailLen - kEndLen + 1; i-- > 0;) {
    if (u32(tail, i) == kEndSig && i + kEndLen + u16(tail, i + 20) <= tailLen) {
      at = i;
      break;
    }
  }
  if (at == std::string::npos) return fail(err, kNotZip);
  uint64_t endOffset = size - tailLen + at;
  uint64_t count = u16(tail, at + 10);
  uint64_t dirSize = u32(tail, at + 12);
  uint64_t dirOffset = u32(tail, at + 16);
  uint64_t limit = endOffset;  // the directory ends before the end records
  // A saturated count, size or offset marks ZIP64. When the locator just before the end record is
  // absent, the 32-bit values are used as they stand.
  if ((count == 0xFFFF || dirSize == 0xFFFFFFFF || dirOffset == 0xFFFFFFFF) && endOffset >= kLocatorLen) {
    std::string loc;
    if (read(endOffset - kLocatorLen, kLocatorLen, loc) && u32(loc, 0) == kLocatorSig) {
      uint64_t end64 = u64(loc, 8);
      std::string rec;
      // The ZIP64 end record must fit whole before the locator and carry its own signature.
      if (end64 > endOffset - kLocatorLen || endOffset - kLocatorLen - end64 < kEnd64Len ||
          !read(end64, kEnd64Len, rec) || u32(rec, 0) != kEnd64Sig)
        return fail(err, kNotZip);
      count = u64(rec, 32);
      dirSize = u64(rec, 40);
      dirOffset = u64(rec, 48);
      // The directory must then end before the ZIP64 end record instead.
      limit = end64;
    }
  }
  // Compares by subtraction so that huge values cannot overflow the sum.
  if (dirOffset > limit || dirSize > limit - dirOffset) return fail(err, kBadDir);
  // Each central record is at least 46 bytes, so e.g. dirSize 460 allows at most 10 entries; this
  // also bounds the reserve below.
  if (count > dirSize / kCentralLen) return fail(err, kBadDir);
  std::string dir;
  if (!read(dirOffset, static_cast<size_t>(dirSize), dir)) return fail(err, kBadDir);
  size_t p = 0;
  out.reserve(static_cast<size_t>(count));
  for (uint64_t k = 0; k < count; ++k) {
    if (dir.size() - p < kCentralLen || u32(dir, p) != kCentralSig) return fail(err, kBadDir);
    ZipEntry e;
    e.madeBy = u16(dir, p + 4);
    e.flags = u16(dir, p + 8);
    e.method = u16(dir, p + 10);
    e.crc = u32(dir, p + 16);
    e.compressedSize = u32(dir, p + 20);
    e.size = u32(dir, p + 24);
    size_t nameLen = u16(dir, p + 28), extraLen = u16(dir, p + 30), commentLen = u16(dir, p + 32);
    e.externalAttrs = u32(dir, p + 38);
    e.localHeader = u32(dir, p + 42);
    p += kCentralLen;
    // Name, extra field and comment must all fit in what remains of the directory.
    if (dir.size() - p < nameLen + extraLen + commentLen) return fail(err, kBadDir);
    e.name = dir.substr(p, nameLen);
    std::string extra = dir.substr(p + nameLen, extraLen);
    p += nameLen + extraLen + commentLen;
    if (!applyZip64(e, extra, e.size == 0xFFFFFFFF, e.compressedSize == 0xFFFFFFFF, e.localHeader == 0xFFFFFFFF))
      return fail(err, kBadDir);
    out.push_back(std::move(e));
  }
  return true;
}

bool zipDataOffset(const ZipEntry& e, uint64_t size, const ReadAt& read, uint64_t& offset, std::string& err) {
  // The local header's own name and extra lengths, at offsets 26 and 28, can differ from the
  // central ones, so these are the ones used.
  const std::string bad = "ZIP girdisi bozuk: " + e.name;
  std::string h;
  if (e.localHeader > size || size - e.localHeader < kLocalLen || !read(e.localHeader, kLocalLen, h) ||
      u32(h, 0) != kLocalSig)
    return fail(err, bad);
  uint64_t start = e.localHeader + kLocalLen + u16(h, 26) + u16(h, 28);
  // The compressed data must end inside the archive.
  if (start > size || e.compressedSize > size - start) return fail(err, bad);
  offset = start;
  return true;
}
