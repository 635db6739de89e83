/*
 * Pins down the path helpers by tables: cleanPath's purely textual normalising,
 * canonicalRequestPath's rooted form, percent decoding and encoding, and the two rule sets of
 * validTreeName.
 */
#include <gtest/gtest.h>

#include "base/paths.h"

TEST(Paths, CleanPath) {
  // ".." at the root stays at the root, while a relative path keeps the leading ".." it cannot
  // cancel; empty input gives ".".
  const std::pair<const char*, const char*> cases[] = {
      {"", "."},          {"/", "/"},           {"//a//b/", "/a/b"}, {"/a/./b", "/a/b"},
      {"/a/../b", "/b"},  {"/../../etc", "/etc"}, {"a/../../b", "../b"}, {"/a/b/..", "/a"},
      {"/.", "/"},        {"/tala/..", "/"},
  };
  for (auto [in, out] : cases) EXPECT_EQ(cleanPath(in), out) << in;
}

TEST(Paths, CanonicalRequestPathKeepsTrailingSlash) {
  // In each case the result starts with "/" and keeps a single trailing slash when the input ended
  // in one.
  const std::pair<const char*, const char*> cases[] = {
      {"/tala/", "/tala/"}, {"/tala//", "/tala/"}, {"/tala/../vemo/", "/vemo/"}, {"/a/..", "/"},
      {"tala", "/tala"},    {"", "/"},             {"/./", "/"},                 {"/x/../../", "/"},
  };
  for (auto [in, out] : cases) EXPECT_EQ(canonicalRequestPath(in), out) << in;
}

TEST(Paths, PercentDecode) {
  EXPECT_EQ(*percentDecode("/%2e%2E/a%20b"), "/../a b");
  EXPECT_EQ(*percentDecode("/%C3%BC"), "/\xC3\xBC");
  // "%00" decodes to a real NUL byte, giving 2 bytes; decoding itself does not refuse it.
  EXPECT_EQ(percentDecode("/%00")->size(), 2u);
  // A '%' needs two hex digits after it; a cut or non-hex escape fails the whole decode.
  for (const char* bad : {"/%", "/%2", "/%zz", "/a%g0"}) EXPECT_FALSE(percentDecode(bad)) << bad;
}

TEST(Paths, PercentEncodeRoundTrips) {
  for (const char* s : {"/tala/", "/a b/ü?#%", "/x\"<>"}) {
    std::string e = percentEncodePath(s);
    // The encoded form holds none of these characters, and decoding returns the input exactly.
    EXPECT_EQ(e.find_first_of(" ?#\"<>"), std::string::npos) << e;
    EXPECT_EQ(*percentDecode(e), s);
  }
}

TEST(Paths, TreeNames) {
  // Both rule sets refuse "." and ".." parts, empty parts, and leading or trailing slashes. The
  // disk set alone also refuses backslashes, drive prefixes, and device names such as CON or LPT9,
  // even with an extension or inside a folder. Longer names like console and com10 pass both sets,
  // and the empty name is accepted by both.
  struct C { const char* name; bool embedded; bool disk; };
  const C cases[] = {
      {"", true, true},
      {"tala/index.html", true, true},
      {"ortak/tess/lang/tur.traineddata.gz", true, true},
      {"..", false, false},
      {"tala/../x", false, false},
      {"./x", false, false},
      {"a//b", false, false},
      {"/etc/passwd", false, false},
      {"tala/", false, false},
      {"a\\..\\b", true, false},
      {"C:x", true, false},
      {"c:/windows", true, false},
      {"CON", true, false},
      {"tala/nul.txt", true, false},
      {"com1", true, false},
      {"LPT9.log", true, false},
      {"COM\xC2\xB9", true, false},
      {"console", true, true},
      {"com10", true, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(validTreeName(c.name, false), c.embedded) << c.name;
    EXPECT_EQ(validTreeName(c.name, true), c.disk) << c.name;
  }
  // A three-byte std::string keeps the NUL that a C string would cut off; it fails even the
  // embedded rules.
  EXPECT_FALSE(validTreeName(std::string("a\0b", 3), false));
}
