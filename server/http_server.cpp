#include "server/http_server.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <fstream>
#include <list>
#include <optional>
#include <thread>
#include <vector>

#include "platform/platform.h"
#include "server/body.h"
#include "server/http_date.h"

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace {

// Generous limits: a request line or header block beyond them is answered with 400.
constexpr std::uint32_t kHeaderLimit = 64 * 1024;
constexpr std::uint64_t kBodyLimit = 1024 * 1024;
// Files on disk go out this many bytes at a time, so a connection holds at most one such chunk.
constexpr size_t kChunk = 64 * 1024;
// Accept errors (descriptors exhausted, for one) are retried after a pause that grows to a limit.
constexpr std::chrono::milliseconds kFirstPause{10}, kLongestPause{1000};
// Threads that read files, so that no read holds up the loop that answers every connection.
constexpr int kFileThreads = 2;
// Threads that run the loop. Each connection keeps to a strand of its own; the listener, its
// pauses and the list of connections keep to another.
constexpr int kLoopThreads = 2;

class Session;
}  // namespace

struct HttpServer::Impl {
  asio::io_context ioc{kLoopThreads};
  asio::strand<asio::io_context::executor_type> listening = asio::make_strand(ioc);
  tcp::acceptor acceptor{listening};
  asio::steady_timer pause{listening};
  std::chrono::milliseconds nextPause{0};
  long acceptErrors = 0;
  std::string lastAcceptError;
  std::optional<Router> router;
  ErrorLog log;
  std::list<std::weak_ptr<Session>> sessions;
  bool closed = false;
  // Destroyed before the loop it posts back to.
  asio::thread_pool files{kFileThreads};

  void accept();
  void acceptFailed(const beast::error_code& ec);
};

namespace {

std::string headText(const http::response_header<>& h) {
  std::string out = h.version() == 10 ? "HTTP/1.0 " : "HTTP/1.1 ";
  out += std::to_string(h.result_int()) + " " + std::string(h.reason()) + "\r\n";
  for (const auto& f : h) out += std::string(f.name_string()) + ": " + std::string(f.value()) + "\r\n";
  out += "\r\n";
  return out;
}

class Session : public std::enable_shared_from_this<Session> {
 public:
  Session(tcp::socket s, HttpServer::Impl& srv) : sock_(std::move(s)), srv_(srv) {}
  void start() { read(); }
  void close() {
    beast::error_code ec;
    sock_.shutdown(tcp::socket::shutdown_both, ec);
    sock_.close(ec);
  }
  // close() from outside the connection's strand.
  void closeFromOutside() {
    asio::dispatch(sock_.get_executor(), [self = shared_from_this()] { self->close(); });
  }

 private:
  void read() {
    parser_.emplace();
    parser_->header_limit(kHeaderLimit);
    parser_->body_limit(kBodyLimit);
    http::async_read(sock_, buf_, *parser_,
                     [self = shared_from_this()](beast::error_code ec, std::size_t) { self->onRead(ec); });
  }

  void onRead(beast::error_code ec) {
    if (ec == http::error::end_of_stream || ec == asio::error::eof || ec == asio::error::operation_aborted ||
        ec == asio::error::connection_reset || ec == asio::error::bad_descriptor) {
      close();
      return;
    }
    if (ec) {
      // Malformed request line or headers, or too long: answer 400 and drop the connection.
      static const char bad[] =
          "HTTP/1.1 400 Bad Request\r\nContent-Type: text/plain; charset=utf-8\r\nConnection: close\r\n\r\n"
          "400 Bad Request";
      asio::async_write(sock_, asio::buffer(bad, sizeof bad - 1),
                        [self = shared_from_this()](beast::error_code, std::size_t) { self->close(); });
      return;
    }
    auto& req = parser_->get();
    HttpRequest r;
    r.method = std::string(req.method_string());
    r.target = std::string(req.target());
    for (const auto& f : req) {
      std::string name(f.name_string());
      for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      auto& slot = r.headers[name];
      slot = slot.empty() ? std::string(f.value()) : slot + ", " + std::string(f.value());
    }
    keep_ = req.keep_alive();
    unsigned version = req.version();
    try {
      out_ = srv_.router->handle(r);
    } catch (const std::exception& e) {
      if (srv_.log) srv_.log(std::string("http: panic serving ") + r.target + ": " + e.what());
      out_ = HttpResponse{};
      out_.status = 500;
      out_.set("Content-Type", "text/plain; charset=utf-8");
      out_.setText("500 Internal Server Error\n");
      keep_ = false;
    }
    http::response_header<> h;
    h.result(static_cast<unsigned>(out_.status));
    h.version(version);
    for (const auto& f : out_.headers) h.set(f.first, f.second);
    h.set(http::field::date, httpDate(std::time(nullptr)));
    bool noBody = out_.status == 304 || out_.status == 204 || out_.status < 200;
    if (!noBody) h.set(http::field::content_length, std::to_string(out_.content().size()));
    // keep_alive() reads the version, so it comes after it.
    http::response<http::empty_body> res(std::move(h));
    res.keep_alive(keep_);
    head_ = headText(res.base());
    headSent_ = false;
    piece_ = 0;
    at_ = 0;
    // HEAD and bodiless answers never touch the body, on disk or in memory.
    if (noBody || r.method == "HEAD") out_.content().clear();
    next();
  }

