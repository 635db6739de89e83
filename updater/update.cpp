/*
 * Runs the update command. It reads the manifest address from settings, fetches and parses the
 * manifest, and compares its version with the installed one. It then downloads the package into
 * the data folder while hashing it. Only after the digest matches does it extract the package into
 * a staging folder and swap the package's two folders into place. Cleanup objects remove the
 * download and the staging folder on every return path, and guncelle turns the outcome into one
 * printed report and an exit code.
 */
#include "updater/update.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>

#include "base/data_dir.h"
#include "base/installed_version.h"
#include "base/version.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/sha256.h"
#include "updater/addresses.h"
#include "updater/config.h"
#include "updater/digest.h"
#include "updater/extract.h"
#include "updater/fetch.h"
#include "updater/manifest.h"
#include "updater/swap.h"
#include "updater/url.h"

namespace fs = std::filesystem;

namespace {

// Removes a transient file or folder when the command ends, whatever the outcome.
class Cleanup {
 public:
  // Copies are deleted so that no copy can remove the same path a second time; errors from
  // remove_all are swallowed because a destructor has nowhere to report them.
  explicit Cleanup(fs::path p) : p_(std::move(p)) {}
  ~Cleanup() {
    std::error_code ec;
    fs::remove_all(p_, ec);
  }
  Cleanup(const Cleanup&) = delete;
  Cleanup& operator=(const Cleanup&) = delete;

 private:
  fs::path p_;
};

// Reads at most `limit` bytes; false when reading failed before the end or the limit.
bool readUpTo(Akis& in, size_t limit, std::string& out) {
  char buf[65536];
  std::string err;
  while (out.size() < limit) {
    // Asks for no more than what remains under the limit, so out never grows past it. E.g. limit
    // 100000 with 70000 already read asks for min(65536, 30000) = 30000 bytes.
    long n = in.oku(buf, std::min(sizeof buf, limit - out.size()), err);
    if (n < 0) return false;
    if (n == 0) break;
    out.append(buf, static_cast<size_t>(n));
  }
  return true;
}

// Copies the stream into the file and the digest at once; false on any fault.
bool download(Akis& in, const fs::path& file, std::string& digest) {
  std::FILE* f = platform::createFile(file, 0666);
  if (!f) return false;
  platform::Sha256 sha;
  char buf[65536];
  std::string err;
  bool ok = true;
  while (true) {
    long n = in.oku(buf, sizeof buf, err);
    if (n < 0) {
      ok = false;
      break;
    }
    if (n == 0) break;
    // The file and the digest get the same bytes in one pass, so the package is never read back
    // for checking.
    sha.update(buf, static_cast<size_t>(n));
    if (std::fwrite(buf, 1, static_cast<size_t>(n), f) != static_cast<size_t>(n)) {
      ok = false;
      break;
    }
  }
  // A failing fclose counts as a fault, since buffered bytes may only reach the disk at close.
  if (std::fclose(f) != 0) ok = false;
  // The digest is filled even on failure; the caller's && in run keeps it from being compared
  // then.
  digest = sha.hex();
  return ok;
}

int run(std::string& report) {
  const std::string address = ayarOku();
  // An address equal to adres::yerTutucu means no update address was configured.
  if (address == adres::yerTutucu) {
    report = "Güncelleme adresi ayarlanmamış (config.json → manifest_url).";
    return 1;
  }
  std::string err;
  std::optional<Bildirim> b;
  {
    auto in = getir(address, err);
    if (!in) {
      report = "Güncelleme bilgisi alınamadı: " + err;
      return 1;
    }
    std::string text;
    // No more than kManifestLimit bytes of the manifest are ever read.
    readUpTo(*in, kManifestLimit, text);
    b = bildirimCoz(text);
  }
  if (!b) {
    report = "Güncelleme bilgisi geçersiz.";
    return 1;
  }
  const std::string installed = kuruluSurum();
  // Exit code 2 means the manifest's version is not newer than the installed one.
  if (!yeniMi(b->Surum, installed)) {
    report = "Perdix Lavora güncel (" + installed + ").";
    return 2;
  }

  const fs::path data = dataDir();
  const fs::path zip = data / "indirilen.zip";
  const fs::path staging = data / ".yeni";
  // coz resolves the package reference against the manifest address, so a relative reference lands
  // beside the manifest.
  auto package = getir(coz(address, b->Paket), err);
  if (!package) {
    report = "Paket indirilemedi: " + err;
    return 1;
  }
  // Declared before the file is written, so the downloaded zip is removed on every later return,
  // success included.
  Cleanup dropZip(zip);
  std::string digest;
  bool verified = download(*package, zip, digest) && ozetEsit(digest, b->SHA256);
  package.reset();
  if (!verified) {
    report = "Paket doğrulanamadı (SHA256 uyuşmuyor); hiçbir şey değiştirilmedi.";
    return 1;
  }

  std::error_code ec;
  // A staging folder left over from an earlier run is removed first; dropStaging removes the new
  // one on exit.
  fs::remove_all(staging, ec);
  Cleanup dropStaging(staging);
  std::string failure = ac(zip, staging);
  if (!failure.empty()) {
    report = "Paket açılamadı: " + failure;
    return 1;
  }
  // This entry page is checked before any installed folder is touched, so a package without it
  // changes nothing.
  if (!fs::is_regular_file(staging / "www" / "tala" / "index.html", ec)) {
    report = "Pakette www/tala/index.html yok; hiçbir şey değiştirilmedi.";
    return 1;
  }
  // The two swaps are separate steps: when the second one fails, the function returns 1 with the
  // www swap already done.
  failure = degistir(staging / "www", data / "www");
  if (!failure.empty()) {
    report = "Uygulama dosyaları değiştirilemedi: " + failure;
    return 1;
  }
  failure = degistir(staging / "Tirsa", tirsaDir());
  if (!failure.empty()) {
    report = "Tirsa klasörü değiştirilemedi: " + failure;
    return 1;
  }
  // surum.txt is written only after both swaps have succeeded.
  if (std::FILE* f = platform::createFile(data / "surum.txt", 0644)) {
    std::fwrite(b->Surum.data(), 1, b->Surum.size(), f);
    std::fclose(f);
  }
  report = "Güncellendi: " + b->Surum +
           ". Verileriniz korundu. Tirsa için chrome://extensions sayfasında ↻ (yeniden yükle) düğmesine basın.";
  return 0;
}

}  // namespace

int guncelle(bool boxes) {
  std::string report;
  int code;
  try {
    code = run(report);
  } catch (const std::exception& e) {
    // Names the file system cannot take, memory: a failure like any other, never a crash.
    report = std::string("Güncelleme başarısız: ") + e.what();
    code = 1;
  }
  // The report goes to stdout and is flushed before any message box opens, so the line is out even
  // while the box waits.
  std::fwrite(report.data(), 1, report.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
  if (boxes) platform::msgBox(report);
  return code;
}
