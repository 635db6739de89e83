// Windows side of the operating-system layer.
#include "platform/platform.h"

#include <winsock2.h>
#include <windows.h>
#include <shellapi.h>
#include <fcntl.h>
#include <io.h>
#include <cstdio>
#include <sys/stat.h>

namespace platform {

// Converts UTF-8 to UTF-16 in two calls, one to measure and one to write. narrow below is the
// reverse. Both return early on empty input, where a zero length would fail.
static std::wstring wide(const std::string& s) {
  if (s.empty()) return {};
  int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
  std::wstring w(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), w.data(), n);
  return w;
}

static std::string narrow(const std::wstring& w) {
  if (w.empty()) return {};
  int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0, nullptr, nullptr);
  std::string s(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), s.data(), n, nullptr, nullptr);
  return s;
}

void prepareProcess() {
  // Lines end in a bare line feed for whoever reads our redirected output.
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

void hideConsole() {
  HWND w = GetConsoleWindow();
  if (w) ShowWindow(w, SW_HIDE);
}

// argc and argv are ignored. The wide command line is split instead, so characters outside the
// ANSI code page survive. Element 0, the program itself, is skipped.
std::vector<std::string> arguments(int, char**) {
  std::vector<std::string> out;
  int n = 0;
  LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &n);
  if (!argv) return out;
  for (int i = 1; i < n; ++i) out.push_back(narrow(argv[i]));
  LocalFree(argv);
  return out;
}

// With no buffer, the first call returns the size including the terminator, or 0 when the variable
// is unset. The second call returns the length without the terminator, and the resize drops it.
std::string env(const char* name) {
  std::wstring w = wide(name);
  DWORD n = GetEnvironmentVariableW(w.c_str(), nullptr, 0);
  if (n == 0) return {};
  std::wstring v(n, L'\0');
  DWORD got = GetEnvironmentVariableW(w.c_str(), v.data(), n);
  v.resize(got);
  return narrow(v);
}

// A UTF-8 string passed straight to fs::path would be read in the ANSI code page. Converting to
// wide first keeps non-ASCII folder names intact.
static fs::path utf8Path(const std::string& s) { return fs::path(wide(s)); }

// If LOCALAPPDATA is unset, the temporary folder is used. If even that fails, a fixed Windows
// folder is used.
fs::path dataBase() {
  std::string v = env("LOCALAPPDATA");
  if (!v.empty()) return utf8Path(v);
  std::error_code ec;
  fs::path t = fs::temp_directory_path(ec);
  return ec ? fs::path(L"C:\\Windows\\Temp") : t;
}

int processId() { return static_cast<int>(GetCurrentProcessId()); }

std::tm localTime(std::time_t t) {
  std::tm out{};
  localtime_s(&out, &t);
  return out;
}

void msgBox(const std::string& text) {
  MessageBoxW(nullptr, wide(text).c_str(), L"Perdix", MB_OK | MB_ICONERROR);
}

// Quotes one argument by the rules CommandLineToArgvW reads back.
static std::wstring quoteArg(const std::wstring& a) {
  // An argument with no blank or quote passes unchanged. An empty one becomes "".
  if (!a.empty() && a.find_first_of(L" \t\n\v\"") == std::wstring::npos) return a;
  std::wstring out = L"\"";
  size_t slashes = 0;  // backslashes just copied; they are doubled before a quote or the end
  for (wchar_t c : a) {
    if (c == L'"') out.append(slashes + 1, L'\\');
    slashes = c == L'\\' ? slashes + 1 : 0;
    out.push_back(c);
  }
  out.append(slashes, L'\\');
  out.push_back(L'"');
  return out;
}

static std::string lastErrorText(DWORD code) {
  LPWSTR buf = nullptr;
  DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                           nullptr, code, 0, reinterpret_cast<LPWSTR>(&buf), 0, nullptr);
  // Without a system text, the message falls back to a fixed word followed by the code.
  std::wstring w = n ? std::wstring(buf, n) : L"hata " + std::to_wstring(code);
  if (buf) LocalFree(buf);
  while (!w.empty() && (w.back() == L'\n' || w.back() == L'\r' || w.back() == L' ' || w.back() == L'.')) w.pop_back();
  return narrow(w);
}

