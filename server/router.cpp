/*
 * Maps one request to one response. handle rejects or canonicalises the target, answers "OPTIONS
 * *" and the ping route, and passes every other path to files. files looks the name up in the tree
 * that the source returns for this request. Files go through serveContent, which applies date
 * preconditions and then builds a single-range or multipart 206. A folder serves its index.html,
 * or an HTML listing when it has none. Every response from files carries no-store and nosniff.
 */
#include "server/router.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <fstream>

#include "base/paths.h"
#include "base/release.h"
#include "server/content_source.h"
#include "server/http_date.h"
#include "server/mime.h"
#include "server/ranges.h"

// On install the worker skips waiting; on activate it deletes every cache of its origin and then
// claims the open clients.
const char* const kCleanerServiceWorker =
    "self.addEventListener('install',e=>self.skipWaiting());\n"
    "self.addEventListener('activate',e=>{e.waitUntil(caches.keys().then(ks=>Promise.all(ks.map(k=>caches.delete(k)))"
    ").then(()=>self.clients.claim()));});\n";

// tolower is given an unsigned char because a negative char value would be undefined behaviour.
static std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Header names compare case-insensitively; the first match has its value replaced and keeps its
// original spelling. Otherwise the header is appended.
void HttpResponse::set(const std::string& name, const std::string& value) {
  for (auto& h : headers)
    if (lower(h.first) == lower(name)) {
      h.second = value;
      return;
    }
  headers.emplace_back(name, value);
}

// An absent header and one with an empty value both give "".
std::string HttpResponse::get(const std::string& name) const {
  for (const auto& h : headers)
    if (lower(h.first) == lower(name)) return h.second;
  return {};
}

static bool endsWith(std::string_view s, std::string_view t) {
  return s.size() >= t.size() && s.substr(s.size() - t.size()) == t;
}

// Replaces any earlier body and Content-Type; headers set before, such as Last-Modified, stay.
static void errorText(HttpResponse& r, int status, const char* text) {
  r.status = status;
  r.set("Content-Type", "text/plain; charset=utf-8");
  r.set("X-Content-Type-Options", "nosniff");
  r.setText(std::string(text) + "\n");
}

// The path is percent-encoded while the query is appended as received. A body is added only when
// asked for.
static void redirect(HttpResponse& r, const std::string& path, const std::string& query, bool withBody) {
  std::string loc = percentEncodePath(path);
  if (!query.empty()) loc += "?" + query;
  r.status = 301;
  r.set("Location", loc);
  if (withBody) {
    r.set("Content-Type", "text/html; charset=utf-8");
    r.setText("<a href=\"" + htmlEscape(loc) + "\">Moved Permanently</a>.\n\n");
  }
}

// Splits the request target into its decoded path and raw query. Absolute-form targets
// ("http://host/path") are accepted as HTTP/1.1 requires.
static bool splitTarget(const std::string& target, std::string& path, std::string& query) {
  std::string t = target;
  if (t.empty()) return false;
  // Any target that is neither origin-form nor http(s) absolute-form is refused, which handle
  // answers with 400.
  if (t[0] != '/') {
    std::string l = lower(t.substr(0, 8));
    size_t skip = l.rfind("http://", 0) == 0 ? 7 : l.rfind("https://", 0) == 0 ? 8 : 0;
    if (!skip) return false;
    size_t slash = t.find_first_of("/?", skip);
    t = slash == std::string::npos ? "/" : (t[slash] == '?' ? "/" + t.substr(slash) : t.substr(slash));
  }
  // The query is cut off before decoding, so an encoded "%3F" stays part of the path.
  size_t q = t.find('?');
  if (q != std::string::npos) {
    query = t.substr(q + 1);
    t.resize(q);
  }
  // A target whose percent-decoding fails ends as 400.
  auto decoded = percentDecode(t);
  if (!decoded) return false;
  path = *decoded;
  return true;
}

HttpResponse Router::handle(const HttpRequest& req) const {
  HttpResponse r;
  std::string path, query;
  // "OPTIONS *" gets an empty 200 without looking at the tree.
  if (req.target == "*" && req.method == "OPTIONS") {
    r.set("Content-Length", "0");
    return r;
  }
  if (!splitTarget(req.target, path, query)) {
    errorText(r, 400, "400 Bad Request");
    return r;
  }
  // Paths with "." or ".." segments or repeated slashes are sent to their clean form first, so no
  // request can climb out of the tree.
  std::string clean = canonicalRequestPath(path);
  // The raw query is carried over; only GET and HEAD redirects get an HTML body.
  if (clean != path) {
    redirect(r, clean, query, req.method == "GET" || req.method == "HEAD");
    return r;
  }
  // The body starts with "lavora-", the prefix a pinging launcher looks for.
  if (path == "/__ok_ping") {
    r.set("Content-Type", "text/plain; charset=utf-8");
    r.setText(std::string("lavora-") + release::paket);
    return r;
  }
  return files(req, path, query);
}

