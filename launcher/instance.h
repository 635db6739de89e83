// One launcher at a time: the named mutex, the ping that tells a launcher from another program,
// and the choice between handing over to a running launcher and serving on a port of the table.
#pragma once

#include <chrono>
#include <functional>

// True when this process is the first launcher of the session.
bool singleInstance();

// True when a launcher answers on the port (the whole exchange within `limit`).
bool ping(int port, std::chrono::milliseconds limit = std::chrono::milliseconds(800));

// What the start does next: open the window through a running launcher on `port`, serve on
// `port`, or give up because no port of the table can be listened on.
struct PortChoice {
  enum Kind { HandOver, Serve, NoFreePort } kind;
  int port;
};

// The steps the choice runs, so that it can be followed without sockets or clocks.
struct PortSteps {
  std::function<bool(int)> ping;                          // a launcher answers on the port
  std::function<void(std::chrono::milliseconds)> sleep;
  std::function<bool(int)> listen;                        // opens the server's listener on the port
};

// While another launcher holds the mutex (`first` false) it may still be starting: its first port
// is pinged `tries` times, `wait` apart. Then every port of the table is pinged in order, and at
// last the first port that can be listened on is taken.
PortChoice choosePort(bool first, const PortSteps& steps, int tries, std::chrono::milliseconds wait);
