#include "server/http_server.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <cctype>
#include <list>
#include <optional>

#include "platform/platform.h"
#include "server/http_date.h"

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace {

// Generous limits: a request line or header block beyond them is answered with 400.
constexpr std::uint32_t kHeaderLimit = 64 * 1024;
constexpr std::uint64_t kBodyLimit = 1024 * 1024;

class Session;
}  // namespace

struct HttpServer::Impl {
  asio::io_context ioc{1};
  tcp::acceptor acceptor{ioc};
  std::optional<Router> router;
  ErrorLog log;
  std::list<std::weak_ptr<Session>> sessions;
  bool closed = false;

  void accept();
};

namespace {

class Session : public std::enable_shared_from_this<Session> {
 public:
  Session(tcp::socket s, HttpServer::Impl& srv) : sock_(std::move(s)), srv_(srv) {}
  void start() { read(); }
  void close() {
    beast::error_code ec;
    sock_.shutdown(tcp::socket::shutdown_both, ec);
    sock_.close(ec);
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
    bool keep = req.keep_alive();
    unsigned version = req.version();
    try {
      out_ = srv_.router->handle(r);
    } catch (const std::exception& e) {
      if (srv_.log) srv_.log(std::string("http: panic serving ") + r.target + ": " + e.what());
      out_ = HttpResponse{};
      out_.status = 500;
      out_.set("Content-Type", "text/plain; charset=utf-8");
      out_.setText("500 Internal Server Error\n");
      keep = false;
    }
    res_.emplace(static_cast<http::status>(out_.status), version);
    for (const auto& h : out_.headers) res_->set(h.first, h.second);
    res_->set(http::field::date, httpDate(std::time(nullptr)));
    res_->keep_alive(keep);
    bool noBody = out_.status == 304 || out_.status == 204 || out_.status < 200;
    std::string_view body = out_.body();
    if (!noBody) res_->set(http::field::content_length, std::to_string(body.size()));
    if (!noBody && r.method != "HEAD") res_->body() = http::span_body<const char>::value_type(body.data(), body.size());
    http::async_write(sock_, *res_, [self = shared_from_this(), keep](beast::error_code ec, std::size_t) {
      if (ec || !keep) {
        self->close();
        return;
      }
      self->res_.reset();
      self->out_ = HttpResponse{};
      self->read();
    });
  }

  tcp::socket sock_;
  HttpServer::Impl& srv_;
  beast::flat_buffer buf_;
  std::optional<http::request_parser<http::string_body>> parser_;
  HttpResponse out_;
  std::optional<http::response<http::span_body<const char>>> res_;
};

}  // namespace

void HttpServer::Impl::accept() {
  acceptor.async_accept([this](beast::error_code ec, tcp::socket s) {
    if (closed || ec == asio::error::operation_aborted) return;
    if (ec) {
      if (log) log("http: Accept error: " + ec.message() + "; retrying");
    } else {
      // Forget sessions that have ended.
      sessions.remove_if([](const std::weak_ptr<Session>& w) { return w.expired(); });
      auto session = std::make_shared<Session>(std::move(s), *this);
      sessions.push_back(session);
      session->start();
    }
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
  impl_->ioc.run();
}

void HttpServer::start(Router router, ErrorLog log) {
  thread_ = std::thread([this, router = std::move(router), log = std::move(log)]() mutable {
    serve(std::move(router), std::move(log));
  });
}

void HttpServer::close() {
  if (!impl_) return;
  asio::post(impl_->ioc, [impl = impl_.get()] {
    impl->closed = true;
    beast::error_code ec;
    impl->acceptor.close(ec);
    for (auto& w : impl->sessions)
      if (auto s = w.lock()) s->close();
    impl->sessions.clear();
  });
  if (thread_.joinable()) thread_.join();
}
