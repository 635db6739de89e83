// A plain HTTP client for the self-test: GET, redirects followed, no time-out.
#pragma once

#include <string>

struct GetResult {
  int status = 0;  // 0 when the request failed
  std::string body;
};

// host: "127.0.0.1:port"; path: absolute path of the first request.
GetResult httpGet(const std::string& host, int port, const std::string& path);
