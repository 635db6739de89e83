/*
 * Splits dotted versions into parts and compares them numerically part by part, a missing or
 * non-numeric part counting as 0.
 */
#include "base/version.h"

#include <vector>

// Consecutive dots give empty parts, which count as 0: "1..2" gives "1", "", "2".
static std::vector<std::string_view> parts(std::string_view v) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (true) {
    size_t j = v.find('.', i);
    if (j == std::string_view::npos) {
      out.push_back(v.substr(i));
      return out;
    }
    out.push_back(v.substr(i, j - i));
    i = j + 1;
  }
}

// Decimal value with an optional sign; anything else is 0. Saturates instead of overflowing.
static long long value(std::string_view p) {
  if (p.empty()) return 0;
  size_t i = 0;
  bool neg = false;
  if (p[0] == '+' || p[0] == '-') {
    neg = p[0] == '-';
    i = 1;
  }
  if (i == p.size()) return 0;
  long long v = 0;
  for (; i < p.size(); ++i) {
    if (p[i] < '0' || p[i] > '9') return 0;
    if (v < 1000000000000000000LL) v = v * 10 + (p[i] - '0');
  }
  return neg ? -v : v;
}

bool yeniMi(std::string_view a, std::string_view b) {
  auto pa = parts(a), pb = parts(b);
  for (size_t i = 0; i < pa.size() || i < pb.size(); ++i) {
    long long x = i < pa.size() ? value(pa[i]) : 0;
    long long y = i < pb.size() ? value(pb[i]) : 0;
    // The first differing part decides: "1.10" against "1.9" compares 10 with 9, so it is newer;
    // "1.0" and "1" are equal.
    if (x != y) return x > y;
  }
  return false;
}
