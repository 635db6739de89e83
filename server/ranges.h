// Byte ranges of a "Range: bytes=..." request header.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

struct ByteRange {
  uint64_t start = 0;
  uint64_t length = 0;
};

enum class RangeResult { Ok, Invalid, NoOverlap };

// Ranges of a resource of the given size. Ok with no ranges means the whole resource.
RangeResult parseRanges(std::string_view header, uint64_t size, std::vector<ByteRange>& out);
