/*
 * Checks that the tree linked into the executable holds the expected files and release-stamped
 * service workers, then starts a private server on a port the system picks and fetches pages over
 * loopback, checking status codes and text each answer must or must not contain. Every check goes
 * through one Run, which prints a pass or fail line and counts failures; that count becomes the
 * exit code. The embedded checks come first because they need no server, and a failure to listen
 * ends the run early with 1.
 */
#include "selftest/self_test.h"

#include <string>
#include <vector>

#include "base/release.h"
#include "selftest/http_get.h"
#include "server/content_source.h"
#include "server/http_server.h"
#include "server/pack.h"

namespace {

// Paths that must each exist in the embedded tree as a file, not a folder; one line is printed per
// entry.
const char* const kFiles[] = {
    "index.html", "tala/index.html", "vemo/index.html", "tala/yukle.html", "vemo/yukle.html",
    "vemo/nobet.html", "vemo/sorumluluk.html", "vemo/dersprogrami.html", "vemo/ekders.html", "vemo/xlsx.js",
    "ortak/yerel.json", "tala/xlsx.js", "tala/sw.js", "vemo/sw.js", "tala/nasil-calisir.js",
    "vemo/nasil-calisir.js", "tala/arayuz.js", "vemo/arayuz.js", "tala/olcme-kutuphanesi.js",
    "vemo/olcme-kutuphanesi.js", "tala/olcme-kitaplar.json.gz", "vemo/olcme-kitaplar.json.gz",
};

// Old release strings the home page must no longer show; the last two keep "1.9.22" from matching.
const char* const kRetired[] = {
    "1.0.20", "1.0.19", "1.0.18", "1.0.17", "1.9.21", "1.0.16", "1.9.12", "1.0.15", "1.9.11", "1.0.14", "1.0.13",
    "1.12.3", "1.12.4", "1.12.5", "1.12.7", "1.0.23", "1.0.22", "1.0.21", "1.12.1", "1.12.2", "1.12.0", "1.9.2:",
    "1.9.2 ",
};

// Collects results: each check prints one line led by one of two marker strings, and failures
// counts the false ones.
struct Run {
  std::FILE* out;
  int failures = 0;
  void check(bool ok, const std::string& label) {
    std::fprintf(out, "%s %s\n", ok ? "\xE2\x9C\x93" : "\xE2\x9C\x97", label.c_str());
    if (!ok) ++failures;
  }
};

bool has(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

// True only when every part occurs somewhere in s, in any order; an empty list gives true.
bool hasAll(const std::string& s, std::initializer_list<const char*> parts) {
  for (const char* p : parts)
    if (!has(s, p)) return false;
  return true;
}

// Reads a file from the embedded tree and sets ok to whether it was found; a missing file yields
// an empty string.
std::string builtIn(const char* name, bool& ok) {
  auto f = gomuluAgac().read(name);
  ok = f.has_value();
  return f ? std::string(f->data) : std::string();
}

}  // namespace

int kendiniDene(std::FILE* out) {
  Run run{out};
  const std::string tala = release::tala, vemo = release::vemo;
  const Tree& tree = gomuluAgac();
  // A damaged pack reads as an empty tree: said plainly as a failed check of its own; an intact one
  // adds no line to the fixed list.
  if (embeddedPackDamaged()) run.check(false, "gömülü paket bozuk");
  for (const char* f : kFiles) {
    TreeStat st = tree.stat(f);
    run.check(st.exists && !st.dir, std::string("gömülü ") + f);
  }
  bool ok = false;
  std::string sw = builtIn("tala/sw.js", ok);
  // The worker must carry a cache name built from app and release, so with a tala release of 2.0
  // the text must contain tala-2.0-nasil.
  run.check(ok && has(sw, "tala-" + tala + "-nasil"), "gömülü tala sw önbellek " + tala);
  sw = builtIn("vemo/sw.js", ok);
  run.check(ok && has(sw, "vemo-" + vemo + "-nasil"), "gömülü vemo sw önbellek " + vemo);

  // Port 0 lets the system choose a free port, which is read back below through port().
  auto server = HttpServer::listen(0);
  if (!server) {
    run.check(false, "dinleme");
    std::fflush(out);
    return 1;
  }
  server->start(yeniMux(), nullptr);
  const std::string host = "127.0.0.1";
  const int port = server->port();
  auto get = [&](const std::string& path) { return httpGet(host, port, path); };
  auto st = [](const GetResult& r) { return std::to_string(r.status); };

  GetResult ping = get("/__ok_ping");
  // The ping body must equal the prefix joined to the pack release exactly, not merely contain it.
  run.check(ping.status == 200 && ping.body == std::string("lavora-") + release::paket, "ping " + ping.body);

  GetResult talaPage = get("/tala/");
  run.check(talaPage.status == 200 && hasAll(talaPage.body, {"olcme-kutuphanesi.js"}) && has(talaPage.body, "v" + tala),
            "/tala/ " + st(talaPage) + " (" + tala + ")");
  GetResult gz = get("/tala/olcme-kitaplar.json.gz");
  // Only a body longer than 1000 bytes passes, so an empty or tiny answer counts as a failure.
  run.check(gz.status == 200 && gz.body.size() > 1000, "/tala/olcme-kitaplar.json.gz " + st(gz));
  run.check(talaPage.status == 200 && hasAll(talaPage.body, {"#fff4ec", "pd-tema-kilit", "arayuz.js", "Bilgilerimi sıf"}),
            "/tala/ yeni tasarım + sıfırla");
  GetResult arayuz = get("/tala/arayuz.js");
  run.check(arayuz.status == 200 &&
                hasAll(arayuz.body, {"Merhaba, bugün ne hazırlayalım?", "pd-tema-gizle", "#fff4ec"}),
            "/tala/arayuz.js selamlama");

  GetResult vemoPage = get("/vemo/");
  run.check(vemoPage.status == 200 && has(vemoPage.body, vemo) && has(vemoPage.body, "olcme-kutuphanesi.js"),
            "/vemo/ " + st(vemoPage) + " (" + vemo + ")");
  gz = get("/vemo/olcme-kitaplar.json.gz");
  run.check(gz.status == 200 && gz.body.size() > 1000, "/vemo/olcme-kitaplar.json.gz " + st(gz));
  run.check(vemoPage.status == 200 && hasAll(vemoPage.body, {"#fff4ec", "pd-tema-kilit", "arayuz.js"}),
            "/vemo/ yeni tasarım");

  GetResult cleaner = get("/tala/sw.js");
  run.check(cleaner.status == 200 && has(cleaner.body, "caches.delete"), "sw temizleyici");

  GetResult home = get("/");
  // The home page must name every current release and must contain none of the retired strings
  // checked in the loop below; any one failed condition fails the single home check.
  bool homeOk = home.status == 200 && has(home.body, tala) && has(home.body, vemo) && has(home.body, release::tirsa) &&
                has(home.body, release::paket) && has(home.body, "Tirsa Zurevazı") && !has(home.body, "e-Okul Tirsa");
  for (const char* old : kRetired)
    if (has(home.body, old)) homeOk = false;
  run.check(homeOk, "/ seçim sayfası " + st(home));

  for (const char* app : {"vemo", "tala"}) {
    std::string path = std::string("/") + app + "/yukle.html";
    GetResult r = get(path);
    run.check(r.status == 200 && hasAll(r.body, {"Perdix – Yükleniyor", "index.html"}), path + " " + st(r));
  }

  // A target that climbs out of the app folder with .. must get any status other than 200.
  GetResult escape = get("/tala/../yok-boyle-bir-dosya.txt");
  run.check(escape.status != 200, "yol kaçışı yok");

  std::fprintf(out, "kaynak: %s\n", kaynakAdi().c_str());
  if (run.failures == 0) {
    std::fprintf(out, "TAMAM\n");
  } else {
    std::fprintf(out, "HATA: %d\n", run.failures);
  }
  std::fflush(out);
  // Returning destroys the server, whose destructor closes the listener and connections and joins
  // the serving thread.
  return run.failures == 0 ? 0 : 1;
}
