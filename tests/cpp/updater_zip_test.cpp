// ZIP reading for the update: central directory bounds, entry names, entry data and extraction.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "test_dir.h"
#include "updater/entry_name.h"
#include "updater/extract.h"
#include "updater/zip_directory.h"
#include "updater/zip_entry.h"
#include "zip_builder.h"

namespace fs = std::filesystem;

namespace {

// Wraps the in-memory archive as a ReadAt. The lambda captures zip by reference, so the string
// must outlive the reader. Testing n > size - off after off > size avoids overflowing off + n: for
// example, off 5 with n near 2^64 on a 10-byte string fails instead of wrapping.
ReadAt reader(const std::string& zip) {
  return [&zip](uint64_t off, size_t n, std::string& out) {
    if (off > zip.size() || n > zip.size() - off) return false;
    out.assign(zip, static_cast<size_t>(off), n);
    return true;
  };
}

bool entries(const std::string& zip, std::vector<ZipEntry>& out, std::string& err) {
  return readZipDirectory(zip.size(), reader(zip), out, err);
}

// The entry's bytes through the whole path: local header, then data.
bool contents(const std::string& zip, const ZipEntry& e, std::string& out, std::string& err) {
  uint64_t off = 0;
  // zipDataOffset must run first, because it reads the local header to find where the data starts;
  // zipEntryData then streams chunks from that offset into the callback.
  if (!zipDataOffset(e, zip.size(), reader(zip), off, err)) return false;
  // The output is cleared because callers reuse one string across several entries.
  out.clear();
  return zipEntryData(e, off, reader(zip), [&](const char* p, size_t n, std::string&) {
    out.append(p, n);
    return true;
  }, err);
}

// Builds 20000 lines whose numbers repeat with i * 7919 % 1000 (i = 2 gives 838), so the text is
// large and deflates well.
std::string bigText() {
  std::string s;
  for (int i = 0; i < 20000; ++i) s += "satır " + std::to_string(i * 7919 % 1000) + "\n";
  return s;
}

}  // namespace

TEST(ZipDirectory, ReadsEntriesInOrderWithTheirData) {
  const std::string big = bigText();
  // The folder entry carries Unix madeBy 0x031E and mode 040755 in the upper 16 bits of the
  // external attributes; the big file is deflated, and the archive has a comment.
  std::string zip = buildZip({{"www/", "", false, 0x031E, 040755u << 16},
                              {"www/tala/index.html", "<p>tala</p>"},
                              {"www/büyük.txt", big, true},
                              {"bos.txt", ""}},
                             "yorum");
  std::vector<ZipEntry> es;
  std::string err;
  ASSERT_TRUE(entries(zip, es, err)) << err;
  // Entries come back in archive order, and the empty bos.txt must read as empty content, not as
  // an error.
  ASSERT_EQ(es.size(), 4u);
  EXPECT_EQ(es[0].name, "www/");
  EXPECT_TRUE(es[0].isDir());
  EXPECT_EQ(es[2].name, "www/büyük.txt");
  EXPECT_FALSE(es[2].isDir());
  std::string got;
  ASSERT_TRUE(contents(zip, es[1], got, err)) << err;
  EXPECT_EQ(got, "<p>tala</p>");
  ASSERT_TRUE(contents(zip, es[2], got, err)) << err;
  EXPECT_EQ(got, big);
  ASSERT_TRUE(contents(zip, es[3], got, err)) << err;
  EXPECT_EQ(got, "");
}

// The high byte of madeBy picks how the attributes are read. For DOS (0x00) and NTFS (0x0A) bit
// 0x10 marks a folder. For Unix (0x03) and macOS (0x13) the upper 16 bits are a mode, where 040000
// is a folder and 0120000 a link. A trailing slash or backslash marks a folder whatever the
// attributes.
TEST(ZipDirectory, FolderAndLinkBitsFollowTheSystemThatMadeTheEntry) {
  struct C { uint16_t madeBy; uint32_t attrs; const char* name; bool dir, link; };
  const C cases[] = {
      {0x0014, 0x10, "a", true, false},                // MS-DOS folder attribute
      {0x0A14, 0x10, "a", true, false},                // NTFS
      {0x031E, 040755u << 16, "a", true, false},       // Unix folder
      {0x031E, 0120777u << 16, "a", false, true},      // Unix symbolic link
      {0x131E, 0120777u << 16, "a", false, true},      // macOS symbolic link
      {0x0014, 0120777u << 16, "a", false, false},     // MS-DOS has no links
      {0x0014, 0, "a/", true, false},                  // trailing slash
      {0x0014, 0, "a\\", true, false},
  };
  for (const auto& c : cases) {
    ZipEntry e;
    e.madeBy = c.madeBy;
    e.externalAttrs = c.attrs;
    e.name = c.name;
    EXPECT_EQ(e.isDir(), c.dir) << std::hex << c.madeBy << " " << c.attrs;
    EXPECT_EQ(e.isSymlink(), c.link) << std::hex << c.madeBy << " " << c.attrs;
  }
}

