/*
 * Checks scanCommandLine on word lists. Each case gives the arguments together with the mode and
 * start path they must yield.
 */
#include <gtest/gtest.h>

#include "launcher/command_line.h"

struct CommandCase {
  std::vector<std::string> args;
  Mode mode;
  std::string startPath;
};

TEST(CommandLine, WordsModesAndStartPath) {
  // Case, and a leading "-", "--" or "/", do not matter, while near words such as "tests" or
  // "te-st" do. The first mode word wins, the last start word wins, and test applies only when no
  // other mode was chosen.
  const CommandCase cases[] = {
      {{}, Mode::Normal, "/"},
      {{"--TEST"}, Mode::Test, "/"},
      {{"/Test"}, Mode::Test, "/"},
      {{"-/test"}, Mode::Test, "/"},
      {{"tests"}, Mode::Normal, "/"},
      {{"t"}, Mode::Normal, "/"},
      {{"vemo", "tala"}, Mode::Normal, "/tala/yukle.html"},
      {{"tala", "vemo"}, Mode::Normal, "/vemo/yukle.html"},
      {{"--Tala"}, Mode::Normal, "/tala/yukle.html"},
      {{"guncelle", "sunucu"}, Mode::Guncelle, "/"},
      {{"sunucu", "guncelle"}, Mode::Sunucu, "/"},
      {{"/GUNCELLE"}, Mode::Guncelle, "/"},
      {{"tala", "test"}, Mode::Test, "/tala/yukle.html"},
      {{"sunucu", "test"}, Mode::Sunucu, "/"},
      {{"", "-", "//", "x"}, Mode::Normal, "/"},
      {{"te-st"}, Mode::Normal, "/"},
  };
  for (const auto& c : cases) {
    CommandLine cl = scanCommandLine(c.args);
    std::string shown;
    // Brackets make empty arguments visible in a failure message.
    for (const auto& a : c.args) shown += "[" + a + "]";
    EXPECT_EQ(cl.mode, c.mode) << shown;
    EXPECT_EQ(cl.startPath, c.startPath) << shown;
  }
}
