/*
 * Runs the normal start. choosePort either hands over to a running launcher, which only opens a
 * window on that port, or fills the server pointer through the listen step. The server is then
 * started, the window opened and watched tick by tick until Watch reports it gone, and the server
 * closed.
 */
#include "launcher/normal_start.h"

#include <cstdio>
#include <string>
#include <thread>

#include "base/data_dir.h"
#include "launcher/browser.h"
#include "launcher/instance.h"
#include "launcher/log.h"
#include "platform/platform.h"
#include "server/content_source.h"
#include "server/http_server.h"
#include "server/pack.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

bool Watch::gone(bool inUse, std::chrono::milliseconds sinceStart, std::chrono::milliseconds neverSeen) {
  if (inUse) {
    seen = true;
    misses = 0;
    return false;
  }
  ++misses;
  // With seen set, one miss returns false and the second in a row true; never seen, with 5 s ticks
  // and a 60 s limit, the first true comes at about 65 s.
  return seen ? misses >= 2 : sinceStart > neverSeen;
}

// Ticks until the window is gone; the first test comes one period after the window was opened.
static void watch(const fs::path& profile, Clock::time_point start, const Timings& t) {
  Watch w;
  auto next = Clock::now() + t.tick;
  while (true) {
    // sleep_for of a non-negative span: some thread libraries mishandle deadlines in the past.
    auto now = Clock::now();
    if (next > now) std::this_thread::sleep_for(next - now);
    // The next deadline advances by one tick from the last, not from now, so slow checks do not
    // shift the schedule.
    next += t.tick;
    bool inUse = edgeRunning(profile);
    auto since = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
    if (w.gone(inUse, since, t.neverSeen)) return;
  }
}

Timings timingsFromEnvironment() {
  Timings t;
  std::string v = platform::env("LAVORA_TEST_TIMINGS");
  long a = 0, b = 0, c = 0;
  // All three numbers must parse and be positive, or all defaults stay; handoverTries is never
  // changed here.
  if (!v.empty() && std::sscanf(v.c_str(), "%ld,%ld,%ld", &a, &b, &c) == 3 && a > 0 && b > 0 && c > 0) {
    t.tick = std::chrono::milliseconds(a);
    t.neverSeen = std::chrono::milliseconds(b);
    t.handoverWait = std::chrono::milliseconds(c);
  }
  return t;
}

int normalStart(const CommandLine& cl, const Timings& t) {
  fs::path data = dataDir();
  Log log;
  log.open(data / "baslatici.log");
  fs::path profile = data / "Profil";
  fs::path browser = findBrowser();
  auto url = [&](int port) { return "http://127.0.0.1:" + std::to_string(port) + cl.startPath; };

  std::unique_ptr<HttpServer> server;
  PortSteps steps{
      [](int port) { return ping(port); },
      [](std::chrono::milliseconds d) { std::this_thread::sleep_for(d); },
      [&server](int port) { return (server = HttpServer::listen(port)) != nullptr; },
  };
  // On Serve the listen step has already set server, so it is non-null below.
  PortChoice choice = choosePort(singleInstance(), steps, t.handoverTries, t.handoverWait);
  if (choice.kind == PortChoice::HandOver) {
    openWindow(browser, url(choice.port), profile, &log);
    return 0;
  }
  if (choice.kind == PortChoice::NoFreePort) {
    platform::msgBox("Perdix başlatılamadı: yerel bağlantı noktası (47421-47425) kullanımda.");
    return 0;
  }
  server->start(yeniMux(), [&log](const std::string& m) { log.write(m); });
  log.write("sunucu: " + std::to_string(choice.port) + " kaynak: " + kaynakAdi());
  if (embeddedPackDamaged()) log.write(kDamagedPackLine);

  // The start time is taken just before the window opens, as Watch counts from there.
  auto start = Clock::now();
  openWindow(browser, url(choice.port), profile, &log);
  watch(profile, start, t);
  server->close();
  return 0;
}
