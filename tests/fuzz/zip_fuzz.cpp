// libFuzzer target: the ZIP central directory reader, the entry data path and the entry-name check
// on arbitrary bytes. Crashes, sanitizer reports and broken invariants (a name part that could
// leave the target folder, output beyond the declared size) are failures.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/paths.h"
#include "updater/entry_name.h"
#include "updater/zip_directory.h"
#include "updater/zip_entry.h"

namespace {

void checkName(const std::string& name) {
  auto parts = entryParts(name);
  if (!parts) return;
  for (const auto& p : *parts) {
    if (p.empty() || p == "." || p.find("..") != std::string::npos || p.find_first_of(std::string("/\\:\0", 4)) != std::string::npos ||
        reservedDeviceName(p))
      std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string zip(reinterpret_cast<const char*>(data), size);
  checkName(zip);
  ReadAt read = [&zip](uint64_t off, size_t n, std::string& out) {
    if (off > zip.size() || n > zip.size() - off) return false;
    out.assign(zip, static_cast<size_t>(off), n);
    return true;
  };
  std::vector<ZipEntry> entries;
  std::string err;
  if (!readZipDirectory(zip.size(), read, entries, err)) return 0;
  for (const auto& e : entries) {
    checkName(e.name);
    uint64_t offset = 0;
    if (!zipDataOffset(e, zip.size(), read, offset, err)) continue;
    if (offset > zip.size() || e.compressedSize > zip.size() - offset) std::abort();
    uint64_t total = 0;
    zipEntryData(e, offset, read, [&](const char*, size_t n, std::string&) {
      total += n;
      if (total > e.size) std::abort();
      return true;
    }, err);
  }
  return 0;
}
