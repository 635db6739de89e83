/*
 * Drives Router::handle with hand-built HttpRequest values against two trees: a PackTree over an
 * in-memory index and a DiskTree over a temporary folder. Each fixture gives the router a lambda
 * that returns the tree current at call time, so the tree only has to be set before the first
 * call. Answers are checked by status, headers and body. whole() reassembles bodies whose disk
 * parts are only named until sent.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <tuple>

#include "server/http_date.h"
#include "server/router.h"
#include "test_dir.h"

namespace {

// The whole body, with the spans of files on disk read as the server sends them.
std::string whole(const HttpResponse& r) {
  // Memory pieces are appended as they are. Disk pieces are read from their start for their full
  // length, and the buffer is trimmed to the count readSpan returns, so a short read shows up as a
  // shorter body.
  std::string out;
  for (const auto& p : r.content().pieces()) {
    if (!p.onDisk()) {
      out += p.bytes();
      continue;
    }
    std::ifstream in;
    std::string buf(static_cast<size_t>(p.length), '\0');
    buf.resize(readSpan(p, 0, buf.data(), buf.size(), in));
    out += buf;
  }
  return out;
}

const PackIndex& fixturePack() {
  // A function-local static, so every test shares one index that lives until the program ends.
  static const PackIndex idx = {
      {"index.html", "<!doctype html>ana sayfa"},
      {"tala/index.html", "<!doctype html>tala"},
      {"tala/yukle.html", "<!doctype html>yükleniyor"},
      {"tala/sw.js", "const C='tala-1.12.6-nasil';"},
      {"tala/olcme-kitaplar.json.gz", std::string_view("\x1f\x8b\x08\0gzdata", 10)},
      {"ortak/yerel.json", "{}"},
      {"ortak/tess/worker.min.js", "w"},
      {"ortak/a b.txt", "0123456789"},
      {"ek/bos.txt", ""},
  };
  return idx;
}

struct Routes : ::testing::Test {
  // Declared before router, so the tree exists when router's lambda is built.
  std::shared_ptr<const Tree> tree = std::make_shared<PackTree>(fixturePack());
  Router router{[this] { return tree; }};

  // Builds a request from method, target and headers only, with no socket involved.
  HttpResponse call(const std::string& target, const std::string& method = "GET",
                    std::map<std::string, std::string> headers = {}) {
    HttpRequest r;
    r.method = method;
    r.target = target;
    r.headers = std::move(headers);
    return router.handle(r);
  }
  static std::string body(const HttpResponse& r) { return std::string(r.body()); }
};

TEST_F(Routes, PingAnswersEveryMethodWithoutFileHeaders) {
  for (const char* m : {"GET", "HEAD", "POST"}) {
    auto r = call("/__ok_ping", m);
    EXPECT_EQ(r.status, 200) << m;
    EXPECT_EQ(body(r), "lavora-1.0.24");
    EXPECT_EQ(r.get("Content-Type"), "text/plain; charset=utf-8");
    // Ping answers carry neither the cache nor the nosniff header.
    EXPECT_EQ(r.get("Cache-Control"), "");
    EXPECT_EQ(r.get("X-Content-Type-Options"), "");
  }
  // With a trailing slash it is no longer the ping, so it becomes an ordinary 404 that carries the
  // file handler's headers.
  auto r = call("/__ok_ping/");
  EXPECT_EQ(r.status, 404);
  EXPECT_EQ(r.get("Cache-Control"), "no-store");
  EXPECT_EQ(r.get("X-Content-Type-Options"), "nosniff");
  EXPECT_EQ(body(r), "404 page not found\n");
}

TEST_F(Routes, CleanerServiceWorkerForEveryPathEndingInSwJs) {
  // Any path ending in "/sw.js" gets the 206-byte kCleanerServiceWorker, even where no such file
  // exists.
  for (const char* p : {"/tala/sw.js", "/vemo/sw.js", "/sw.js", "/nothing/sw.js"}) {
    auto r = call(p);
    EXPECT_EQ(r.status, 200) << p;
    EXPECT_EQ(body(r).size(), 206u) << p;
    EXPECT_EQ(body(r), kCleanerServiceWorker);
    EXPECT_EQ(r.get("Content-Type"), "text/javascript; charset=utf-8");
    EXPECT_EQ(r.get("Cache-Control"), "no-store");
  }
  // The match is case-sensitive, so this path falls through to file lookup and 404s.
  EXPECT_EQ(call("/tala/SW.JS").status, 404);
}

TEST_F(Routes, Redirects) {
  struct C { const char* target; const char* location; };
  // A folder without a slash gains one and keeps its query. index.html drops to its folder, and a
  // file with a trailing slash loses it. Dot segments and doubled slashes, even percent-encoded
  // ones, are cleaned before redirecting, and a full URL contributes only its path.
  const C cases[] = {
      {"/tala", "/tala/"},
      {"/tala?a=1", "/tala/?a=1"},
      {"/tala/index.html", "/tala/"},
      {"/index.html", "/"},
      {"/tala/yukle.html/", "/tala/yukle.html"},
      {"/tala/../../etc/passwd", "/etc/passwd"},
      {"/%2e%2e/%2E%2E/x", "/x"},
      {"/tala/./yukle.html", "/tala/yukle.html"},
      {"//tala//", "/tala/"},
      {"/ortak/a%20b.txt/", "/ortak/a%20b.txt"},
      {"http://127.0.0.1:47421/tala", "/tala/"},
  };
  for (const auto& c : cases) {
    auto r = call(c.target);
    EXPECT_EQ(r.status, 301) << c.target;
    EXPECT_EQ(r.get("Location"), c.location) << c.target;
  }
  // Only the file handler's answers carry its headers.
  EXPECT_EQ(call("/tala").get("Cache-Control"), "no-store");
  // Status is not checked here; only the absence of the file handler's Cache-Control is.
  EXPECT_EQ(call("/a/../tala").get("Cache-Control"), "");
}

TEST_F(Routes, FilesFoldersAndListings) {
  auto home = call("/");
  EXPECT_EQ(home.status, 200);
  EXPECT_EQ(body(home), "<!doctype html>ana sayfa");
  EXPECT_EQ(home.get("Content-Type"), "text/html; charset=utf-8");
  EXPECT_EQ(home.get("Last-Modified"), "");  // embedded files carry no time

  EXPECT_EQ(body(call("/tala/")), "<!doctype html>tala");
  EXPECT_EQ(body(call("/tala/yukle.html")), "<!doctype html>yükleniyor");
  // The stored worker is never delivered, whatever the path's case.
  EXPECT_EQ(call("/tala/sw.js").body().find("tala-1.12.6"), std::string_view::npos);

  auto gz = call("/tala/olcme-kitaplar.json.gz");
  EXPECT_EQ(gz.status, 200);
  EXPECT_EQ(gz.body().size(), 10u);
  // The stored gzip bytes are sent as a plain file, with no Content-Encoding, so the client
  // receives them still compressed.
  EXPECT_EQ(gz.get("Content-Encoding"), "");
  EXPECT_EQ(gz.get("Content-Type"), "application/x-gzip");

  auto list = call("/ortak/");
  EXPECT_EQ(list.status, 200);
  // In this case entries come in name order, folders carry a trailing slash, and links are
  // percent-encoded while the visible text is not.
  EXPECT_EQ(body(list),
            "<!doctype html>\n<meta name=\"viewport\" content=\"width=device-width\">\n<pre>\n"
            "<a href=\"a%20b.txt\">a b.txt</a>\n<a href=\"tess/\">tess/</a>\n<a href=\"yerel.json\">yerel.json</a>\n"
            "</pre>\n");
  EXPECT_EQ(list.get("Cache-Control"), "no-store");

  // A decoded NUL fails the name check and gives 404, not 400; treating a file as a folder also
  // gives 404.
  for (const char* p : {"/yok", "/tala/yok.js", "/%00", "/tala/%00x", "/ortak/tess/worker.min.js/x"}) {
    auto r = call(p);
    EXPECT_EQ(r.status, 404) << p;
    EXPECT_EQ(r.get("X-Content-Type-Options"), "nosniff") << p;
  }
}

TEST_F(Routes, MalformedTargetsAre400) {
  // The raw target must start with "/", or be a full URL, so an encoded slash does not count;
  // broken escapes also give 400.
  for (const char* t : {"", "tala", "%2F", "/%zz", "/a%"}) EXPECT_EQ(call(t).status, 400) << t;
}

TEST_F(Routes, ByteRanges) {
  // Both ends are inclusive, so 2-4 is 3 bytes of the 10.
  auto r = call("/ortak/a%20b.txt", "GET", {{"range", "bytes=2-4"}});
  EXPECT_EQ(r.status, 206);
  EXPECT_EQ(body(r), "234");
  EXPECT_EQ(r.get("Content-Range"), "bytes 2-4/10");
  // A suffix range takes the last 3 bytes, 7 through 9.
  r = call("/ortak/a%20b.txt", "GET", {{"range", "bytes=-3"}});
  EXPECT_EQ(body(r), "789");
  r = call("/ortak/a%20b.txt", "GET", {{"range", "bytes=20-"}});
  EXPECT_EQ(r.status, 416);
  EXPECT_EQ(r.get("Content-Range"), "bytes */10");
  // Two ranges give a multipart body; each part has its own Content-Range, the file's type, and a
  // trailing CRLF.
  r = call("/ortak/a%20b.txt", "GET", {{"range", "bytes=0-0,8-"}});
  EXPECT_EQ(r.status, 206);
  std::string mp = whole(r);
  EXPECT_NE(r.get("Content-Type").find("multipart/byteranges; boundary="), std::string::npos);
  EXPECT_NE(mp.find("Content-Range: bytes 0-0/10\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n0\r\n"),
            std::string::npos);
  EXPECT_NE(mp.find("Content-Range: bytes 8-9/10\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n89\r\n"),
            std::string::npos);
  // Ranges that select nothing: never a 206 with an end before its start.
  for (auto [target, range, size] : {std::tuple{"/ortak/a%20b.txt", "bytes=-0", "10"},
                                     std::tuple{"/ek/bos.txt", "bytes=0-", "0"},
                                     std::tuple{"/ek/bos.txt", "bytes=-1", "0"},
                                     std::tuple{"/ek/bos.txt", "bytes=-0", "0"}}) {
    r = call(target, "GET", {{"range", range}});
    EXPECT_EQ(r.status, 416) << target << " " << range;
    EXPECT_EQ(r.get("Content-Range"), std::string("bytes */") + size) << target << " " << range;
  }
  // An If-Range date cannot match a file without a time: the whole file.
  r = call("/ortak/a%20b.txt", "GET", {{"range", "bytes=0-1"}, {"if-range", httpDate(0)}});
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(body(r), "0123456789");
}