TEST(ZipDirectory, ReadsZip64Fields) {
  std::string zip = buildZip({{"a.txt", "merhaba", false}, {"b.txt", "dünya", true}});
  // The trailing true builds each entry in the ZIP64 form; the deflated second entry must still
  // read back whole through it.
  std::string zip64 = buildZip({{"a.txt", "merhaba", false, 0x031E, 0100644u << 16, -1, -1, -1, 0, true},
                                {"b.txt", "dünya", true, 0x031E, 0100644u << 16, -1, -1, -1, 0, true}});
  std::vector<ZipEntry> es;
  std::string err, got;
  ASSERT_TRUE(entries(zip64, es, err)) << err;
  ASSERT_EQ(es.size(), 2u);
  ASSERT_TRUE(contents(zip64, es[1], got, err)) << err;
  EXPECT_EQ(got, "dünya");
}

// patch32 and patch16 copy the good archive and overwrite one field. In the end record, +10 is the
// total entry count, +12 the directory size and +16 the directory offset. In the first central
// header, found by its "PK\x01\x02" signature, +20 is the compressed size, +28 the name length and
// +32 the comment length.
TEST(ZipDirectory, RefusesRecordsThatPointOutsideTheArchive) {
  const std::string good = buildZip({{"a.txt", "merhaba"}, {"b.txt", "dünya", true}});
  const size_t end = endRecordAt(good);
  auto patch32 = [&](size_t at, uint32_t v) {
    std::string z = good;
    std::string b;
    put32(b, v);
    z.replace(at, 4, b);
    return z;
  };
  auto patch16 = [&](size_t at, uint16_t v) {
    std::string z = good;
    std::string b;
    put16(b, v);
    z.replace(at, 2, b);
    return z;
  };
  const size_t dirOffset = good.find("PK\x01\x02");
  struct C { const char* what; std::string zip; };
  const C cases[] = {
      {"empty", ""},
      {"no end record", good.substr(0, end)},
      {"cut inside the end record", good.substr(0, good.size() - 3)},
      {"directory offset past the end record", patch32(end + 16, static_cast<uint32_t>(end + 1))},
      {"directory size past the end record", patch32(end + 12, 0x7FFFFFFF)},
      {"more entries than the directory holds", patch16(end + 10, 3)},
      {"name length past the directory", patch16(dirOffset + 28, 0xFFFF)},
      {"comment length past the directory", patch16(dirOffset + 32, 0x4000)},
      {"ZIP64 marker without its extra field", patch32(dirOffset + 20, 0xFFFFFFFF)},
      {"not a central header", patch32(dirOffset, 0x12345678)},
  };
  for (const auto& c : cases) {
    std::vector<ZipEntry> es;
    std::string err;
    EXPECT_FALSE(entries(c.zip, es, err)) << c.what;
    // A refusal must also leave a message.
    EXPECT_FALSE(err.empty()) << c.what;
  }
}

// Starts from a valid entry and overwrites only its local header offset and sizes. The "huge size"
// case checks that offset plus size can't wrap, and offset 5 lies inside the first local header,
// where no signature starts.
TEST(ZipDirectory, RefusesEntryDataOutsideTheArchive) {
  std::string zip = buildZip({{"a.txt", "merhaba"}});
  std::vector<ZipEntry> es;
  std::string err, got;
  ASSERT_TRUE(entries(zip, es, err));
  ZipEntry e = es[0];
  struct C { const char* what; uint64_t local, comp; };
  const C cases[] = {
      {"local header past the end", zip.size() + 10, 7},
      {"local header straddles the end", zip.size() - 10, 7},
      {"data past the end", 0, zip.size()},
      {"huge size", 0, ~uint64_t(0) - 20},
      {"not a local header", 5, 7},
  };
  for (const auto& c : cases) {
    e.localHeader = c.local;
    e.compressedSize = c.comp;
    e.size = c.comp;
    EXPECT_FALSE(contents(zip, e, got, err)) << c.what;
  }
}

