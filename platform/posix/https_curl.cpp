// HTTP(S) GET through libcurl's multi interface, so that the body can be pulled piece by piece.
#include "platform/https.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <strings.h>

#include "platform/platform.h"

namespace platform {

namespace {

// Never below 1 ms: a passed deadline still yields a positive timeout, since libcurl reads 0 as no
// timeout.
long remainingMs(Deadline deadline) {
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
  return ms < 1 ? 1 : static_cast<long>(ms);
}

// Maps libcurl codes onto the shared failure kinds; any code not listed becomes Other.
HttpFailure kindOf(CURLcode rc) {
  switch (rc) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      return HttpFailure::Resolve;
    case CURLE_COULDNT_CONNECT:
      return HttpFailure::Connect;
    case CURLE_OPERATION_TIMEDOUT:
      return HttpFailure::Timeout;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
      return HttpFailure::Certificate;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
      return HttpFailure::Tls;
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_HTTP2_STREAM:
      return HttpFailure::Cut;
    default:
      return HttpFailure::Other;
  }
}

// Holds one easy handle inside its own multi handle: start drives the transfer until the head is
// complete, then read pulls body bytes on demand, each pump going through step. Body bytes collect
// in buf_ and are consumed from pos_.
class CurlResponse : public HttpResponse {
 public:
  CurlResponse(Deadline deadline) : deadline_(deadline) {
    errbuf_[0] = '\0';
    easy_ = curl_easy_init();
    multi_ = curl_multi_init();
  }
  ~CurlResponse() override {
    // The easy handle leaves the multi handle before either is cleaned up.
    if (multi_ && easy_) curl_multi_remove_handle(multi_, easy_);
    if (easy_) curl_easy_cleanup(easy_);
    if (multi_) curl_multi_cleanup(multi_);
  }

  bool start(const std::string& url, const std::string& proxy, HttpError& err) {
    // Either init in the constructor may have returned null; this is where that is reported.
    if (!easy_ || !multi_) {
      err = {HttpFailure::Other, "libcurl"};
      return false;
    }
    curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are not followed; the caller sees the 3xx status and location.
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 0L);
    // An empty proxy switches off libcurl's own reading of the environment.
    curl_easy_setopt(easy_, CURLOPT_PROXY, proxy.c_str());
    curl_easy_setopt(easy_, CURLOPT_NOPROXY, "");
    // Without this, the proxy's reply to CONNECT would reach onHeader and its blank line could end
    // the head early.
    curl_easy_setopt(easy_, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    // One timeout from the deadline covers the whole transfer, body reads included.
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, remainingMs(deadline_));
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_USERAGENT, "Lavora");
    curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errbuf_);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    std::string caFile = env("SSL_CERT_FILE"), caDir = env("SSL_CERT_DIR");
    if (!caFile.empty()) curl_easy_setopt(easy_, CURLOPT_CAINFO, caFile.c_str());
    if (!caDir.empty()) curl_easy_setopt(easy_, CURLOPT_CAPATH, caDir.c_str());
    curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &CurlResponse::onHeader);
    curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &CurlResponse::onBody);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_multi_add_handle(multi_, easy_);
    while (!headDone_ && !done_) step(true);
    // The head may finish together with the whole transfer; only an error then fails the open.
    if (done_ && rc_ != CURLE_OK) {
      err = error();
      return false;
    }
    long code = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &code);
    status = static_cast<int>(code);
    location = headLocation_;
    return true;
  }

  long read(char* out, size_t n, HttpError& err) override {
    // The buffer is reset only once fully consumed, so body bytes that came with the head are kept
    // for the first read.
    while (pos_ == buf_.size() && !done_) {
      buf_.clear();
      pos_ = 0;
      step(false);
    }
    if (pos_ < buf_.size()) {
      size_t k = std::min(n, buf_.size() - pos_);
      std::memcpy(out, buf_.data() + pos_, k);
      pos_ += k;
      return static_cast<long>(k);
    }
    // Once the buffer is drained and the transfer done, the stored result tells an error from the
    // end of the body.
    if (rc_ != CURLE_OK) {
      err = error();
      return -1;
    }
    return 0;
  }

 private:
  HttpError error() const {
    // The error buffer's text is preferred; libcurl's generic text for the code is the fallback.
    return {kindOf(rc_), errbuf_[0] ? std::string(errbuf_) : std::string(curl_easy_strerror(rc_))};
  }

  // One round of transfer work; waits for the socket only when it brought nothing new.
  void step(bool forHead) {
    int running = 0;
    curl_multi_perform(multi_, &running);
    int left = 0;
    while (CURLMsg* m = curl_multi_info_read(multi_, &left)) {
      if (m->msg == CURLMSG_DONE) {
        done_ = true;
        rc_ = m->data.result;
      }
    }
    // Waits only when nothing new arrived, at most 1 s or the time left, so the loop rechecks
    // regularly.
    if (done_ || (forHead ? headDone_ : buf_.size() > pos_)) return;
    curl_multi_poll(multi_, nullptr, 0, static_cast<int>(std::min(remainingMs(deadline_), 1000L)), nullptr);
  }

  static size_t onHeader(char* p, size_t size, size_t n, void* self) {
    auto* r = static_cast<CurlResponse*>(self);
    std::string line(p, size * n);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    // Each status line, interim ones too, resets the location so headers of an earlier response do
    // not carry over; "HTTP/1.1 301 Moved" gives 301.
    if (line.compare(0, 5, "HTTP/") == 0) {
      size_t sp = line.find(' ');
      r->headStatus_ = sp == std::string::npos ? 0 : std::atoi(line.c_str() + sp + 1);
      r->headLocation_.clear();
    } else if (line.empty()) {
      // The blank line after an interim (1xx) response is not the end of the head.
      if (r->headStatus_ >= 200) r->headDone_ = true;
    } else if (line.size() > 9 && strncasecmp(line.c_str(), "location:", 9) == 0) {
      // The value starts after the colon and leading blanks; a header of just "location:" is
      // skipped by the size check.
      size_t a = line.find_first_not_of(" \t", 9);
      r->headLocation_ = a == std::string::npos ? "" : line.substr(a);
    }
    return size * n;
  }

  static size_t onBody(char* p, size_t size, size_t n, void* self) {
    auto* r = static_cast<CurlResponse*>(self);
    // All bytes are taken at once, so buf_ may grow past what read asks for; returning the full
    // count keeps the transfer going.
    r->buf_.append(p, size * n);
    return size * n;
  }

  Deadline deadline_;
  CURL* easy_ = nullptr;
  CURLM* multi_ = nullptr;
  char errbuf_[CURL_ERROR_SIZE];
  std::string buf_;
  size_t pos_ = 0;
  bool done_ = false;
  bool headDone_ = false;
  int headStatus_ = 0;
  std::string headLocation_;
  CURLcode rc_ = CURLE_OK;
};

}  // namespace

std::unique_ptr<HttpResponse> httpOpen(const std::string& url, const std::string& proxy, Deadline deadline,
                                       HttpError& err) {
  static std::once_flag once;
  // Global init runs once per process, even with threads calling at once.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  auto r = std::make_unique<CurlResponse>(deadline);
  if (!r->start(url, proxy, err)) return nullptr;
  return r;
}

}  // namespace platform
