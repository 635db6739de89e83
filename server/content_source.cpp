/*
 * Picks the tree to serve: the on-disk www folder when the installed version is newer than this
 * build's pack release and both app index pages exist, else the embedded tree.
 */
#include "server/content_source.h"

#include "base/data_dir.h"
#include "base/installed_version.h"
#include "base/release.h"
#include "base/version.h"

namespace fs = std::filesystem;

fs::path diskWWW() {
  fs::path www = dataDir() / "www";
  if (!yeniMi(kuruluSurum(), release::paket)) return {};
  std::error_code ec;
  if (!fs::exists(www / "tala" / "index.html", ec) || !fs::exists(www / "vemo" / "index.html", ec)) return {};
  return www;
}

const Tree& gomuluAgac() {
  static const PackTree tree(embeddedPack());
  return tree;
}

std::shared_ptr<const Tree> kaynak() {
  fs::path www = diskWWW();
  // The embedded tree is a function-local static, so the shared pointer gets a deleter that does
  // nothing.
  if (www.empty()) return std::shared_ptr<const Tree>(&gomuluAgac(), [](const Tree*) {});
  return std::make_shared<DiskTree>(www);
}

std::string kaynakAdi() {
  fs::path www = diskWWW();
  return www.empty() ? std::string("gömülü") : www.u8string();
}
