/*
 * Answers the single-instance check through the platform mutex, probes a port with an HTTP ping,
 * and picks a port by pinging and then listening in table order. ping runs its whole exchange on a
 * private io_context bounded by run_for, so a silent peer costs at most the limit.
 */
#include "launcher/instance.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <functional>
#include <string>

#include "base/release.h"
#include "platform/platform.h"

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

bool singleInstance() { return platform::firstInstance(); }

bool ping(int port, std::chrono::milliseconds limit) {
  asio::io_context ioc;
  tcp::socket sock(ioc);
  // GET /__ok_ping over HTTP/1.1 (version 11).
  http::request<http::empty_body> req(http::verb::get, "/__ok_ping", 11);
  req.set(http::field::host, "127.0.0.1:" + std::to_string(port));
  beast::flat_buffer fb;
  http::response_parser<http::buffer_body> parser;
  char body[64];
  size_t got = 0;
  bool done = false;
  // One read of at most 64 bytes of the body: whatever the first piece of body brings. A chunked
  // body may first yield only its chunk header, which is no body yet.
  std::function<void()> readBody = [&] {
    http::async_read_some(sock, fb, parser, [&](beast::error_code ec, std::size_t) {
      // need_buffer means the 64 bytes are full, which counts as a finished read.
      if (ec && ec != http::error::need_buffer) return;
      // The buffer body counts size down as bytes arrive, so 64 minus what is left is the number
      // read.
      got = sizeof body - parser.get().body().size;
      if (got == 0 && !parser.is_done()) return readBody();
      done = true;
    });
  };
  sock.async_connect(
      tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"), static_cast<unsigned short>(port)),
      [&](beast::error_code ec) {
        if (ec) return;
        http::async_write(sock, req, [&](beast::error_code ec, std::size_t) {
          if (ec) return;
          http::async_read_header(sock, fb, parser, [&](beast::error_code ec, std::size_t) {
            if (ec) return;
            if (parser.is_done()) {  // an empty body: nothing more to read
              done = true;
              return;
            }
            // The status is not looked at.
            parser.get().body().data = body;
            parser.get().body().size = sizeof body;
            readBody();
          });
        });
      });
  // Callbacks run only inside run_for; when the limit passes first, done is still false.
  ioc.run_for(limit);
  if (!done) return false;
  std::string text(body, got);
  const char* ws = " \t\r\n\v\f";
  size_t a = text.find_first_not_of(ws);
  // Only the start of the body after leading white space matters: " lavora-x" passes, an empty
  // body fails.
  return a != std::string::npos && text.compare(a, 7, "lavora-") == 0;
}

PortChoice choosePort(bool first, const PortSteps& steps, int tries, std::chrono::milliseconds wait) {
  const int firstPort = release::portlar[0];
  if (!first) {
    for (int i = 0; i < tries; ++i) {
      // With the Timings defaults of 20 tries 500 ms apart, a launcher still starting gets about
      // ten seconds to answer.
      if (steps.ping(firstPort)) return {PortChoice::HandOver, firstPort};
      steps.sleep(wait);
    }
  }
  for (int port : release::portlar)
    if (steps.ping(port)) return {PortChoice::HandOver, port};
  for (int port : release::portlar)
    if (steps.listen(port)) return {PortChoice::Serve, port};
  return {PortChoice::NoFreePort, 0};
}
