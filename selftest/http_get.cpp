/*
 * Fetches a path over plain HTTP/1.1 from a host given as a numeric address, opening a new
 * connection for each request. httpGet calls once for each hop and follows redirects, with follow
 * turning the Location header into the next path. A connection, parse or address error, including
 * a host name that is not a numeric address, yields a default GetResult.
 */
#include "selftest/http_get.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

static GetResult once(const std::string& host, int port, const std::string& path, std::string& location) {
  GetResult out;
  try {
    asio::io_context ioc;
    tcp::socket sock(ioc);
    sock.connect(tcp::endpoint(asio::ip::make_address(host), static_cast<unsigned short>(port)));
    http::request<http::empty_body> req(http::verb::get, path, 11);
    req.set(http::field::host, host + ":" + std::to_string(port));
    req.set(http::field::connection, "close");
    http::write(sock, req);
    beast::flat_buffer buf;
    http::response_parser<http::string_body> parser;
    parser.body_limit(512ULL * 1024 * 1024);
    http::read(sock, buf, parser);
    auto& res = parser.get();
    out.status = static_cast<int>(res.result_int());
    out.body = std::move(res.body());
    location = std::string(res[http::field::location]);
  } catch (const std::exception&) {
    // Any error discards whatever was partly filled in.
    out = GetResult{};
  }
  return out;
}

// Resolves a Location header against the path it answered.
static std::string follow(const std::string& from, const std::string& loc) {
  if (loc.rfind("http://", 0) == 0) {
    size_t slash = loc.find('/', 7);
    return slash == std::string::npos ? "/" : loc.substr(slash);
  }
  if (!loc.empty() && loc[0] == '/') return loc;
  std::string base = from.substr(0, from.find('?'));
  // A relative Location replaces the last segment of the current path, ignoring its query:
  // "/a/b?q" with "c" gives "/a/c".
  return base.substr(0, base.rfind('/') + 1) + loc;
}

GetResult httpGet(const std::string& host, int port, const std::string& path) {
  std::string p = path;
  // At most eleven requests are made. If the last one is still a redirect, a default result is
  // returned.
  for (int hops = 0; hops <= 10; ++hops) {
    std::string loc;
    GetResult r = once(host, port, p, loc);
    bool redirect = r.status == 301 || r.status == 302 || r.status == 303 || r.status == 307 || r.status == 308;
    // A redirect without a Location header is returned as it is.
    if (!redirect || loc.empty()) return r;
    p = follow(p, loc);
  }
  return GetResult{};
}
