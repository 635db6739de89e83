// The Windows side of the window: the six browser candidates, the profile's lock file, and the
// command line a started browser reads back.
#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "launcher/browser.h"
#include "platform/platform.h"
#include "tests/cpp/test_dir.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Each case builds fake installs under three temporary roots, fed through the lookup lambda
// instead of the real environment. Edge in any root beats Chrome. Edge prefers ProgramFiles(x86)
// over ProgramFiles, Chrome the reverse.
TEST(FindBrowserWindows, EdgeBeforeChromeInTheirOwnFolderOrders) {
  const char* edge = "Microsoft/Edge/Application/msedge.exe";
  const char* chrome = "Google/Chrome/Application/chrome.exe";
  struct File {
    const char* base;  // x86, pf or local: ProgramFiles(x86), ProgramFiles, LOCALAPPDATA
    const char* rest;
    bool folder;
  };
  struct Case {
    const char* name;
    std::vector<File> files;
    const char* wantBase;  // "" for none
    const char* wantRest;
  } cases[] = {
      {"nothing installed", {}, "", ""},
      {"Edge under both program folders", {{"pf", edge, false}, {"x86", edge, false}}, "x86", edge},
      {"Edge for this user only", {{"local", edge, false}}, "local", edge},
      {"Chrome only under LOCALAPPDATA", {{"local", chrome, false}}, "local", chrome},
      {"Chrome under both program folders", {{"x86", chrome, false}, {"pf", chrome, false}}, "pf", chrome},
      {"Edge of this user beats Chrome of the machine", {{"pf", chrome, false}, {"local", edge, false}}, "local", edge},
      {"a folder named msedge.exe is skipped", {{"x86", edge, true}, {"pf", edge, false}}, "pf", edge},
      {"folders named like both browsers", {{"x86", edge, true}, {"local", chrome, true}}, "", ""},
  };
  for (const auto& c : cases) {
    TestDir dir;
    for (const auto& f : c.files) {
      fs::path p = dir.path() / f.base / fs::u8path(f.rest);
      // For a folder case the whole path is created as a directory, so a candidate that exists but
      // is not a file must be passed over.
      fs::create_directories(f.folder ? p : p.parent_path());
      if (!f.folder) std::ofstream(p) << "MZ";
    }
    std::map<std::string, std::string> env = {{"ProgramFiles(x86)", (dir.path() / "x86").u8string()},
                                              {"ProgramFiles", (dir.path() / "pf").u8string()},
                                              {"LOCALAPPDATA", (dir.path() / "local").u8string()}};
    // Checking count before operator[] keeps the lookup from adding empty entries to the map.
    auto lookup = [&](const char* name) { return env.count(name) ? env[name] : std::string(); };
    // An empty wantBase means no browser is found, that is, an empty path; both sides go through
    // lexically_normal so "/" and "\" don't differ.
    fs::path want = *c.wantBase ? dir.path() / c.wantBase / fs::u8path(c.wantRest) : fs::path();
    EXPECT_EQ(findBrowser(lookup).lexically_normal(), want.lexically_normal()) << c.name;
  }
  // An unset or empty variable gives no candidate (never a path relative to the current folder).
  std::map<std::string, std::string> onlyLocal = {{"ProgramFiles", ""}, {"LOCALAPPDATA", "C:\\L"}};
  // ProgramFiles is empty and ProgramFiles(x86) unset, so only LOCALAPPDATA yields candidates:
  // Edge first, then Chrome.
  auto cands = platform::browserCandidates(
      [&](const char* name) { return onlyLocal.count(name) ? onlyLocal[name] : std::string(); });
  ASSERT_EQ(cands.size(), 2u);
  EXPECT_EQ(cands[0], fs::path(L"C:\\L\\Microsoft\\Edge\\Application\\msedge.exe"));
  EXPECT_EQ(cands[1], fs::path(L"C:\\L\\Google\\Chrome\\Application\\chrome.exe"));
}

