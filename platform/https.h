// One HTTP(S) GET through the system's client library: libcurl on POSIX systems, WinHTTP on
// Windows. No redirects are followed here and no proxy is guessed; the caller decides both.
#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace platform {

// Kind of a transport failure, so that both libraries report in the same words.
enum class HttpFailure { Resolve, Connect, Timeout, Certificate, Tls, Cut, Other };

struct HttpError {
  HttpFailure kind = HttpFailure::Other;
  std::string detail;  // the library's own text
};

class HttpResponse {
 public:
  virtual ~HttpResponse() = default;
  int status = 0;
  std::string location;  // the Location header, when the response has one
  // Reads body bytes: returns the count, 0 at the end of the body, or -1 with err filled. A body
  // shorter than its announced length is an error, as is passing the deadline.
  virtual long read(char* buf, size_t n, HttpError& err) = 0;
};

using Deadline = std::chrono::steady_clock::time_point;

// Sends the request and waits for the response head. url: "http://" or "https://", no fragment.
// proxy: "http://host:port" or "" for a direct connection. Server certificates are checked against
// the system's trusted roots (on POSIX systems SSL_CERT_FILE and SSL_CERT_DIR name others, as for
// every OpenSSL-based tool). The deadline covers everything, reading the body included.
std::unique_ptr<HttpResponse> httpOpen(const std::string& url, const std::string& proxy, Deadline deadline,
                                       HttpError& err);

}  // namespace platform