namespace {

// The counter makes two boundaries taken within one clock tick differ. The result is 16 hex digits
// of the mixed value followed by 8 hex digits of the counter's low 32 bits.
std::string boundary() {
  static std::atomic<unsigned long long> n{0};
  unsigned long long v = static_cast<unsigned long long>(
      std::chrono::steady_clock::now().time_since_epoch().count()) ^ (++n * 0x9E3779B97F4A7C15ULL);
  char buf[40];
  std::snprintf(buf, sizeof buf, "%016llx%08llx", v, n.load() & 0xffffffffULL);
  return buf;
}

// Preconditions of the request against a resource without entity tags.
enum class Pre { Go, NotModified, Failed };

// With no entity tags, If-Match passes only with "*", and it overrides If-Unmodified-Since.
// If-None-Match "*" gives 304 for GET or HEAD and 412 otherwise, and it overrides
// If-Modified-Since. Date headers count only when the resource has a time and the date parses.
// With modified 1000, If-Modified-Since 1000 gives NotModified and 999 gives Go.
Pre preconditions(const HttpRequest& req, std::optional<std::time_t> modified) {
  std::string ifMatch = req.header("if-match");
  if (!ifMatch.empty()) {
    if (ifMatch.find('*') == std::string::npos) return Pre::Failed;
  } else if (modified) {
    std::string ius = req.header("if-unmodified-since");
    if (!ius.empty()) {
      auto t = parseHttpDate(ius);
      if (t && *modified > *t) return Pre::Failed;
    }
  }
  std::string inm = req.header("if-none-match");
  bool getOrHead = req.method == "GET" || req.method == "HEAD";
  if (!inm.empty()) {
    if (inm.find('*') != std::string::npos) return getOrHead ? Pre::NotModified : Pre::Failed;
  } else if (getOrHead && modified) {
    std::string ims = req.header("if-modified-since");
    if (!ims.empty()) {
      auto t = parseHttpDate(ims);
      if (t && *modified <= *t) return Pre::NotModified;
    }
  }
  return Pre::Go;
}

// The type by the name's extension; a file on disk of an unknown extension is sniffed from its
// first bytes only.
std::string typeOf(const std::string& name, const TreeFile& file) {
  // An in-memory file is typed from its whole data.
  if (!file.onDisk()) return contentType(name, file.data);
  if (auto t = typeByExtension(name)) return *t;
  BodyPiece head;
  head.file = file.path;
  head.length = file.size;
  // Only the first kSniffLength bytes are read; the count readSpan returns sizes the view, so a
  // shorter file is sniffed from what it has.
  char buf[kSniffLength];
  std::ifstream in;
  return contentType(name, std::string_view(buf, readSpan(head, 0, buf, sizeof buf, in)));
}

void serveContent(const HttpRequest& req, HttpResponse& r, const std::string& name, const TreeFile& file,
                  std::optional<std::time_t> modified) {
  // Set before the preconditions so that the 304 and 412 answers carry it too.
  if (modified) r.set("Last-Modified", httpDate(*modified));
  Pre pre = preconditions(req, modified);
  if (pre == Pre::NotModified) {
    r.status = 304;
    return;
  }
  if (pre == Pre::Failed) {
    r.status = 412;
    r.set("Content-Type", "text/plain; charset=utf-8");
    r.setText("412 Precondition Failed\n");
    return;
  }
  std::string type = typeOf(name, file);
  uint64_t size = file.size;
  // Bytes of the file, from memory or, for a file on disk, read only as they are sent.
  auto add = [&file](Body& body, uint64_t start, uint64_t length) {
    if (file.onDisk()) {
      body.addFile(file.path, start, length);
    } else {
      body.addView(file.data.substr(static_cast<size_t>(start), static_cast<size_t>(length)), file.owned);
    }
  };
  // The whole file is put in first, so every early return below sends it entire with status 200.
  r.content().clear();
  add(r.content(), 0, size);
  r.set("Content-Type", type);
  r.set("Accept-Ranges", "bytes");

  std::string range = req.header("range");
  std::string ifRange = req.header("if-range");
  // An If-Range that does not parse as a date, such as an entity tag, or a resource without a
  // time, drops the range. With modified 1000, If-Range 1000 keeps it.
  if (!range.empty() && !ifRange.empty()) {
    // Without entity tags only a date equal to the file's time keeps the range.
    auto t = parseHttpDate(ifRange);
    if (!t || !modified || *t != *modified) range.clear();
  }
  // Ranges apply to GET and HEAD only; other methods get the whole file.
  if (range.empty() || (req.method != "GET" && req.method != "HEAD")) return;
  std::vector<ByteRange> ranges;
  RangeResult rr = parseRanges(range, size, ranges);
  if (rr != RangeResult::Ok) {
    if (rr == RangeResult::NoOverlap) r.set("Content-Range", "bytes */" + std::to_string(size));
    r.headers.erase(std::remove_if(r.headers.begin(), r.headers.end(),
                                   [](const auto& h) { return lower(h.first) == "accept-ranges"; }),
                    r.headers.end());
    errorText(r, 416, rr == RangeResult::NoOverlap ? "invalid range: failed to overlap" : "invalid range");
    return;
  }
  uint64_t total = 0;
  for (const auto& b : ranges) total += b.length;
  // With size 100, "bytes=0-99,0-99" totals 200 and is answered as a plain 200 with the whole
  // file.
  if (ranges.empty() || total > size) return;  // asking for more than the file: send it whole
  // With size 100, "bytes=0-9" gives Content-Range "bytes 0-9/100" and keeps the file's own
  // Content-Type.
  if (ranges.size() == 1) {
    const auto& b = ranges[0];
    r.status = 206;
    r.set("Content-Range", "bytes " + std::to_string(b.start) + "-" + std::to_string(b.start + b.length - 1) + "/" +
                               std::to_string(size));
    r.content().clear();
    add(r.content(), b.start, b.length);
    return;
  }
  // Each part opens with a boundary line, preceded by CRLF except for the first part, and carries
  // its own Content-Range and type. The closing delimiter ends the body, and the response type
  // becomes multipart/byteranges.
  std::string mark = boundary();
  Body& body = r.content();
  body.clear();
  for (size_t i = 0; i < ranges.size(); ++i) {
    const auto& b = ranges[i];
    body.addText((i ? "\r\n--" : "--") + mark + "\r\nContent-Range: bytes " + std::to_string(b.start) + "-" +
                 std::to_string(b.start + b.length - 1) + "/" + std::to_string(size) + "\r\nContent-Type: " + type +
                 "\r\n\r\n");
    add(body, b.start, b.length);
  }
  body.addText("\r\n--" + mark + "--\r\n");
  r.status = 206;
  r.set("Content-Type", "multipart/byteranges; boundary=" + mark);
}

void listing(const HttpRequest& req, HttpResponse& r, const Tree& tree, const std::string& name,
             std::optional<std::time_t> modified) {
  if (modified) r.set("Last-Modified", httpDate(*modified));
  if (preconditions(req, modified) == Pre::NotModified) {
    r.status = 304;
    return;
  }
  std::string html = "<!doctype html>\n<meta name=\"viewport\" content=\"width=device-width\">\n<pre>\n";
  // Folders get a trailing slash so their relative links resolve inside them.
  for (const auto& e : tree.list(name)) {
    std::string shown = e.name + (e.dir ? "/" : "");
    std::string href = percentEncodePath(shown);
    // A colon in the first segment would read as a URL scheme.
    if (href.find(':') != std::string::npos) href = "./" + href;
    html += "<a href=\"" + htmlEscape(href) + "\">" + htmlEscape(shown) + "</a>\n";
  }
  html += "</pre>\n";
  r.set("Content-Type", "text/html; charset=utf-8");
  r.setText(std::move(html));
}

}  // namespace