bool startProcess(const fs::path& program, const std::vector<std::string>& args, std::string& err) {
  std::wstring cmd = quoteArg(program.wstring());
  for (const auto& a : args) cmd += L" " + quoteArg(wide(a));
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  // The program is named by its full path, never looked up on the search path, and inherits no handles.
  if (!CreateProcessW(program.wstring().c_str(), cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si,
                      &pi)) {
    err = lastErrorText(GetLastError());
    return false;
  }
  // Both handles are closed at once. The child keeps running, but the launcher neither waits for
  // it nor learns its exit code.
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  return true;
}

void openDefaultBrowser(const std::string& url) {
  // rundll32 from the system folder: looked up by name, a copy planted in the current folder or
  // beside the launcher (a downloads folder, say) would run instead.
  wchar_t sys[MAX_PATH];
  UINT n = GetSystemDirectoryW(sys, MAX_PATH);
  // n of MAX_PATH or more means the folder did not fit. Nothing is started then.
  if (n == 0 || n >= MAX_PATH) return;
  std::string err;
  startProcess(fs::path(std::wstring(sys, n)) / L"rundll32.exe", {"url.dll,FileProtocolHandler", url}, err);
}

// Edge paths come first, then Chrome. An entry is skipped when its variable is unset. The paths
// are not checked for existence here.
std::vector<fs::path> browserCandidates(const std::function<std::string(const char*)>& lookup) {
  struct C { const char* var; const wchar_t* rest; };
  static const C table[] = {
      {"ProgramFiles(x86)", L"Microsoft\\Edge\\Application\\msedge.exe"},
      {"ProgramFiles", L"Microsoft\\Edge\\Application\\msedge.exe"},
      {"LOCALAPPDATA", L"Microsoft\\Edge\\Application\\msedge.exe"},
      {"ProgramFiles", L"Google\\Chrome\\Application\\chrome.exe"},
      {"ProgramFiles(x86)", L"Google\\Chrome\\Application\\chrome.exe"},
      {"LOCALAPPDATA", L"Google\\Chrome\\Application\\chrome.exe"},
  };
  std::vector<fs::path> out;
  for (const auto& c : table) {
    std::string base = lookup(c.var);
    if (!base.empty()) out.push_back(utf8Path(base) / c.rest);
  }
  return out;
}

// Only checks that something exists and is not a folder. Whether it can run is not checked.
bool runnableFile(const fs::path& p) {
  DWORD a = GetFileAttributesW(p.wstring().c_str());
  return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

// No lock file means not in use. Opening with no sharing fails while another process holds it, and
// any failure to open is taken as in use.
bool profileInUse(const fs::path& profile) {
  fs::path lock = profile / L"lockfile";
  if (GetFileAttributesW(lock.wstring().c_str()) == INVALID_FILE_ATTRIBUTES) return false;
  // The running browser holds the lock file open without sharing.
  HANDLE h = CreateFileW(lock.wstring().c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return true;
  CloseHandle(h);
  return false;
}

static HANDLE instanceMutex = nullptr;  // held until the process ends

// The mutex lives in the session's Local namespace. Its handle is never closed, so it lasts until
// the process ends. A later process gets the existing mutex with ERROR_ALREADY_EXISTS. A failure
// to create it still counts as first.
bool firstInstance() {
  instanceMutex = CreateMutexW(nullptr, FALSE, L"Local\\Perdix.Lavora.Baslatici");
  return GetLastError() != ERROR_ALREADY_EXISTS;
}

std::FILE* openAppend(const fs::path& p) { return _wfopen(p.c_str(), L"ab"); }

void prepareListener(std::uintptr_t socket) {
  BOOL one = TRUE;
  // SO_EXCLUSIVEADDRUSE keeps other sockets from binding the same port while this one listens.
  setsockopt(static_cast<SOCKET>(socket), SOL_SOCKET, SO_EXCLUSIVEADDRUSE, reinterpret_cast<const char*>(&one),
             sizeof one);
}

std::optional<std::time_t> modificationTime(const fs::path& p) {
  struct _stat64 st {};
  // _wstat64 takes wide names and gives a 64-bit modification time.
  if (_wstat64(p.wstring().c_str(), &st) != 0) return std::nullopt;
  return static_cast<std::time_t>(st.st_mtime);
}

}  // namespace platform