// The numbers after the madeBy and attribute fields override what the builder declares: size, then
// CRC, method and flags. Each case expects this exact error text.
TEST(ZipEntryData, RefusesWhatDiffersFromTheDirectory) {
  const std::string text = bigText();
  struct C { const char* what; ZipItem item; const char* error; };
  const C cases[] = {
      {"inflates to more than declared", {"a", text, true, 0x031E, 0, static_cast<int64_t>(text.size() - 1)}, "boyut uyuşmuyor: a"},
      {"inflates to less than declared", {"a", text, true, 0x031E, 0, static_cast<int64_t>(text.size() + 1)}, "boyut uyuşmuyor: a"},
      {"stored sizes differ", {"a", "merhaba", false, 0x031E, 0, 3}, "boyut uyuşmuyor: a"},
      {"wrong CRC", {"a", text, true, 0x031E, 0, -1, 1234}, "sağlama toplamı uyuşmuyor: a"},
      {"unknown method", {"a", "merhaba", false, 0x031E, 0, -1, -1, 12}, "desteklenmeyen sıkıştırma yöntemi (12): a"},
      {"encrypted", {"a", "merhaba", false, 0x031E, 0, -1, -1, -1, 1}, "şifreli girdi desteklenmiyor: a"},
      {"stored bytes marked deflated", {"a", "bu sıkıştırılmamış bir metin", false, 0x031E, 0, -1, -1, 8}, "bozuk sıkıştırılmış veri: a"},
  };
  for (const auto& c : cases) {
    std::string zip = buildZip({c.item});
    std::vector<ZipEntry> es;
    std::string err, got;
    ASSERT_TRUE(entries(zip, es, err)) << c.what;
    EXPECT_FALSE(contents(zip, es[0], got, err)) << c.what;
    EXPECT_EQ(err, c.error) << c.what;
    // Even on failure, no more bytes than the declared size may reach the callback; for example,
    // with size text.size() - 1 the extra byte must be held back.
    EXPECT_LE(got.size(), es[0].size) << c.what;
  }
}

TEST(ZipEntryData, CutDeflateStreamIsAnError) {
  const std::string text = bigText();
  std::string body = rawDeflate(text);
  std::string zip = buildZip({{"a", text, true}});
  std::vector<ZipEntry> es;
  std::string err, got;
  ASSERT_TRUE(entries(zip, es, err));
  // Only the directory's compressed size is halved, so inflation runs out of input before the
  // stream ends; this must be an error, not a short success.
  es[0].compressedSize = body.size() / 2;
  EXPECT_FALSE(contents(zip, es[0], got, err));
  EXPECT_EQ(err, "bozuk sıkıştırılmış veri: a");
}

// Names split on "/" or "\", and empty and "." parts are dropped. Refused are "..", a part merely
// containing two dots, and rooted, UNC or drive names. So are any colon, a NUL, device names even
// with an extension or trailing space in any letter case, and bad or overlong UTF-8.
TEST(EntryName, KeepsNamesBelowTheTargetAndRefusesTheRest) {
  struct C { std::string name; bool ok; std::vector<std::string> parts; };
  const C cases[] = {
      {"www/tala/index.html", true, {"www", "tala", "index.html"}},
      {"www\\tala\\index.html", true, {"www", "tala", "index.html"}},
      {"www//./tala/", true, {"www", "tala"}},
      {"www/çizelge ğüşıöç.txt", true, {"www", "çizelge ğüşıöç.txt"}},
      {"www/.gizli", true, {"www", ".gizli"}},
      {"www/console.js", true, {"www", "console.js"}},
      {"../x", false, {}},
      {"www/../../x", false, {}},
      {"www/a..b", false, {}},
      {"..", false, {}},
      {"/x", false, {}},
      {"\\x", false, {}},
      {"//server/share/x", false, {}},
      {"\\\\server\\share\\x", false, {}},
      {"C:x", false, {}},
      {"C:\\x", false, {}},
      {"C:/x", false, {}},
      {"www/a:b", false, {}},
      {"www/index.html:akis", false, {}},
      {std::string("www/a\0b", 7), false, {}},
      {"www/CON", false, {}},
      {"www/nul.txt", false, {}},
      {"www/Com1/x", false, {}},
      {"lpt9", false, {}},
      {"www/aux .js", false, {}},
      {"www/\xff\xfe.txt", false, {}},
      {"www/\xc0\xaf", false, {}},  // overlong "/"
  };
  for (const auto& c : cases) {
    auto parts = entryParts(c.name);
    EXPECT_EQ(parts.has_value(), c.ok) << c.name;
    // The parts are compared only for accepted names; a refused name needs only the empty result.
    if (parts && c.ok) EXPECT_EQ(*parts, c.parts) << c.name;
  }
}