TEST(ProfileInUseWindows, TheLockFileHeldWithoutSharing) {
  TestDir dir;
  const fs::path lock = dir.path() / "lockfile";
  EXPECT_FALSE(edgeRunning(dir.path())) << "no lock file";

  // Share mode 0 holds the lock file so that no other open of it can succeed while the handle
  // stays open.
  HANDLE h = CreateFileW(lock.wstring().c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  EXPECT_TRUE(edgeRunning(dir.path())) << "held by a running browser";
  // A second call gives the same answer, so the check itself doesn't release or take over the
  // lock.
  EXPECT_TRUE(edgeRunning(dir.path())) << "and still held after the test";
  CloseHandle(h);

  // The file still exists after the handle closes, so edgeRunning must go by whether the file is
  // held, not by whether it exists.
  EXPECT_FALSE(edgeRunning(dir.path())) << "left behind by a browser that has ended";
  EXPECT_TRUE(fs::exists(lock)) << "the test neither removes nor replaces it";
}

namespace {
fs::path besideTests(const wchar_t* name) {
  wchar_t self[MAX_PATH];
  // With a null module, GetModuleFileNameW gives the running test program's path, and n is its
  // length in characters.
  DWORD n = GetModuleFileNameW(nullptr, self, MAX_PATH);
  return fs::path(std::wstring(self, n)).parent_path() / name;
}

std::string waitForLine(const fs::path& p) {
  // Polls up to 500 times at 20 ms, about 10 s. On timeout it returns an empty string, so the
  // comparison fails with a readable difference instead of hanging.
  for (int i = 0; i < 500; ++i) {
    std::ifstream in(p, std::ios::binary);
    std::string line;
    if (std::getline(in, line)) return line;
    std::this_thread::sleep_for(20ms);
  }
  return {};
}
}  // namespace

TEST(StartProcessWindows, EachArgumentArrivesWhole) {
  // A profile under a user name with a space and Turkish letters, as on a school's computer.
  TestDir dir;
  const fs::path profile = dir.path() / fs::u8path(u8"Ayşe Öğretmen") / "Profil";
  fs::create_directories(profile);
  std::ofstream(profile / "kapat") << "";  // the test browser ends as soon as it has started
  // The arguments cover an empty one, a space, an embedded quote, trailing backslashes and a UNC
  // path, each of which needs care when written into a Windows command line.
  const std::vector<std::string> args = {
      "--app=http://127.0.0.1:47421/tala/yukle.html", "--user-data-dir=" + profile.u8string(), "", "iki kelime",
      "tırnak\"içinde", "sonu\\", "sonu \\\\", "\\\\sunucu\\pay\\",
  };
  std::string err;
  ASSERT_TRUE(platform::startProcess(besideTests(L"msedge.exe"), args, err)) << err;
  std::string want = "[";
  for (size_t i = 0; i < args.size(); ++i) {
    std::string a;
    for (char c : args[i]) {
      if (c == '"' || c == '\\') a += '\\';
      a += c;
    }
    want += (i ? ",\"" : "\"") + a + "\"";
  }
  want += "]";
  EXPECT_EQ(waitForLine(profile / "argumanlar.txt"), want);
}

TEST(StartProcessWindows, FailuresCarryTheSystemsText) {
  TestDir dir;
  const fs::path notAProgram = dir.path() / "msedge.exe";
  std::ofstream(notAProgram) << "bir program değil";
  // Checks both a file that doesn't exist and a file that exists but is no program.
  for (const fs::path& p : {dir.path() / "yok.exe", notAProgram}) {
    std::string err;
    EXPECT_FALSE(platform::startProcess(p, {"--app=x"}, err)) << p;
    EXPECT_FALSE(err.empty()) << p;
    // The message must not contain "hata ", so that a system text is required rather than a bare
    // error number.
    EXPECT_EQ(err.find("hata "), std::string::npos) << "a text, not a bare number: " << err;
  }
}