  // Sends the head and the body's pieces in turn; the head goes out with the first piece.
  void next() {
    const auto& pieces = out_.content().pieces();
    if (piece_ == pieces.size()) {
      if (!headSent_) return write(nullptr, 0);
      return done();
    }
    const BodyPiece& p = pieces[piece_];
    if (!p.onDisk()) {
      ++piece_;
      return write(p.bytes().data(), p.bytes().size());
    }
    if (at_ == p.length) {
      ++piece_;
      at_ = 0;
      file_.close();
      return next();
    }
    if (!chunk_) chunk_.reset(new char[kChunk]);
    size_t want = static_cast<size_t>(std::min<uint64_t>(kChunk, p.length - at_));
    // The read runs on a file thread; the loop waits for its result but answers others meanwhile.
    asio::post(srv_.files, [self = shared_from_this(), work = asio::make_work_guard(srv_.ioc), &p, want] {
      size_t got = readSpan(p, self->at_, self->chunk_.get(), want, self->file_);
      asio::post(self->sock_.get_executor(), [self, &p, want, got] {
        if (got < want) {
          // The file shrank or went away after its size was sent: the answer cannot be completed.
          if (self->srv_.log) self->srv_.log("http: short read of " + p.file.u8string());
          return self->close();
        }
        self->at_ += got;
        self->write(self->chunk_.get(), got);
      });
    });
  }

  void write(const char* data, size_t n) {
    std::vector<asio::const_buffer> bufs;
    if (!headSent_) bufs.push_back(asio::buffer(head_));
    if (n) bufs.push_back(asio::buffer(data, n));
    headSent_ = true;
    asio::async_write(sock_, bufs, [self = shared_from_this()](beast::error_code ec, std::size_t) {
      if (ec) return self->close();
      self->next();
    });
  }

  void done() {
    if (!keep_) return close();
    out_ = HttpResponse{};
    head_.clear();
    read();
  }

  tcp::socket sock_;
  HttpServer::Impl& srv_;
  beast::flat_buffer buf_;
  std::optional<http::request_parser<http::string_body>> parser_;
  HttpResponse out_;
  std::string head_;
  bool headSent_ = false;
  bool keep_ = false;
  size_t piece_ = 0;
  uint64_t at_ = 0;
  std::unique_ptr<char[]> chunk_;
  std::ifstream file_;
};

}  // namespace

void HttpServer::Impl::acceptFailed(const beast::error_code& ec) {
  // One line when a run of errors begins and one with its count when it ends, however long it lasts.
  if (acceptErrors++ == 0 && log) log("http: Accept error: " + ec.message() + "; retrying with pauses");
  lastAcceptError = ec.message();
  nextPause = nextPause.count() == 0 ? kFirstPause : std::min(nextPause * 2, kLongestPause);
  pause.expires_after(nextPause);
  pause.async_wait([this](beast::error_code wec) {
    if (closed || wec == asio::error::operation_aborted) return;
    accept();
  });
}

void HttpServer::Impl::accept() {
  acceptor.async_accept(asio::make_strand(ioc), [this](beast::error_code ec, tcp::socket s) {
    if (closed || ec == asio::error::operation_aborted) return;
    if (ec) return acceptFailed(ec);
    if (acceptErrors > 0) {
      if (log)
        log("http: Accept error ended after " + std::to_string(acceptErrors) + " tries; last: " + lastAcceptError);
      acceptErrors = 0;
      nextPause = std::chrono::milliseconds(0);
    }
    // Forget sessions that have ended.
    sessions.remove_if([](const std::weak_ptr<Session>& w) { return w.expired(); });
    auto session = std::make_shared<Session>(std::move(s), *this);
    sessions.push_back(session);
    session->start();
    accept();
  });
}

HttpServer::HttpServer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

HttpServer::~HttpServer() { close(); }

std::unique_ptr<HttpServer> HttpServer::listen(int port) {
  auto impl = std::make_unique<Impl>();
  beast::error_code ec;
  tcp::endpoint ep(asio::ip::make_address_v4("127.0.0.1"), static_cast<unsigned short>(port));
  impl->acceptor.open(ep.protocol(), ec);
  if (ec) return nullptr;
  platform::prepareListener(static_cast<std::uintptr_t>(impl->acceptor.native_handle()));
  impl->acceptor.bind(ep, ec);
  if (ec) return nullptr;
  impl->acceptor.listen(asio::socket_base::max_listen_connections, ec);
  if (ec) return nullptr;
  return std::unique_ptr<HttpServer>(new HttpServer(std::move(impl)));
}

int HttpServer::port() const {
  beast::error_code ec;
  return impl_->acceptor.local_endpoint(ec).port();
}

void HttpServer::serve(Router router, ErrorLog log) {
  impl_->router.emplace(std::move(router));
  impl_->log = std::move(log);
  impl_->accept();
  std::vector<std::thread> more;
  for (int i = 1; i < kLoopThreads; ++i) more.emplace_back([this] { impl_->ioc.run(); });
  impl_->ioc.run();
  for (auto& t : more) t.join();
}

void HttpServer::start(Router router, ErrorLog log) {
  thread_ = std::thread([this, router = std::move(router), log = std::move(log)]() mutable {
    serve(std::move(router), std::move(log));
  });
}

void HttpServer::close() {
  if (!impl_) return;
  asio::post(impl_->listening, [impl = impl_.get()] {
    impl->closed = true;
    beast::error_code ec;
    impl->acceptor.close(ec);
    impl->pause.cancel();
    for (auto& w : impl->sessions)
      if (auto s = w.lock()) s->closeFromOutside();
    impl->sessions.clear();
  });
  if (thread_.joinable()) thread_.join();
}
