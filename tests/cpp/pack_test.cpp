/*
 * Builds pack blobs by hand and feeds them to parsePack. The layout is "LVPK", two little-endian
 * u32 values, then for each entry a u32 name length, the name, and u64 offset and size fields,
 * followed by the stored bytes. Damaged copies of a good blob must each be refused.
 */
#include <gtest/gtest.h>

#include "server/pack.h"

// Encodes low byte first, so u32(2) gives the bytes 02 00 00 00.
static std::string u32(uint32_t v) {
  std::string s(4, '\0');
  for (int i = 0; i < 4; ++i) s[static_cast<size_t>(i)] = static_cast<char>((v >> (8 * i)) & 255);
  return s;
}
static std::string u64(uint64_t v) {
  std::string s(8, '\0');
  for (int i = 0; i < 8; ++i) s[static_cast<size_t>(i)] = static_cast<char>((v >> (8 * i)) & 255);
  return s;
}

// Two names sharing one stored content, as the build writes identical files.
static std::string goodPack() {
  std::string head = "LVPK" + u32(1) + u32(2);
  std::string a = "tala/xlsx.js", b = "vemo/xlsx.js";
  // Header 12 + two entries of 4 + 12 + 16 = 76, so "hello" starts at byte 76 of an 81-byte blob.
  size_t dataAt = head.size() + (4 + a.size() + 16) + (4 + b.size() + 16);
  head += u32(static_cast<uint32_t>(a.size())) + a + u64(dataAt) + u64(5);
  head += u32(static_cast<uint32_t>(b.size())) + b + u64(dataAt) + u64(5);
  return head + "hello";
}

static std::optional<PackIndex> parse(const std::string& s) {
  return parsePack(reinterpret_cast<const unsigned char*>(s.data()), s.size());
}

TEST(Pack, ReadsNamesAndSharedContents) {
  auto idx = parse(goodPack());
  ASSERT_TRUE(idx);
  ASSERT_EQ(idx->size(), 2u);
  EXPECT_EQ(idx->at("tala/xlsx.js"), "hello");
  // Equal data pointers show both names refer to the same stored bytes, not two copies.
  EXPECT_EQ(idx->at("vemo/xlsx.js").data(), idx->at("tala/xlsx.js").data());
}

TEST(Pack, RefusesDamagedBlobs) {
  std::string good = goodPack();
  EXPECT_FALSE(parse(""));
  EXPECT_FALSE(parse("LVPK"));
  EXPECT_FALSE(parse("XXXX" + good.substr(4)));
  // good.size() - 5 is 76, so every prefix cut anywhere inside the header must fail.
  for (size_t cut = 1; cut < good.size() - 5; ++cut) EXPECT_FALSE(parse(good.substr(0, cut))) << cut;
  std::string hugeName = good;
  // Byte 12 is the first entry's name length; a length near 4 GiB runs far past the blob.
  hugeName.replace(12, 4, u32(0xFFFFFFF0u));
  EXPECT_FALSE(parse(hugeName));
  std::string farOffset = good;
  // Byte 28 is the first offset field; (2^64 - 3) + 5 wraps to 2, so the end check must not be
  // fooled by overflow.
  farOffset.replace(12 + 4 + 12, 8, u64(~0ULL - 2));
  EXPECT_FALSE(parse(farOffset));
  std::string longSize = good;
  // Byte 36 is the first size field; 6 asks for one byte more than the 5 stored.
  longSize.replace(12 + 4 + 12 + 8, 8, u64(6));
  EXPECT_FALSE(parse(longSize));
}
