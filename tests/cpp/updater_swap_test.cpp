// The folder swap of the update, with real folders and with renames that fail.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "test_dir.h"
#include "updater/swap.h"

namespace fs = std::filesystem;

namespace {

// Creates any missing parent folders first so that the stream can open the file, and writes in
// binary so the text arrives byte for byte.
void put(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

// Returns the marker "<yok>" when the file can't be opened, so a missing file fails the comparison
// with any expected content.
std::string get(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return "<yok>";
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class Swap : public ::testing::Test {
 protected:
  TestDir d;
  fs::path src() const { return d.path() / ".yeni" / "www"; }
  fs::path dst() const { return d.path() / "www"; }
  fs::path backup() const { return d.path() / "www.eski"; }
};

}  // namespace

// On success the result is an empty string. The destination is replaced as a whole, so a file only
// in the old tree disappears. A backup left from an earlier run is gone afterwards, and so is the
// source.
TEST_F(Swap, ReplacesTheDestinationAndDropsTheBackup) {
  put(src() / "tala" / "index.html", "yeni");
  put(dst() / "tala" / "index.html", "eski");
  put(dst() / "yalniz-eskide.txt", "x");
  put(backup() / "onceki.txt", "kalinti");
  EXPECT_EQ(degistir(src(), dst()), "");
  EXPECT_EQ(get(dst() / "tala" / "index.html"), "yeni");
  EXPECT_FALSE(fs::exists(dst() / "yalniz-eskide.txt"));
  EXPECT_FALSE(fs::exists(backup()));
  EXPECT_FALSE(fs::exists(src()));
}

// With no destination yet, the source simply becomes the destination; a source that doesn't exist
// is not an error and leaves the destination untouched.
TEST_F(Swap, FirstInstallAndMissingSource) {
  put(src() / "a.txt", "yeni");
  EXPECT_EQ(degistir(src(), dst()), "");
  EXPECT_EQ(get(dst() / "a.txt"), "yeni");
  // No source: the destination stays as it is.
  EXPECT_EQ(degistir(d.path() / ".yeni" / "Tirsa", dst()), "");
  EXPECT_EQ(get(dst() / "a.txt"), "yeni");
}

TEST_F(Swap, SecondRenameFailingPutsTheBackupBack) {
  put(src() / "a.txt", "yeni");
  put(dst() / "a.txt", "eski");
  int calls = 0;
  // Counts every rename and fails only the second, which the error text shows is the
  // source-to-destination move; the first and third go through to the real filesystem.
  Rename failSecond = [&](const fs::path& from, const fs::path& to, std::error_code& ec) {
    if (++calls == 2) {
      ec = std::make_error_code(std::errc::permission_denied);
      return;
    }
    fs::rename(from, to, ec);
  };
  std::string err = degistir(src(), dst(), failSecond);
  // rfind(prefix, 0) == 0 checks that the error begins with the failed move "from → to: "; the
  // system text after the colon is not checked.
  EXPECT_EQ(err.rfind(src().u8string() + " → " + dst().u8string() + ": ", 0), 0u) << err;
  // A third rename runs after the failure, and it brings the old content back to the destination
  // while leaving no backup.
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(get(dst() / "a.txt"), "eski");
  EXPECT_FALSE(fs::exists(backup()));
  EXPECT_EQ(get(src() / "a.txt"), "yeni");
}

TEST_F(Swap, FirstRenameFailingChangesNothing) {
  put(src() / "a.txt", "yeni");
  put(dst() / "a.txt", "eski");
  // Every rename fails, so the very first step, moving the destination to the backup, already
  // fails; the error names that move and both trees keep their content.
  Rename failAll = [](const fs::path&, const fs::path&, std::error_code& ec) {
    ec = std::make_error_code(std::errc::device_or_resource_busy);
  };
  std::string err = degistir(src(), dst(), failAll);
  EXPECT_EQ(err.rfind(dst().u8string() + " → " + backup().u8string() + ": ", 0), 0u) << err;
  EXPECT_EQ(get(dst() / "a.txt"), "eski");
  EXPECT_EQ(get(src() / "a.txt"), "yeni");
}
