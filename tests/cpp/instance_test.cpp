// The ping that tells a launcher from another program, and the hand-over and port choice.
#include <gtest/gtest.h>

#include <boost/asio.hpp>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "launcher/instance.h"

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using namespace std::chrono_literals;

namespace {

// A loopback peer that answers one connection with fixed bytes: the head first, the rest a moment
// later (so the body can arrive in a packet of its own), or nothing at all while it lives.
class Peer {
 public:
  Peer(std::string head, std::string later = "", bool silent = false)
      : acceptor_(ioc_, tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"), 0)) {
    port_ = acceptor_.local_endpoint().port();
    thread_ = std::thread([this, head, later, silent] {
      boost::system::error_code ec;
      tcp::socket s(ioc_);
      acceptor_.accept(s, ec);
      if (ec) return;
      asio::streambuf req;
      asio::read_until(s, req, "\r\n\r\n", ec);
      if (silent) {
        // Holds the connection open without a word until the test ends.
        char c;
        s.read_some(asio::buffer(&c, 1), ec);
        return;
      }
      asio::write(s, asio::buffer(head), ec);
      if (!later.empty()) {
        std::this_thread::sleep_for(50ms);
        asio::write(s, asio::buffer(later), ec);
      }
      s.shutdown(tcp::socket::shutdown_both, ec);
    });
  }
  ~Peer() {
    // A peer still waiting to accept takes this connection, finds it closed and ends; a silent one
    // ends when the pinging side has closed its connection.
    boost::system::error_code ec;
    tcp::socket poke(ioc_);
    poke.connect(tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"), static_cast<unsigned short>(port_)), ec);
    poke.close(ec);
    thread_.join();
  }
  int port() const { return port_; }

 private:
  asio::io_context ioc_;
  tcp::acceptor acceptor_;
  int port_;
  std::thread thread_;
};

std::string response(const std::string& status, const std::string& body) {
  return "HTTP/1.1 " + status + "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\n\r\n" + body;
}

}  // namespace

TEST(Ping, TellsALauncherByItsAnswer) {
  const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: 13\r\n\r\n";
  struct Case {
    const char* name;
    std::string head, later;
    bool launcher;
  } cases[] = {
      {"this release", response("200 OK", "lavora-1.0.24"), "", true},
      {"another version", response("200 OK", "lavora-9.1"), "", true},
      {"status is not looked at", response("500 Internal Server Error", "lavora-1.0.24"), "", true},
      {"white space around", response("200 OK", " \r\n\tlavora-1.0.24\n"), "", true},
      {"body in a later packet", head, "lavora-1.0.24", true},
      {"chunked body", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nd\r\nlavora-1.0.24\r\n0\r\n\r\n", "", true},
      {"long answer, prefix first", response("200 OK", "lavora-" + std::string(200, 'x')), "", true},
      {"another program", response("200 OK", "<html>nginx</html>"), "", false},
      {"prefix in other letter case", response("200 OK", "LAVORA-1.0.24"), "", false},
      {"empty body", response("200 OK", ""), "", false},
      {"prefix past the first 64 bytes", response("200 OK", std::string(64, ' ') + "lavora-1.0.24"), "", false},
      {"not HTTP", "lavora-1.0.24\r\n", "", false},
      {"closed without an answer", "", "", false},
  };
  for (const auto& c : cases) {
    Peer peer(c.head, c.later);
    EXPECT_EQ(ping(peer.port()), c.launcher) << c.name;
  }
}

TEST(Ping, GivesUpOnSilenceAndOnAClosedPort) {
  {
    Peer silent("", "", true);
    auto t0 = std::chrono::steady_clock::now();
    EXPECT_FALSE(ping(silent.port(), 300ms));
    // The limit covers the whole exchange, not each step.
    EXPECT_LT(std::chrono::steady_clock::now() - t0, 5s);
  }
  int closed;
  {
    asio::io_context ioc;
    tcp::acceptor a(ioc, tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"), 0));
    closed = a.local_endpoint().port();
  }
  EXPECT_FALSE(ping(closed));
}

namespace {

// Follows the choice step by step: what was pinged, slept and listened on, in order.
struct Script {
  std::set<int> answers;   // ports where a launcher answers
  int answersAfter = 0;    // pings of the first port that fail before it answers too
  std::set<int> taken;     // ports another program listens on
  std::vector<std::string> calls;

  PortSteps steps() {
    return {
        [this](int p) {
          calls.push_back("ping " + std::to_string(p));
          if (p == 47421 && answersAfter > 0) return --answersAfter == 0;
          return answers.count(p) > 0;
        },
        [this](std::chrono::milliseconds d) { calls.push_back("sleep " + std::to_string(d.count())); },
        [this](int p) {
          calls.push_back("listen " + std::to_string(p));
          return taken.count(p) == 0;
        },
    };
  }
};

std::vector<std::string> repeat(int n, std::vector<std::string> part) {
  std::vector<std::string> out;
  for (int i = 0; i < n; ++i) out.insert(out.end(), part.begin(), part.end());
  return out;
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const std::vector<std::string> kScan = {"ping 47421", "ping 47422", "ping 47423", "ping 47424", "ping 47425"};

}  // namespace

TEST(ChoosePort, HandsOverOrServesOnTheFirstFreePort) {
  struct Case {
    const char* name;
    bool first;
    Script script;
    PortChoice::Kind kind;
    int port;
    std::vector<std::string> calls;
  } cases[] = {
      {"first launcher, nothing runs", true, {}, PortChoice::Serve, 47421, kScan + std::vector<std::string>{"listen 47421"}},
      {"first launcher, another program on 47421", true, {{}, 0, {47421}}, PortChoice::Serve, 47422,
       kScan + std::vector<std::string>{"listen 47421", "listen 47422"}},
      {"a server-only process answers without holding the mutex", true, {{47421}}, PortChoice::HandOver, 47421,
       {"ping 47421"}},
      {"second launcher, the first answers at once", false, {{47421}}, PortChoice::HandOver, 47421, {"ping 47421"}},
      {"second launcher, the first answers at the third ping", false, {{}, 3}, PortChoice::HandOver, 47421,
       {"ping 47421", "sleep 500", "ping 47421", "sleep 500", "ping 47421"}},
      {"second launcher, the first serves on 47422", false, {{47422}, 0, {47421}}, PortChoice::HandOver, 47422,
       repeat(20, {"ping 47421", "sleep 500"}) + std::vector<std::string>{"ping 47421", "ping 47422"}},
      {"second launcher, the first never answers", false, {}, PortChoice::Serve, 47421,
       repeat(20, {"ping 47421", "sleep 500"}) + kScan + std::vector<std::string>{"listen 47421"}},
      {"every port held by other programs", true, {{}, 0, {47421, 47422, 47423, 47424, 47425}},
       PortChoice::NoFreePort, 0,
       kScan + std::vector<std::string>{"listen 47421", "listen 47422", "listen 47423", "listen 47424", "listen 47425"}},
  };
  for (auto& c : cases) {
    PortChoice got = choosePort(c.first, c.script.steps(), 20, 500ms);
    EXPECT_EQ(got.kind, c.kind) << c.name;
    EXPECT_EQ(got.port, c.port) << c.name;
    EXPECT_EQ(c.script.calls, c.calls) << c.name;
  }
}
