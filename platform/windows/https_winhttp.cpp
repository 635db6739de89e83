// HTTP(S) GET through WinHTTP, synchronous, with every blocking call bounded by the deadline.
#include "platform/https.h"

#include <windows.h>
#include <winhttp.h>

#include <cstdlib>

namespace platform {

namespace {

// Converts UTF-8 to UTF-16. The first call only measures the length, and the second writes into a
// buffer of exactly that size. Empty input returns early, because a zero length would make the
// measuring call fail.
std::wstring wide(const std::string& s) {
  if (s.empty()) return {};
  int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
  std::wstring w(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), w.data(), n);
  return w;
}

std::string narrow(const std::wstring& w) {
  if (w.empty()) return {};
  int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0, nullptr, nullptr);
  std::string s(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), s.data(), n, nullptr, nullptr);
  return s;
}

// Milliseconds left until the deadline, never below 1. With 2.5 s left it gives 2500. A deadline
// already passed gives 1, so a blocking call still ends almost at once instead of receiving a
// zero.
DWORD remainingMs(Deadline deadline) {
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
  return ms < 1 ? 1 : static_cast<DWORD>(ms);
}

bool expired(Deadline deadline) { return std::chrono::steady_clock::now() >= deadline; }

// Sorts WinHTTP codes into the few kinds callers tell apart. Any code not listed here counts as
// Other.
HttpFailure kindOf(DWORD code) {
  switch (code) {
    case ERROR_WINHTTP_NAME_NOT_RESOLVED:
      return HttpFailure::Resolve;
    case ERROR_WINHTTP_CANNOT_CONNECT:
      return HttpFailure::Connect;
    case ERROR_WINHTTP_TIMEOUT:
      return HttpFailure::Timeout;
    case ERROR_WINHTTP_SECURE_INVALID_CA:
    case ERROR_WINHTTP_SECURE_CERT_CN_INVALID:
    case ERROR_WINHTTP_SECURE_CERT_DATE_INVALID:
    case ERROR_WINHTTP_SECURE_CERT_REVOKED:
    case ERROR_WINHTTP_SECURE_INVALID_CERT:
    case ERROR_WINHTTP_SECURE_CERT_WRONG_USAGE:
      return HttpFailure::Certificate;
    case ERROR_WINHTTP_SECURE_FAILURE:
    case ERROR_WINHTTP_SECURE_CHANNEL_ERROR:
      return HttpFailure::Tls;
    case ERROR_WINHTTP_CONNECTION_ERROR:
      return HttpFailure::Cut;
    default:
      return HttpFailure::Other;
  }
}

// GetLastError is read before anything else can overwrite it. The text is looked up in
// winhttp.dll's messages and then the system's. Trailing line breaks, blanks and full stops are
// trimmed, so the detail reads "text (WinHTTP code)", or just "WinHTTP code" when no text is
// found.
HttpError lastError() {
  DWORD code = GetLastError();
  LPWSTR buf = nullptr;
  DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_HMODULE | FORMAT_MESSAGE_FROM_SYSTEM |
                               FORMAT_MESSAGE_IGNORE_INSERTS,
                           GetModuleHandleW(L"winhttp.dll"), code, 0, reinterpret_cast<LPWSTR>(&buf), 0, nullptr);
  std::wstring text = n ? std::wstring(buf, n) : L"";
  if (buf) LocalFree(buf);
  while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ' || text.back() == L'.'))
    text.pop_back();
  std::string detail = "WinHTTP " + std::to_string(code);
  if (!text.empty()) detail = narrow(text) + " (" + detail + ")";
  return {kindOf(code), detail};
}

void setReceiveTimeout(HINTERNET h, Deadline deadline) {
  DWORD ms = remainingMs(deadline);
  WinHttpSetOption(h, WINHTTP_OPTION_RECEIVE_TIMEOUT, &ms, sizeof ms);
}

// The first call has no buffer and only learns the size in bytes. Any other error, such as an
// absent header, gives an empty string. The extra character leaves room for the terminator. After
// success, size holds the bytes written without it, so the resize keeps just the header's
// characters.
std::wstring queryHeader(HINTERNET request, DWORD which) {
  DWORD size = 0;
  WinHttpQueryHeaders(request, which, WINHTTP_HEADER_NAME_BY_INDEX, WINHTTP_NO_OUTPUT_BUFFER, &size,
                      WINHTTP_NO_HEADER_INDEX);
  if (GetLastError() != ERROR_INSUFFICIENT_BUFFER || size == 0) return {};
  std::wstring out(size / sizeof(wchar_t) + 1, L'\0');
  if (!WinHttpQueryHeaders(request, which, WINHTTP_HEADER_NAME_BY_INDEX, out.data(), &size, WINHTTP_NO_HEADER_INDEX))
    return {};
  out.resize(size / sizeof(wchar_t));
  return out;
}

// Owns the session, connection and request handles, and closes them in the reverse order of
// opening. start must succeed before read is used. start fills the inherited status and location.
class WinHttpResponse : public HttpResponse {
 public:
  explicit WinHttpResponse(Deadline deadline) : deadline_(deadline) {}
  ~WinHttpResponse() override {
    if (request_) WinHttpCloseHandle(request_);
    if (connect_) WinHttpCloseHandle(connect_);
    if (session_) WinHttpCloseHandle(session_);
  }

