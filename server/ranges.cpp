/*
 * Turns a "Range: bytes=..." header into start and length pairs clipped to a resource of the given
 * size. Each comma-separated spec is "a-b", "a-" or "-n". A spec that is empty or blank is
 * skipped. A spec that starts at or past the end is dropped without error, and NoOverlap comes
 * back only when such a spec was seen and no range survived. Any malformed spec makes the whole
 * header Invalid at once.
 */
#include "server/ranges.h"

#include <string>

// Only spaces and tabs are stripped; an all-blank view gives an empty one.
static std::string_view trim(std::string_view s) {
  size_t a = s.find_first_not_of(" \t");
  if (a == std::string_view::npos) return {};
  size_t b = s.find_last_not_of(" \t");
  return s.substr(a, b - a + 1);
}

// At most 19 decimal digits keeps the value below 10^19, under the uint64_t maximum of about
// 1.8×10^19, so the loop cannot overflow. Signs, blanks and an empty string all fail.
static bool number(std::string_view s, uint64_t& v) {
  if (s.empty() || s.size() > 19) return false;
  v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + static_cast<uint64_t>(c - '0');
  }
  return true;
}

RangeResult parseRanges(std::string_view h, uint64_t size, std::vector<ByteRange>& out) {
  out.clear();
  if (h.empty()) return RangeResult::Ok;
  // The unit is matched case-sensitively, so "Bytes=0-1" is Invalid.
  if (h.substr(0, 6) != "bytes=") return RangeResult::Invalid;
  h.remove_prefix(6);
  bool noOverlap = false;
  while (true) {
    size_t comma = h.find(',');
    std::string_view ra = trim(h.substr(0, comma));
    // Empty specs, as between the commas of "bytes=0-1,,4-5", add nothing and are not errors.
    if (!ra.empty()) {
      size_t dash = ra.find('-');
      if (dash == std::string_view::npos) return RangeResult::Invalid;
      std::string_view a = trim(ra.substr(0, dash)), b = trim(ra.substr(dash + 1));
      ByteRange r;
      uint64_t v = 0;
      if (a.empty()) {
        // "-n": the last n bytes
        if (!number(b, v)) return RangeResult::Invalid;
        // A suffix of no bytes, or any suffix of an empty resource, selects nothing.
        if (v == 0 || size == 0) {
          noOverlap = true;
        } else {
          // Suffix longer than the resource takes all of it: size 100 and "-500" give start 0,
          // length 100.
          if (v > size) v = size;
          r.start = size - v;
          r.length = v;
          out.push_back(r);
        }
      } else {
        if (!number(a, v)) return RangeResult::Invalid;
        // A start at or past the end only marks noOverlap, so with size 100 "bytes=100-,0-0" still
        // yields the single range 0,1.
        if (v >= size) {
          noOverlap = true;
        } else {
          r.start = v;
          if (b.empty()) {
            r.length = size - r.start;
          } else {
            uint64_t e = 0;
            // An end before the start ("5-1") is Invalid; an equal end selects one byte.
            if (!number(b, e) || r.start > e) return RangeResult::Invalid;
            // The end is clipped to the last byte: size 100 and "95-200" give e 99, length 5.
            if (e >= size) e = size - 1;
            r.length = e - r.start + 1;
          }
          out.push_back(r);
        }
      }
    }
    if (comma == std::string_view::npos) break;
    h.remove_prefix(comma + 1);
  }
  // Ok with an empty list, as for "bytes=" or "bytes=,", means the whole resource.
  if (noOverlap && out.empty()) return RangeResult::NoOverlap;
  return RangeResult::Ok;
}
