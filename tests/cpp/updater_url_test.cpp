// Reference resolution and the package address.
#include <gtest/gtest.h>

#include "updater/url.h"

// Each pair is a reference and its expected result against the one base. value_or("<yok>") turns a
// refused reference into a string that matches no expected URL, and the streamed ref names the
// failing case.
TEST(ResolveUrl, Rfc3986Examples) {
  // RFC 3986 section 5.4: normal and abnormal examples against one base.
  const char* base = "http://a/b/c/d;p?q";
  const std::pair<const char*, const char*> cases[] = {
      {"g:h", "g:h"},
      {"g", "http://a/b/c/g"},
      {"./g", "http://a/b/c/g"},
      {"g/", "http://a/b/c/g/"},
      {"/g", "http://a/g"},
      {"//g", "http://g"},
      {"?y", "http://a/b/c/d;p?y"},
      {"g?y", "http://a/b/c/g?y"},
      {"#s", "http://a/b/c/d;p?q#s"},
      {"g#s", "http://a/b/c/g#s"},
      {"g?y#s", "http://a/b/c/g?y#s"},
      {";x", "http://a/b/c/;x"},
      {"g;x", "http://a/b/c/g;x"},
      {"g;x?y#s", "http://a/b/c/g;x?y#s"},
      {"", "http://a/b/c/d;p?q"},
      {".", "http://a/b/c/"},
      {"./", "http://a/b/c/"},
      {"..", "http://a/b/"},
      {"../", "http://a/b/"},
      {"../g", "http://a/b/g"},
      {"../..", "http://a/"},
      {"../../", "http://a/"},
      {"../../g", "http://a/g"},
      {"../../../g", "http://a/g"},
      {"../../../../g", "http://a/g"},
      {"/./g", "http://a/g"},
      {"/../g", "http://a/g"},
      {"g.", "http://a/b/c/g."},
      {".g", "http://a/b/c/.g"},
      {"g..", "http://a/b/c/g.."},
      {"..g", "http://a/b/c/..g"},
      {"./../g", "http://a/b/g"},
      {"./g/.", "http://a/b/c/g/"},
      {"g/./h", "http://a/b/c/g/h"},
      {"g/../h", "http://a/b/c/h"},
      {"g;x=1/./y", "http://a/b/c/g;x=1/y"},
      {"g;x=1/../y", "http://a/b/c/y"},
      {"g?y/./x", "http://a/b/c/g?y/./x"},
      {"g?y/../x", "http://a/b/c/g?y/../x"},
      {"g#s/./x", "http://a/b/c/g#s/./x"},
      {"g#s/../x", "http://a/b/c/g#s/../x"},
      {"http:g", "http:g"},
  };
  for (const auto& [ref, want] : cases) EXPECT_EQ(resolveUrl(base, ref).value_or("<yok>"), want) << ref;
}

// A space becomes %20, and a non-ASCII letter becomes its UTF-8 bytes, so ü gives %C3%BC. The
// scheme is lowercased, an empty reference drops the base's fragment, and escapes that are already
// valid pass unchanged.
TEST(ResolveUrl, EscapesWhatCannotStandInAUrlAndRefusesWhatDoesNotParse) {
  EXPECT_EQ(resolveUrl("https://h/a/m.json", "paket 1.zip"), "https://h/a/paket%201.zip");
  EXPECT_EQ(resolveUrl("https://h/a/m.json", "güncel.zip"), "https://h/a/g%C3%BCncel.zip");
  EXPECT_EQ(resolveUrl("HTTPS://h/a/m.json", "p.zip"), "https://h/a/p.zip");
  EXPECT_EQ(resolveUrl("https://h/a/m.json#x", ""), "https://h/a/m.json");
  EXPECT_EQ(resolveUrl("https://h/a/%C3%BC.json", "p%20q.zip"), "https://h/a/p%20q.zip");
  // Refused are a bad hex escape, an escape cut short, a control character, a scheme that starts
  // with a digit, and an empty scheme.
  for (const char* bad : {"p%zz.zip", "p%2", "a\nb", "1a:b", ":x"})
    EXPECT_FALSE(resolveUrl("https://h/a/m.json", bad).has_value()) << bad;
  // A base with no scheme gives no value at all, not a path.
  EXPECT_FALSE(resolveUrl("/yalniz/yol", "p.zip").has_value());
}

