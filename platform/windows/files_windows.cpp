// Windows side of platform/files.h.
#include "platform/files.h"

#include <windows.h>

#include <string>

namespace platform {

// Starts at MAX_PATH characters and doubles the buffer while the name fills it completely, which
// means it was cut short. A failed call, or six full tries, gives an empty path.
std::filesystem::path executablePath() {
  std::wstring buf(MAX_PATH, L'\0');
  for (int tries = 0; tries < 6; ++tries) {
    DWORD n = GetModuleFileNameW(nullptr, buf.data(), static_cast<DWORD>(buf.size()));
    if (n == 0) return {};
    if (n < buf.size()) return std::filesystem::path(buf.substr(0, n));
    buf.resize(buf.size() * 2);
  }
  return {};
}

std::FILE* createFile(const std::filesystem::path& p, int) { return _wfopen(p.c_str(), L"wb"); }

}  // namespace platform
