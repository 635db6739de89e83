// The loopback HTTP/1.1 server. Every connection is a task of its own on the server's I/O loop;
// closing shuts the listener and every open connection at once.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "server/router.h"

using ErrorLog = std::function<void(const std::string&)>;

class HttpServer {
 public:
  // Opens a listener on 127.0.0.1:port (0: a port of the system's choice); nullptr when it cannot.
  static std::unique_ptr<HttpServer> listen(int port);
  ~HttpServer();

  int port() const;
  // Serves on the calling thread until the server is closed or serving fails.
  void serve(Router router, ErrorLog log);
  // Serves on a thread of its own.
  void start(Router router, ErrorLog log);
  // Safe from any thread; returns once the server thread (if any) has ended.
  void close();

  struct Impl;

 private:
  explicit HttpServer(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
  std::thread thread_;
};