struct DiskRoutes : ::testing::Test {
  // dir is declared first, so the folder exists before SetUp and is removed after the router is
  // gone.
  TestDir dir;
  std::shared_ptr<const Tree> tree;
  Router router{[this] { return tree; }};

  void SetUp() override {
    namespace fs = std::filesystem;
    fs::create_directories(dir.path() / "tala");
    std::ofstream(dir.path() / "tala" / "index.html", std::ios::binary) << "disk tala";
    std::ofstream(dir.path() / "tala" / "veri.txt", std::ios::binary) << "abcdef";
    // On POSIX this is an ordinary file, but the disk name rules still refuse it.
    std::ofstream(dir.path() / "CON", std::ios::binary) << "device name";
    fs::create_directories(dir.path() / "bos");
    tree = std::make_shared<DiskTree>(dir.path());
  }
  HttpResponse call(const std::string& target, std::map<std::string, std::string> headers = {}) {
    HttpRequest r;
    r.method = "GET";
    r.target = target;
    r.headers = std::move(headers);
    return router.handle(r);
  }
};

TEST_F(DiskRoutes, TimesConditionalsAndNameChecks) {
  auto r = call("/tala/veri.txt");
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(whole(r), "abcdef");
  std::string lm = r.get("Last-Modified");
  ASSERT_FALSE(lm.empty());
  // A matching date gives 304. A date 1000 s after the epoch is older than the file, so the file
  // is sent; as If-Unmodified-Since, the same date fails with 412.
  EXPECT_EQ(call("/tala/veri.txt", {{"if-modified-since", lm}}).status, 304);
  EXPECT_EQ(call("/tala/veri.txt", {{"if-modified-since", httpDate(1000)}}).status, 200);
  EXPECT_EQ(call("/tala/veri.txt", {{"if-unmodified-since", httpDate(1000)}}).status, 412);
  // An If-Range equal to Last-Modified keeps the range.
  auto part = call("/tala/veri.txt", {{"range", "bytes=1-2"}, {"if-range", lm}});
  EXPECT_EQ(part.status, 206);
  EXPECT_EQ(whole(part), "bc");
  EXPECT_EQ(whole(call("/tala/")), "disk tala");
  // An empty folder lists as an empty pre block.
  EXPECT_NE(call("/bos/").body().find("<pre>\n</pre>"), std::string_view::npos);
  // Encoded backslashes, a drive prefix and a trailing NUL are all refused by name with 404.
  for (const char* p : {"/CON", "/con.txt", "/tala%5C..%5C..%5Cx", "/C:/x", "/tala/veri.txt%00"})
    EXPECT_EQ(call(p).status, 404) << p;
}

