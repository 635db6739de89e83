// Configuration, manifest, proxy choice and digest comparison of the update.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/sha256.h"
#include "test_dir.h"
#include "updater/addresses.h"
#include "updater/config.h"
#include "updater/digest.h"
#include "updater/manifest.h"
#include "updater/proxy.h"

namespace fs = std::filesystem;

namespace {
// 64 hex characters, the length of a SHA-256 hex digest; only the form matters here.
const std::string kDigest(64, 'a');
}

TEST(Addresses, DefaultAndPlaceholderDiffer) {
  EXPECT_NE(std::string(adres::varsayilan), adres::yerTutucu);
  // The placeholder must contain this path under a ".invalid" host, a reserved name that never
  // resolves.
  EXPECT_EQ(std::string(adres::yerTutucu).find(".invalid/perdix/lavora/manifest.json") != std::string::npos, true);
}

TEST(ManifestUrl, ReadsOnlyANonEmptyStringValue) {
  struct C { const char* json; const char* want; };
  // The key matches regardless of case, and a leading byte-order mark is skipped. The value must
  // be a non-empty string. Text after the object, a non-object top level, or broken JSON all yield
  // "".
  const C cases[] = {
      {R"({"manifest_url":"https://a/m.json"})", "https://a/m.json"},
      {R"({"MANIFEST_URL":"https://a/m.json","diger":1})", "https://a/m.json"},
      {"\xEF\xBB\xBF{\"manifest_url\":\"https://a/m.json\"}", "https://a/m.json"},
      {R"({"manifest_url":""})", ""},
      {R"({"manifest_url":42})", ""},
      {R"({"manifest_url":null})", ""},
      {R"({"manifest_url":"https://a/m.json"} fazlalık)", ""},
      {R"(["https://a/m.json"])", ""},
      {"{", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(manifestUrlOf(c.json), c.want) << c.json;
}

TEST(AyarOku, TheLaterFileWinsAndBadFilesArePassedOver) {
  TestDir d;
  auto write = [&](const char* name, const std::string& text) {
    fs::path p = d.path() / name;
    std::ofstream(p, std::ios::binary) << text;
    return p;
  };
  fs::path exe = write("exe.json", R"({"manifest_url":"https://exe/m.json"})");
  fs::path data = write("data.json", R"({"manifest_url":"https://data/m.json"})");
  fs::path empty = write("empty.json", R"({"manifest_url":""})");
  fs::path broken = write("broken.json", "{manifest_url:");
  fs::path missing = d.path() / "yok.json";
  // Files are read in the order given, and a later usable value overrides an earlier one. Missing,
  // empty-valued or broken files are passed over, leaving the earlier value or the fallback.
  EXPECT_EQ(ayarOku({missing, missing}, "https://varsayilan"), "https://varsayilan");
  EXPECT_EQ(ayarOku({exe, data}, "https://varsayilan"), "https://data/m.json");
  EXPECT_EQ(ayarOku({exe, empty}, "https://varsayilan"), "https://exe/m.json");
  EXPECT_EQ(ayarOku({exe, broken}, "https://varsayilan"), "https://exe/m.json");
  EXPECT_EQ(ayarOku({missing, data}, "https://varsayilan"), "https://data/m.json");
}

TEST(BildirimCoz, ValidityRules) {
  auto m = [](const std::string& sha, const std::string& extra = "") {
    return R"({"surum":"1.0.25","paket":"p.zip","sha256":")" + sha + "\"" + extra + "}";
  };
  struct C { std::string text; bool ok; };
  // Keys match regardless of case. sha256 must be exactly 64 characters, surum a non-empty string,
  // paket present, and an optional not must be a string. Unlike manifestUrlOf, text after the
  // first complete object is ignored, though a cut object fails.
  const C cases[] = {
      {m(kDigest), true},
      {m(kDigest, R"(,"not":"yeni")") + " ve sonrası", true},
      {m(kDigest) + "\n{\"surum\":", true},
      {R"({"SURUM":"1.0.25","Paket":"p.zip","Sha256":")" + kDigest + "\"}", true},
      {m(std::string(63, 'a')), false},
      {m(std::string(65, 'a')), false},
      {m(kDigest, R"(,"not":5)"), false},
      {R"({"surum":1.25,"paket":"p.zip","sha256":")" + kDigest + "\"}", false},
      {R"({"surum":"","paket":"p.zip","sha256":")" + kDigest + "\"}", false},
      {R"({"surum":"1.0.25","sha256":")" + kDigest + "\"}", false},
      {"[" + m(kDigest) + "]", false},
      {"", false},
      {m(kDigest).substr(0, 30), false},
  };
  for (const auto& c : cases) EXPECT_EQ(bildirimCoz(c.text).has_value(), c.ok) << c.text;
  auto b = bildirimCoz(m(kDigest, R"(,"not":"yeni")"));
  ASSERT_TRUE(b);
  EXPECT_EQ(b->Surum, "1.0.25");
  EXPECT_EQ(b->Paket, "p.zip");
  EXPECT_EQ(b->Not, "yeni");
}

TEST(OzetEsit, LetterCaseAsideOnly) {
  const std::string lower = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
  std::string upper = lower;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_TRUE(ozetEsit(lower, lower));
  EXPECT_TRUE(ozetEsit(lower, upper));
  // Only case may differ: a changed last letter or a shorter string is unequal.
  EXPECT_FALSE(ozetEsit(lower, upper.substr(0, 63) + "E"));
  EXPECT_FALSE(ozetEsit(lower, lower.substr(0, 63)));
  EXPECT_FALSE(ozetEsit(lower, std::string(64, 'z')));
}

TEST(Sha256, KnownDigestsInPieces) {
  auto digest = [](const std::string& s, size_t piece) {
    platform::Sha256 h;
    // Input arrives in chunks of piece bytes; 4093 is not a multiple of 64, so partial blocks must
    // carry across update calls, and 1000000 ends with a 1308-byte tail.
    for (size_t i = 0; i < s.size(); i += piece) h.update(s.data() + i, std::min(piece, s.size() - i));
    return h.hex();
  };
  EXPECT_EQ(digest("", 1), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(digest("abc", 1), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(digest(std::string(1000000, 'a'), 4093), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(ProxyFor, OnlyTheEnvironmentDecides) {
  // The first field serves https URLs and the second http; the third, noProxy, is set per case
  // below.
  ProxyEnv env{"vekil-s:3128", "http://vekil-h:8080", ""};
  struct C { const char* url; const char* noProxy; const char* want; };
  // Loopback hosts are never proxied, and "*" turns the proxy off. An entry matches its host and
  // subdomains, but a leading "." or "*." matches subdomains only; substrings never match. Entries
  // are comma-separated, trimmed and case-insensitive. A port in an entry must equal the URL's
  // port, and CIDR ranges match IP hosts.
  const C cases[] = {
      {"https://h.example/m.json", "", "http://vekil-s:3128"},
      {"http://h.example/m.json", "", "http://vekil-h:8080"},
      {"http://127.0.0.1:8000/m.json", "", ""},
      {"http://localhost/m.json", "", ""},
      {"http://[::1]:80/m.json", "", ""},
      {"https://h.example/m.json", "*", ""},
      {"https://h.example/m.json", "ample", "http://vekil-s:3128"},
      {"https://h.example/m.json", "h.example", ""},
      {"https://alt.h.example/m.json", "h.example", ""},
      {"https://h.example/m.json", ".h.example", "http://vekil-s:3128"},
      {"https://alt.h.example/m.json", ".h.example", ""},
      {"https://alt.h.example/m.json", "*.h.example", ""},
      {"https://xh.example/m.json", "h.example", "http://vekil-s:3128"},
      {"https://H.EXAMPLE/m.json", " a.b , h.example ", ""},
      {"https://h.example/m.json", "h.example:8443", "http://vekil-s:3128"},
      {"https://h.example:8443/m.json", "h.example:8443", ""},
      {"http://10.1.2.3/m.json", "10.0.0.0/8", ""},
      {"http://11.1.2.3/m.json", "10.0.0.0/8", "http://vekil-h:8080"},
      {"http://10.1.2.3/m.json", "10.1.2.3", ""},
  };
  for (const auto& c : cases) {
    env.noProxy = c.noProxy;
    EXPECT_EQ(proxyFor(c.url, env), c.want) << c.url << " NO_PROXY=" << c.noProxy;
  }
  // An https URL without an https proxy gets none; the http proxy is not used as a fallback.
  EXPECT_EQ(proxyFor("https://h.example/", ProxyEnv{"", "http://vekil-h:8080", ""}), "");
}