class Extract : public ::testing::Test {
 protected:
  TestDir dir;
  fs::path zipPath() const { return dir.path() / "p.zip"; }
  fs::path target() const { return dir.path() / "hedef" / ".yeni"; }
  // Writes the built archive to disk and returns the error string from ac, which is empty on
  // success.
  std::string run(const std::vector<ZipItem>& items) {
    std::ofstream(zipPath(), std::ios::binary) << buildZip(items);
    return ac(zipPath(), target());
  }
  static std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  // Everything in the test folder outside the target, besides the archive itself.
  std::vector<std::string> outside() const {
    std::vector<std::string> out;
    for (auto it = fs::recursive_directory_iterator(dir.path()); it != fs::recursive_directory_iterator(); ++it) {
      fs::path p = it->path();
      if (p == zipPath() || p == target().parent_path()) continue;
      // This is a string prefix test, so anything under the target path is skipped; whatever
      // remains was written outside it.
      if (p.u8string().rfind(target().u8string(), 0) == 0) continue;
      out.push_back(p.u8string());
    }
    return out;
  }
};

// The backslash name lands in a subfolder, a folder entry without data still creates an empty
// folder, and the non-ASCII name is opened through u8path.
TEST_F(Extract, WritesFoldersAndFiles) {
  const std::string big = bigText();
  EXPECT_EQ(run({{"www/", "", false, 0x031E, 040755u << 16},
                 {"www/tala/index.html", "<p>tala</p>", true},
                 {"Tirsa\\manifest.json", "{}"},
                 {"www/bos/", ""},
                 {"www/büyük.txt", big, true}}),
            "");
  EXPECT_EQ(read(target() / "www" / "tala" / "index.html"), "<p>tala</p>");
  EXPECT_EQ(read(target() / "Tirsa" / "manifest.json"), "{}");
  EXPECT_EQ(read(target() / fs::u8path("www/büyük.txt")), big);
  EXPECT_TRUE(fs::is_directory(target() / "www" / "bos"));
}

// Each bad entry sits between two good ones. The first good entry is written, extraction stops at
// the bad one, and the last is never written. The link case is a Unix symlink whose target climbs
// out, and no link may be made for it.
TEST_F(Extract, RefusesEscapingNamesAndLinksBeforeWritingThem) {
  struct C { ZipItem bad; };
  // An absolute name that would land in this test's own folder if it were followed.
  const std::string absolute = (dir.path() / "kacak.txt").generic_u8string();
  const C cases[] = {
      {{"www/../../kacak.txt", "x"}},
      {{"../kacak.txt", "x"}},
      {{absolute, "x"}},
      {{"\\kacak.txt", "x"}},
      {{"C:kacak.txt", "x"}},
      {{"C:\\kacak.txt", "x"}},
      {{"//sunucu/pay/kacak.txt", "x"}},
      {{"www/NUL", "x"}},
      {{"www/kacak", "../../kacak.txt", false, 0x031E, 0120777u << 16}},
  };
  for (const auto& c : cases) {
    std::error_code ec;
    // Uses the error_code overload because the target doesn't exist yet in the first round.
    fs::remove_all(target(), ec);
    std::string err = run({{"www/ilk.txt", "1"}, c.bad, {"www/son.txt", "2"}});
    EXPECT_EQ(err, "geçersiz yol: " + c.bad.name);
    EXPECT_TRUE(fs::exists(target() / "www" / "ilk.txt")) << c.bad.name;
    EXPECT_FALSE(fs::exists(target() / "www" / "son.txt")) << c.bad.name;
    EXPECT_FALSE(fs::is_symlink(target() / "www" / "kacak")) << c.bad.name;
    EXPECT_EQ(outside(), std::vector<std::string>{}) << c.bad.name;
  }
}

TEST_F(Extract, ReportsDataFaultsAndUnreadableArchives) {
  // A declared size of 10 for the large text gives the size error, named by the entry.
  EXPECT_EQ(run({{"www/a.txt", bigText(), true, 0x031E, 0, 10}}), "boyut uyuşmuyor: www/a.txt");
  std::ofstream(zipPath(), std::ios::binary) << "bu bir zip değil";
  EXPECT_EQ(ac(zipPath(), target()), "geçerli bir ZIP dosyası değil");
  // For a missing archive, only a non-empty error is required.
  EXPECT_NE(ac(dir.path() / "yok.zip", target()), "");
}