// Files on disk are named in the answer and read only as it is sent: an answer of a large file
// holds no bytes of it, and a range names only its own span.
TEST_F(DiskRoutes, FilesAreSpansReadWhenSent) {
  namespace fs = std::filesystem;
  // 1048576 zero bytes plus 3 letters make 1048579 bytes.
  std::ofstream(dir.path() / "tala" / "veri.bin", std::ios::binary) << std::string(1 << 20, '\0') << "son";
  auto r = call("/tala/veri.bin");
  // One disk piece spans the whole file; none of its bytes are loaded into the answer.
  ASSERT_EQ(r.content().pieces().size(), 1u);
  const auto& p = r.content().pieces()[0];
  EXPECT_TRUE(p.onDisk());
  EXPECT_EQ(p.length, (1u << 20) + 3);
  EXPECT_EQ(r.get("Content-Type"), "application/octet-stream");
  auto tail = call("/tala/veri.bin", {{"range", "bytes=-3"}});
  EXPECT_EQ(tail.status, 206);
  // The suffix range names only its 3 bytes.
  EXPECT_EQ(tail.content().size(), 3u);
  EXPECT_EQ(whole(tail), "son");
  // On a 6-byte file, "-2" resolves to 4-5.
  auto two = call("/tala/veri.txt", {{"range", "bytes=0-0,-2"}});
  std::string mp = whole(two);
  EXPECT_NE(mp.find("Content-Range: bytes 0-0/6\r\nContent-Type: text/plain; charset=utf-8\r\n\r\na\r\n"), std::string::npos);
  EXPECT_NE(mp.find("Content-Range: bytes 4-5/6\r\nContent-Type: text/plain; charset=utf-8\r\n\r\nef\r\n"), std::string::npos);
  // The reported size counts both the part headers held in memory and the spans on disk.
  EXPECT_EQ(two.content().size(), mp.size());
}

}  // namespace
