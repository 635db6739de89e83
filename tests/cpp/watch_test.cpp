// The watch of the window: when the launcher decides that the window is gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "launcher/normal_start.h"

using namespace std::chrono_literals;

TEST(Watch, GoneAfterTwoMissesOnceSeenOrAfterTheNeverSeenLimit) {
  // Ticks every 5 s with the product's 60 s limit; each case lists the profile's state tick by
  // tick (1 in use, 0 not) and the tick at which the window counts as gone (0: not yet).
  struct Case {
    const char* name;
    std::string ticks;
    int goneAt;
  } cases[] = {
      {"closed after a while", "1110 0", 5},
      {"one miss is forgiven", "1101 1010 0", 9},
      {"seen late, then closed", "0000 0000 0100", 12},
      {"once seen, the limit no longer applies", "1" + std::string(30, '1') + "0", 0},
      {"never seen: the first tick past 60 s", std::string(14, '0'), 13},
      {"not yet at exactly 60 s", std::string(12, '0'), 0},
  };
  for (const auto& c : cases) {
    Watch w;
    int tick = 0, goneAt = 0;
    for (char ch : c.ticks) {
      if (ch == ' ') continue;
      ++tick;
      if (w.gone(ch == '1', tick * 5000ms, 60000ms)) {
        goneAt = tick;
        break;
      }
    }
    EXPECT_EQ(goneAt, c.goneAt) << c.name;
  }
}
