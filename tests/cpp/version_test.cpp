/*
 * Checks yeniMi(a, b), which is true only when a is a strictly newer dotted version than b.
 */
#include <gtest/gtest.h>

#include "base/version.h"

// Extra zero parts compare equal in either order. An empty part reads as lower than a number,
// while letters, inner spaces, a minus sign or empty input give false. A number too long for any
// integer still counts as larger.
TEST(YeniMi, OrdersDottedVersions) {
  struct C { const char* a; const char* b; bool newer; };
  const C cases[] = {
      {"1.0.25", "1.0.24", true},   {"1.0.24", "1.0.24", false}, {"1.0.24", "1.0.25", false},
      {"1.0.10", "1.0.9", true},    {"1.1", "1.0.24", true},     {"1.0.24.0", "1.0.24", false},
      {"1.0.24", "1.0.24.0", false}, {"2", "1.9.9", true},        {"1.0.x", "1.0.1", false},
      {"", "1.0.24", false},        {"", "", false},             {"1.0.24a", "1.0.0", false},
      {"+2", "1", true},            {"-1", "0", false},          {"1. 0", "1.0", false},
      {"99999999999999999999999", "1", true}, {"1..1", "1.0.0", true},
  };
  for (const auto& c : cases) EXPECT_EQ(yeniMi(c.a, c.b), c.newer) << c.a << " over " << c.b;
}
