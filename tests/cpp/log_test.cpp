/*
 * Checks the launcher log's size rule, its line format, and how opening an existing file chooses
 * between appending and starting over. The 262144-byte threshold checked by logTooLarge is the
 * same one that decides, on open, whether old bytes are kept or the file starts afresh.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "launcher/log.h"
#include "test_dir.h"

TEST(Log, SizeRuleAtTheLimit) {
  EXPECT_FALSE(logTooLarge(0));
  EXPECT_FALSE(logTooLarge(262144));
  // 262144 bytes (256 KiB) is still allowed; only a size above it counts as too large.
  EXPECT_TRUE(logTooLarge(262145));
}

TEST(Log, LineHasPidPrefixDateAndTime) {
  std::tm t{};
  // tm_year counts from 1900 and tm_mon from 0, so 11 is printed as month 12; single-digit fields
  // come out zero-padded to two digits.
  t.tm_year = 2026 - 1900;
  t.tm_mon = 11;
  t.tm_mday = 5;
  t.tm_hour = 7;
  t.tm_min = 3;
  t.tm_sec = 9;
  EXPECT_EQ(logLine(4242, t, "sunucu: 47421 kaynak: gömülü"),
            "[4242] 2026/12/05 07:03:09 sunucu: 47421 kaynak: gömülü\n");
}

// Writes `before` bytes of 'x' as an old log, opens the log, writes one line; returns the file.
static std::string afterOneLine(std::uintmax_t before) {
  TestDir dir;
  auto file = dir.path() / "baslatici.log";
  {
    // The stream sits in its own block so its bytes are flushed and the file is closed before Log
    // opens it.
    std::ofstream out(file, std::ios::binary);
    out << std::string(before, 'x');
  }
  {
    Log log;
    log.open(file);
    log.write("satır");
  }
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(Log, FileAtTheLimitIsAppendedLargerIsStartedAfresh) {
  std::string kept = afterOneLine(262144);
  // Every old byte survives, and the new line begins right after them with the bracketed process
  // id.
  EXPECT_EQ(kept.find_first_not_of('x'), 262144u);
  EXPECT_EQ(kept[262144], '[');
  // The expected tail is 8 bytes because one of its letters takes two UTF-8 bytes.
  EXPECT_EQ(kept.substr(kept.size() - 8), " satır\n");

  std::string fresh = afterOneLine(262145);
  // One byte over the limit leaves no trace of the old content.
  EXPECT_EQ(fresh.find('x'), std::string::npos);
  EXPECT_EQ(fresh.front(), '[');
  EXPECT_EQ(fresh.substr(fresh.size() - 8), " satır\n");
}