  bool start(const std::string& url, const std::string& proxy, HttpError& err) {
    std::wstring wurl = wide(url);
    URL_COMPONENTS uc{};
    uc.dwStructSize = sizeof uc;
    // A length of -1 with a null pointer makes WinHttpCrackUrl point into wurl rather than copy.
    // Host and path are therefore copied out while wurl still lives.
    uc.dwSchemeLength = uc.dwHostNameLength = uc.dwUrlPathLength = uc.dwExtraInfoLength = static_cast<DWORD>(-1);
    if (!WinHttpCrackUrl(wurl.c_str(), 0, 0, &uc)) return fail(err);
    std::wstring host(uc.lpszHostName, uc.dwHostNameLength);
    std::wstring path(uc.lpszUrlPath, uc.dwUrlPathLength);
    path += std::wstring(uc.lpszExtraInfo, uc.dwExtraInfoLength);
    if (path.empty()) path = L"/";
    // Only the proxy the caller names; WinHTTP would otherwise not look at the system's settings
    // either, but say so explicitly.
    std::wstring wproxy = wide(proxyHostPort(proxy));
    session_ = WinHttpOpen(L"Lavora", wproxy.empty() ? WINHTTP_ACCESS_TYPE_NO_PROXY : WINHTTP_ACCESS_TYPE_NAMED_PROXY,
                           wproxy.empty() ? WINHTTP_NO_PROXY_NAME : wproxy.c_str(), WINHTTP_NO_PROXY_BYPASS, 0);
    if (!session_) return fail(err);
    // The time left at this moment bounds each of the resolve, connect, send and receive stages.
    // Later steps shrink the receive timeout again as time passes.
    int ms = static_cast<int>(remainingMs(deadline_));
    WinHttpSetTimeouts(session_, ms, ms, ms, ms);
    connect_ = WinHttpConnect(session_, host.c_str(), uc.nPort, 0);
    if (!connect_) return fail(err);
    request_ = WinHttpOpenRequest(connect_, L"GET", path.c_str(), nullptr, WINHTTP_NO_REFERER,
                                  WINHTTP_DEFAULT_ACCEPT_TYPES, uc.nScheme == INTERNET_SCHEME_HTTPS ? WINHTTP_FLAG_SECURE : 0);
    if (!request_) return fail(err);
    // Redirects are not followed, so a 3xx answer reaches the caller with its Location header.
    DWORD off = WINHTTP_DISABLE_REDIRECTS;
    WinHttpSetOption(request_, WINHTTP_OPTION_DISABLE_FEATURE, &off, sizeof off);
    setReceiveTimeout(request_, deadline_);
    if (!WinHttpSendRequest(request_, WINHTTP_NO_ADDITIONAL_HEADERS, 0, WINHTTP_NO_REQUEST_DATA, 0, 0, 0))
      return fail(err);
    // Set again after sending, so waiting for the response gets only what is left of the deadline.
    setReceiveTimeout(request_, deadline_);
    if (!WinHttpReceiveResponse(request_, nullptr)) return fail(err);
    // A call can succeed just after the deadline has passed. That case is still reported as a
    // timeout.
    if (expired(deadline_)) return timeout(err);
    DWORD code = 0, size = sizeof code;
    if (!WinHttpQueryHeaders(request_, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                             WINHTTP_HEADER_NAME_BY_INDEX, &code, &size, WINHTTP_NO_HEADER_INDEX))
      return fail(err);
    status = static_cast<int>(code);
    location = narrow(queryHeader(request_, WINHTTP_QUERY_LOCATION));
    std::wstring length = queryHeader(request_, WINHTTP_QUERY_CONTENT_LENGTH);
    if (!length.empty()) {
      // Keeping the announced length lets read notice a body that ends short.
      expected_ = std::wcstoull(length.c_str(), nullptr, 10);
      hasLength_ = true;
    }
    return true;
  }

  // Returns the bytes read, 0 at the end of the body, or -1 with err filled.
  long read(char* buf, size_t n, HttpError& err) override {
    if (expired(deadline_)) {
      timeout(err);
      return -1;
    }
    setReceiveTimeout(request_, deadline_);
    DWORD got = 0;
    // WinHttpReadData takes a DWORD count, so a request is capped at 0x10000000 bytes. Without the
    // cap, a larger n would wrap in the cast.
    DWORD want = n > 0x10000000 ? 0x10000000 : static_cast<DWORD>(n);
    if (!WinHttpReadData(request_, buf, want, &got)) {
      fail(err);
      return -1;
    }
    if (got == 0) {
      // Some WinHTTP versions end a body quietly when the server closes early.
      if (hasLength_ && received_ != expected_) {
        // The detail gives bytes received over bytes announced, for example "1000/4096".
        err = {HttpFailure::Cut, std::to_string(received_) + "/" + std::to_string(expected_)};
        return -1;
      }
      return 0;
    }
    received_ += got;
    return static_cast<long>(got);
  }

 private:
  static std::string proxyHostPort(std::string p) {
    size_t scheme = p.find("://");
    if (scheme != std::string::npos) p.erase(0, scheme + 3);
    while (!p.empty() && p.back() == '/') p.pop_back();
    return p;
  }
  static bool fail(HttpError& err) {
    err = lastError();
    return false;
  }
  static bool timeout(HttpError& err) {
    err = {HttpFailure::Timeout, "WinHTTP"};
    return false;
  }

  Deadline deadline_;
  HINTERNET session_ = nullptr, connect_ = nullptr, request_ = nullptr;
  bool hasLength_ = false;
  // expected_ means something only when hasLength_ is set. received_ counts every byte returned by
  // read so far.
  unsigned long long expected_ = 0, received_ = 0;
};

}  // namespace

// Returns null, with err filled, when any step of start fails. Otherwise the caller owns the open
// request, and destroying it closes all three handles.
std::unique_ptr<HttpResponse> httpOpen(const std::string& url, const std::string& proxy, Deadline deadline,
                                       HttpError& err) {
  auto r = std::make_unique<WinHttpResponse>(deadline);
  if (!r->start(url, proxy, err)) return nullptr;
  return r;
}

}  // namespace platform
