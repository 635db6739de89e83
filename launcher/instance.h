// One launcher at a time: the named mutex, the ping that tells a launcher from another program,
// and the choice of the listening port.
#pragma once

#include <chrono>

// True when this process is the first launcher of the session.
bool singleInstance();

// True when a launcher answers on the port (the whole exchange within `limit`).
bool ping(int port, std::chrono::milliseconds limit = std::chrono::milliseconds(800));
