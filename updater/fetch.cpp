/*
 * Opens an update address as a byte stream. getir chooses by prefix: getHttp resolves the address,
 * follows redirects through the environment's proxies under one deadline and wraps a 200 response
 * in HttpAkis, while openLocal wraps a file in DosyaAkis. Both streams implement Akis::oku and
 * turn failures into Turkish message text.
 */
#include "updater/fetch.h"

#include <cctype>
#include <cstdlib>
#include <fstream>

#include "platform/https.h"
#include "platform/platform.h"
#include "updater/proxy.h"
#include "updater/url.h"

namespace fs = std::filesystem;

namespace {

constexpr int kMaxRedirects = 10;

std::string failureText(const platform::HttpError& e) {
  const char* what = "bağlantı hatası";
  switch (e.kind) {
    case platform::HttpFailure::Resolve: what = "sunucu adı çözülemedi"; break;
    case platform::HttpFailure::Connect: what = "sunucuya bağlanılamadı"; break;
    case platform::HttpFailure::Timeout: what = "zaman aşımı"; break;
    case platform::HttpFailure::Certificate: what = "sunucu sertifikası doğrulanamadı"; break;
    case platform::HttpFailure::Tls: what = "güvenli bağlantı kurulamadı"; break;
    case platform::HttpFailure::Cut: what = "bağlantı kesildi"; break;
    case platform::HttpFailure::Other: break;
  }
  // The platform's detail follows in parentheses, so a timeout with detail "x" reads "zaman aşımı
  // (x)".
  return e.detail.empty() ? what : std::string(what) + " (" + e.detail + ")";
}

class HttpAkis : public Akis {
 public:
  explicit HttpAkis(std::unique_ptr<platform::HttpResponse> r) : r_(std::move(r)) {}
  long oku(char* buf, size_t n, std::string& err) override {
    platform::HttpError e;
    long got = r_->read(buf, n, e);
    if (got < 0) err = failureText(e);
    return got;
  }

 private:
  std::unique_ptr<platform::HttpResponse> r_;
};

class DosyaAkis : public Akis {
 public:
  DosyaAkis(std::ifstream in, std::string name) : in_(std::move(in)), name_(std::move(name)) {}
  long oku(char* buf, size_t n, std::string& err) override {
    in_.read(buf, static_cast<std::streamsize>(n));
    std::streamsize got = in_.gcount();
    if (got > 0) return static_cast<long>(got);
    // Zero bytes at end of file is a clean end; zero bytes anywhere else means a read fault.
    if (in_.bad() || !in_.eof()) {
      err = name_ + " okunamadı";
      return -1;
    }
    return 0;
  }

 private:
  std::ifstream in_;
  std::string name_;
};

bool httpScheme(const std::string& url) {
  auto u = parseUrl(url);
  if (!u || !u->scheme) return false;
  std::string s = *u->scheme;
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // The scheme is matched in any letter case, and an empty authority is refused.
  return (s == "http" || s == "https") && u->authority && !u->authority->empty();
}

std::unique_ptr<Akis> getHttp(const std::string& address, std::string& err) {
  // Computed once, so the first connection and every redirect share a single overall time limit.
  const platform::Deadline deadline = std::chrono::steady_clock::now() + fetchTimeout();
  const ProxyEnv proxies = proxyEnvFromProcess();
  // Resolving against nothing escapes what may not stand in a URL and drops the fragment.
  auto url = resolveUrl(address, "");
  if (!url || !httpScheme(*url)) {
    err = "geçersiz adres: " + address;
    return nullptr;
  }
  // Up to kMaxRedirects redirects are followed; a redirect answer arriving when that many have
  // already been taken ends the fetch.
  for (int redirects = 0;; ++redirects) {
    platform::HttpError e;
    auto r = platform::httpOpen(*url, proxyFor(*url, proxies), deadline, e);
    if (!r) {
      err = failureText(e);
      return nullptr;
    }
    int s = r->status;
    bool redirect = s == 301 || s == 302 || s == 303 || s == 307 || s == 308;
    // A redirect status without a Location falls through to the status check and fails as, for
    // example, "HTTP 302".
    if (redirect && !r->location.empty()) {
      if (redirects == kMaxRedirects) {
        err = std::to_string(kMaxRedirects) + " yönlendirmeden sonra durduruldu";
        return nullptr;
      }
      // The Location is resolved against the current URL, so relative targets work, and the result
      // must still be http or https.
      auto next = resolveUrl(*url, r->location);
      if (!next || !httpScheme(*next)) {
        err = "geçersiz yönlendirme: " + r->location;
        return nullptr;
      }
      url = resolveUrl(*next, "");
      continue;
    }
    if (s != 200) {
      err = "HTTP " + std::to_string(s);
      return nullptr;
    }
    return std::make_unique<HttpAkis>(std::move(r));
  }
}

}  // namespace

std::chrono::milliseconds fetchTimeout() {
  std::string v = platform::env("LAVORA_TEST_FETCH_TIMEOUT_MS");
  // Text that is not a number, zero or a negative value keeps the default: "500" gives 500 ms,
  // "abc" gives 120 s.
  long ms = v.empty() ? 0 : std::strtol(v.c_str(), nullptr, 10);
  return ms > 0 ? std::chrono::milliseconds(ms) : std::chrono::milliseconds(120000);
}

std::unique_ptr<Akis> openLocal(const fs::path& p, std::string& err) {
  std::ifstream in(p, std::ios::binary);
  if (!in) {
    std::error_code ec;
    auto st = fs::status(p, ec);
    // The message depends on what lies at the path: nothing, a folder, or something that still
    // would not open.
    const char* why = !fs::exists(st) ? "dosya bulunamadı" : fs::is_directory(st) ? "bir klasör" : "açılamadı";
    err = p.u8string() + ": " + why;
    return nullptr;
  }
  return std::make_unique<DosyaAkis>(std::move(in), p.u8string());
}

std::unique_ptr<Akis> getir(const std::string& adres, std::string& err) {
  if (adres.compare(0, 7, "http://") == 0 || adres.compare(0, 8, "https://") == 0) return getHttp(adres, err);
  std::string local = adres.compare(0, 7, "file://") == 0 ? adres.substr(7) : adres;
  return openLocal(fs::u8path(local), err);
}
