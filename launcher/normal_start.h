// The normal start: hand over to a running launcher or serve, open the window, watch it.
#pragma once

#include <chrono>

#include "launcher/command_line.h"

struct Timings {
  std::chrono::milliseconds tick{5000};         // watch loop period
  std::chrono::milliseconds neverSeen{60000};   // end when the profile was never seen in use by then
  int handoverTries = 20;                       // pings of the first port while another launcher starts
  std::chrono::milliseconds handoverWait{500};
};

// The watch of the window, one tick at a time: `gone` takes whether the profile is in use now and
// the time since the window was opened, and tells whether the window is gone. It is gone after two
// ticks in a row without the profile in use once it was seen, or, when it never was, at the first
// tick more than `neverSeen` after the start.
struct Watch {
  bool seen = false;
  int misses = 0;
  bool gone(bool inUse, std::chrono::milliseconds sinceStart, std::chrono::milliseconds neverSeen);
};

// The product's timings, or shorter ones that tests set in LAVORA_TEST_TIMINGS as
// "tick,neverSeen,handoverWait" in milliseconds.
Timings timingsFromEnvironment();

int normalStart(const CommandLine& cl, const Timings& t = Timings{});
