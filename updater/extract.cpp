/*
 * Extracts a ZIP package into a folder by running the shared directory and entry readers over one
 * open file. Archive supplies bounds-checked positional reads, which ac wraps as the ReadAt
 * callback; each entry's name becomes path parts, its data offset is found, and its bytes are
 * streamed through a Sink into a new file.
 */
#include "updater/extract.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "platform/files.h"
#include "updater/entry_name.h"
#include "updater/zip_directory.h"
#include "updater/zip_entry.h"

namespace fs = std::filesystem;

namespace {

class Archive {
 public:
  explicit Archive(const fs::path& p) : in_(p, std::ios::binary) {
    if (!in_) return;
    in_.seekg(0, std::ios::end);
    auto end = in_.tellg();
    if (end < 0) return;
    size_ = static_cast<uint64_t>(end);
    ok_ = true;
  }
  bool ok() const { return ok_; }
  uint64_t size() const { return size_; }
  bool readAt(uint64_t offset, size_t n, std::string& out) {
    // Written as a subtraction so offset + n cannot wrap; a read past the end fails before the
    // stream is touched.
    if (offset > size_ || n > size_ - offset) return false;
    out.resize(n);
    // A short earlier read leaves eof or fail set, which would make this seek and read do nothing.
    in_.clear();
    in_.seekg(static_cast<std::streamoff>(offset));
    in_.read(out.data(), static_cast<std::streamsize>(n));
    return static_cast<size_t>(in_.gcount()) == n;
  }

 private:
  std::ifstream in_;
  uint64_t size_ = 0;
  bool ok_ = false;
};

std::string systemText(int code) { return std::generic_category().message(code); }

}  // namespace

std::string ac(const fs::path& zip, const fs::path& target) {
  Archive a(zip);
  if (!a.ok()) return zip.u8string() + " açılamadı";
  ReadAt read = [&a](uint64_t off, size_t n, std::string& out) { return a.readAt(off, n, out); };
  std::vector<ZipEntry> entries;
  std::string err;
  if (!readZipDirectory(a.size(), read, entries, err)) return err;
  for (const auto& e : entries) {
    auto parts = entryParts(e.name);
    // A name whose parts are all empty or "." can only be a folder; as a file it would have no
    // file name under the target.
    if (!parts || e.isSymlink() || (parts->empty() && !e.isDir())) return "geçersiz yol: " + e.name;
    fs::path to = target;
    for (const auto& p : *parts) to /= fs::u8path(p);
    std::error_code ec;
    if (e.isDir()) {
      fs::create_directories(to, ec);
      continue;
    }
    // Errors here are not checked; a missing folder makes the file creation below fail.
    fs::create_directories(to.parent_path(), ec);
    uint64_t offset = 0;
    // The offset is found before the file is created, so a bad local header leaves no empty file
    // behind.
    if (!zipDataOffset(e, a.size(), read, offset, err)) return err;
    std::FILE* f = platform::createFile(to, 0666);
    if (!f) return to.u8string() + " oluşturulamadı: " + systemText(errno);
    Sink write = [&](const char* data, size_t n, std::string& werr) {
      if (std::fwrite(data, 1, n, f) == n) return true;
      werr = to.u8string() + " yazılamadı: " + systemText(errno);
      return false;
    };
    bool ok = zipEntryData(e, offset, read, write, err);
    // The file is closed on both paths; a close failure is reported only when the data went
    // through, otherwise the earlier read or write error is kept.
    if (std::fclose(f) != 0 && ok) return to.u8string() + " yazılamadı: " + systemText(errno);
    if (!ok) return err;
  }
  return "";
}