HttpResponse Router::files(const HttpRequest& req, const std::string& path, const std::string& query) const {
  HttpResponse r;
  // These two headers are set before any branch, so redirects and 404s from here carry them as
  // well.
  r.set("Cache-Control", "no-store");
  r.set("X-Content-Type-Options", "nosniff");
  // Matched before the tree is consulted, so a "sw.js" at any depth in the tree is never served
  // from it.
  if (endsWith(path, "/sw.js")) {
    r.set("Content-Type", "text/javascript; charset=utf-8");
    r.setView(kCleanerServiceWorker);
    return r;
  }
  // Ten is the length of "index.html": "/a/index.html" redirects to "/a/" and "/index.html" to
  // "/".
  if (endsWith(path, "/index.html")) {
    redirect(r, path.substr(0, path.size() - 10), query, false);
    return r;
  }
  // The source is asked on every request, so a tree swapped in meanwhile serves the next request.
  std::shared_ptr<const Tree> tree = source_();
  // The leading slash is dropped: "/" names the root "" and "/a/b" names "a/b".
  std::string name = path == "/" ? std::string() : cleanPath(path).substr(1);
  TreeStat st = tree->stat(name);
  if (!st.exists) {
    errorText(r, 404, "404 page not found");
    return r;
  }
  bool slash = path.back() == '/';
  // A folder is reached only through a trailing slash. There its index.html is served when it is a
  // readable file, and otherwise the listing is built with the folder's own time.
  if (st.dir) {
    if (!slash) {
      redirect(r, path + "/", query, false);
      return r;
    }
    std::string index = name.empty() ? "index.html" : name + "/index.html";
    TreeStat ist = tree->stat(index);
    if (ist.exists && !ist.dir) {
      if (auto f = tree->read(index)) {
        serveContent(req, r, index, *f, ist.modified);
        return r;
      }
    }
    listing(req, r, *tree, name, st.modified);
    return r;
  }
  // A file named with a trailing slash is redirected to the name without it.
  if (slash) {
    redirect(r, path.substr(0, path.size() - 1), query, false);
    return r;
  }
  // Reading can still fail after stat, for a disk entry that is not a regular file or has gone.
  auto f = tree->read(name);
  if (!f) {
    errorText(r, 404, "404 page not found");
    return r;
  }
  serveContent(req, r, name, *f, st.modified);
  return r;
}

// The tree source calls kaynak anew for each request.
Router yeniMux() { return Router([] { return kaynak(); }); }
