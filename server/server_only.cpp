/*
 * Tries each port of release::portlar in order and serves on the first that listens, printing its
 * address to stdout and server messages to stderr.
 */
#include "server/server_only.h"

#include <cstdio>

#include "base/release.h"
#include "server/http_server.h"
#include "server/pack.h"

void yalnizSunucu() {
  for (int port : release::portlar) {
    auto server = HttpServer::listen(port);
    if (!server) continue;
    std::printf("http://127.0.0.1:%d/\n", port);
    std::fflush(stdout);
    if (embeddedPackDamaged()) std::fprintf(stderr, "%s\n", kDamagedPackLine);
    server->serve(yeniMux(), [](const std::string& m) { std::fprintf(stderr, "%s\n", m.c_str()); });
    return;
  }
}
