/*
 * Runs the HTTP server on real loopback sockets. close must end the listener and idle kept-alive
 * connections within two seconds, and listen must fail on a port already bound.
 */
#include <gtest/gtest.h>

#include <boost/asio.hpp>
#include <chrono>

#include "server/http_server.h"

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

namespace {

// The ping route never consults the tree, so an empty pack is enough.
std::shared_ptr<const Tree> emptyTree() {
  static const PackIndex none;
  return std::make_shared<PackTree>(none);
}

std::string exchange(tcp::socket& s, const std::string& request) {
  asio::write(s, asio::buffer(request));
  std::string got;
  char buf[1024];
  while (got.find("lavora-") == std::string::npos) got.append(buf, s.read_some(asio::buffer(buf)));
  return got;
}

}  // namespace

TEST(HttpServer, CloseEndsTheListenerAndOpenConnectionsAtOnce) {
  // Port 0 lets the system pick a free port, which port() then reports.
  auto server = HttpServer::listen(0);
  ASSERT_TRUE(server);
  int port = server->port();
  ASSERT_GT(port, 0);
  server->start(Router(emptyTree), nullptr);

  asio::io_context ioc;
  tcp::socket idle(ioc);
  idle.connect(tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"), static_cast<unsigned short>(port)));
  // A kept-alive connection that has finished one request and waits for the next.
  EXPECT_NE(exchange(idle, "GET /__ok_ping HTTP/1.1\r\nHost: x\r\n\r\n").find("200 OK"), std::string::npos);

  auto before = std::chrono::steady_clock::now();
  server->close();
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(2));

  char c;
  boost::system::error_code ec;
  idle.read_some(asio::buffer(&c, 1), ec);
  // An orderly close and a reset both show the connection was ended by the server.
  EXPECT_TRUE(ec == asio::error::eof || ec == asio::error::connection_reset) << ec.message();

  tcp::socket late(ioc);
  late.connect(tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"), static_cast<unsigned short>(port)), ec);
  // A connect that succeeds would mean the listener is still open.
  EXPECT_TRUE(ec) << "the listener still accepts";
}

TEST(HttpServer, ListenFailsOnATakenPort) {
  auto first = HttpServer::listen(0);
  ASSERT_TRUE(first);
  EXPECT_FALSE(HttpServer::listen(first->port()));
}