TEST(Coz, PackageAddressFromManifestAddress) {
  struct C { const char* manifest; const char* paket; PathStyle style; const char* want; };
  const auto W = PathStyle::Windows, P = PathStyle::Posix;
  const C cases[] = {
      {"https://h.example/a/manifest.json", "paket.zip", W, "https://h.example/a/paket.zip"},
      {"https://h.example/a/manifest.json", "../b/p.zip", W, "https://h.example/b/p.zip"},
      {"https://h.example/a/manifest.json", "/p.zip", W, "https://h.example/p.zip"},
      {"https://h.example/a/manifest.json", "https://cdn.example/p.zip", W, "https://cdn.example/p.zip"},
      {"https://h.example/a/manifest.json", "ftp://cdn.example/p.zip", W, "ftp://cdn.example/p.zip"},
      {"HTTP://h.example:8080/a/manifest.json?v=2", "p.zip?x=1", W, "http://h.example:8080/a/p.zip?x=1"},
      {"https://h.example/a/manifest.json", "C:\\paketler\\p.zip", W, "C:\\paketler\\p.zip"},
      {"https://h.example/a/manifest.json", "\\\\sunucu\\pay\\p.zip", W, "\\\\sunucu\\pay\\p.zip"},
      {"file://C:/x/manifest.json", "p.zip", W, "C:\\x\\p.zip"},
      {"C:\\x\\manifest.json", "p.zip", W, "C:\\x\\p.zip"},
      {"C:\\x\\manifest.json", "..\\y\\.\\p.zip", W, "C:\\y\\p.zip"},
      {"C:/x//y/manifest.json", "alt/p.zip", W, "C:\\x\\y\\alt\\p.zip"},
      {"\\\\sunucu\\pay\\manifest.json", "p.zip", W, "\\\\sunucu\\pay\\p.zip"},
      {"manifest.json", "p.zip", W, "p.zip"},
      {"file:///srv/lavora/manifest.json", "p.zip", P, "/srv/lavora/p.zip"},
      {"/srv/lavora/manifest.json", "../p.zip", P, "/srv/p.zip"},
      {"/srv/lavora/manifest.json", "/baska/p.zip", P, "/baska/p.zip"},
      {"https://h.example/a/manifest.json", "/p.zip", P, "/p.zip"},
  };
  for (const auto& c : cases) EXPECT_EQ(coz(c.manifest, c.paket, c.style), c.want) << c.manifest << " + " << c.paket;
}

// An empty path gives ".". At the root ".." is dropped ("/../a" gives "/a"), while leading ".." in
// a relative path is kept. A drive-relative path keeps one ".." after "C:", and only Windows style
// treats "/" as a separator, turning it into "\".
TEST(CleanLocalPath, LexicalCleaning) {
  struct C { const char* in; PathStyle style; const char* want; };
  const auto W = PathStyle::Windows, P = PathStyle::Posix;
  const C cases[] = {
      {"", P, "."},           {"a//b/./c/..", P, "a/b"}, {"/../a", P, "/a"},   {"../../a", P, "../../a"},
      {"C:/a/../..", W, "C:\\"}, {"C:a\\..\\..", W, "C:.."}, {"a/b\\c", W, "a\\b\\c"}, {"a/b\\c", P, "a/b\\c"},
  };
  for (const auto& c : cases) EXPECT_EQ(cleanLocalPath(c.in, c.style), c.want) << c.in;
}
