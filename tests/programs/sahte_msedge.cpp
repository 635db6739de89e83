// Stands in for Edge in the window tests under Wine. Appends its arguments, as one JSON array per
// start, to "argumanlar.txt" in its --user-data-dir folder (beside itself without one). Like the
// real browser it then holds the profile's "lockfile" open without sharing; a start that finds
// the lock taken has handed its window to the running one and ends. The running one ends when a
// file named "kapat" appears in the profile (the user closing the window), leaving the lock file
// behind as a browser does.
#include <windows.h>
#include <shellapi.h>

#include <string>

namespace {

std::string utf8(const std::wstring& w) {
  if (w.empty()) return {};
  int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0, nullptr, nullptr);
  std::string s(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), s.data(), n, nullptr, nullptr);
  return s;
}

std::string json(const std::string& s) {
  std::string out = "\"";
  for (unsigned char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      char buf[8];
      wsprintfA(buf, "\\u%04x", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

void append(const std::wstring& file, const std::string& line) {
  HANDLE h = CreateFileW(file.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return;
  DWORD n = 0;
  WriteFile(h, line.data(), static_cast<DWORD>(line.size()), &n, nullptr);
  CloseHandle(h);
}

}  // namespace

int main() {
  int argc = 0;
  LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  if (!argv) return 1;
  std::wstring profile;
  std::string line = "[";
  const std::wstring key = L"--user-data-dir=";
  for (int i = 1; i < argc; ++i) {
    std::wstring a = argv[i];
    if (a.compare(0, key.size(), key) == 0) profile = a.substr(key.size());
    line += (i > 1 ? "," : "") + json(utf8(a));
  }
  line += "]\n";

  std::wstring folder = profile;
  if (folder.empty()) {
    wchar_t self[MAX_PATH];
    DWORD n = GetModuleFileNameW(nullptr, self, MAX_PATH);
    folder.assign(self, n);
    folder.resize(folder.find_last_of(L'\\'));
  }
  CreateDirectoryW(folder.c_str(), nullptr);
  append(folder + L"\\argumanlar.txt", line);
  if (profile.empty()) return 0;

  HANDLE lock = CreateFileW((profile + L"\\lockfile").c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (lock == INVALID_HANDLE_VALUE) return 0;  // a browser already runs on this profile
  const std::wstring stop = profile + L"\\kapat";
  // Never outlives a test run by much, whatever happens to the test.
  for (int i = 0; i < 6000 && GetFileAttributesW(stop.c_str()) == INVALID_FILE_ATTRIBUTES; ++i) Sleep(20);
  CloseHandle(lock);
  DeleteFileW(stop.c_str());
  return 0;
}
