// The Linux side of the window: browsers on PATH, the profile's SingletonLock, and what a started
// browser inherits from the launcher.
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "launcher/browser.h"
#include "platform/platform.h"
#include "tests/cpp/test_dir.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

void makeFile(const fs::path& p, bool executable) {
  fs::create_directories(p.parent_path());
  std::ofstream(p) << "#!/bin/sh\n";
  chmod(p.c_str(), executable ? 0755 : 0644);
}

std::string hostName() {
  char host[256] = {0};
  gethostname(host, sizeof host - 1);
  return host;
}

// A process id that belonged to a process that has ended.
pid_t deadPid() {
  pid_t pid = fork();
  if (pid == 0) _exit(0);
  waitpid(pid, nullptr, 0);
  return pid;
}

std::string waitForFile(const fs::path& p) {
  for (int i = 0; i < 250 && !fs::exists(p); ++i) std::this_thread::sleep_for(20ms);
  std::this_thread::sleep_for(50ms);  // the writer may still be finishing its line
  std::ifstream in(p);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(FindBrowserOnPath, EdgeFirstThenChromeThenChromiumSkippingWhatCannotRun) {
  struct File {
    const char* path;  // relative to the test folder; folders a and b are on PATH in that order
    enum { Exec, Plain, Folder } kind;
  };
  struct Case {
    const char* name;
    std::vector<File> files;
    const char* want;  // relative path, or "" for none
  } cases[] = {
      {"nothing installed", {}, ""},
      {"the name's order beats the folder's", {{"a/chromium", File::Exec}, {"b/google-chrome", File::Exec}}, "b/google-chrome"},
      {"Edge before Chrome", {{"a/google-chrome", File::Exec}, {"b/microsoft-edge-stable", File::Exec}},
       "b/microsoft-edge-stable"},
      {"the same name in both folders", {{"a/chromium", File::Exec}, {"b/chromium", File::Exec}}, "a/chromium"},
      {"a folder is skipped", {{"a/microsoft-edge", File::Folder}, {"b/microsoft-edge", File::Exec}}, "b/microsoft-edge"},
      {"a file that is not executable is skipped", {{"a/google-chrome", File::Plain}, {"b/chromium-browser", File::Exec}},
       "b/chromium-browser"},
      {"chromium before chromium-browser", {{"a/chromium-browser", File::Exec}, {"b/chromium", File::Exec}}, "b/chromium"},
      {"google-chrome-stable after google-chrome", {{"a/google-chrome-stable", File::Exec}, {"b/google-chrome", File::Exec}},
       "b/google-chrome"},
      {"other names are not browsers", {{"a/firefox", File::Exec}, {"b/msedge", File::Exec}}, ""},
  };
  for (const auto& c : cases) {
    TestDir dir;
    for (const auto& f : c.files) {
      fs::path p = dir.path() / f.path;
      if (f.kind == File::Folder)
        fs::create_directories(p);
      else
        makeFile(p, f.kind == File::Exec);
    }
    std::map<std::string, std::string> env = {
        {"PATH", (dir.path() / "a").string() + "::" + (dir.path() / "b").string()}};
    auto lookup = [&](const char* name) { return env.count(name) ? env[name] : std::string(); };
    fs::path want = *c.want ? dir.path() / c.want : fs::path();
    EXPECT_EQ(findBrowser(lookup), want) << c.name;
  }
  // Without PATH there is nothing to look in.
  EXPECT_TRUE(platform::browserCandidates([](const char*) { return std::string(); }).empty());
}

TEST(ProfileInUse, ALiveChromiumOfThisHostHoldsTheSingletonLock) {
  const std::string host = hostName();
  const std::string self = std::to_string(getpid());
  struct Case {
    const char* name;
    std::string target;  // of the SingletonLock link; empty: no link at all
    bool inUse;
  } cases[] = {
      {"no lock", "", false},
      {"this host, a live process", host + "-" + self, true},
      {"this host, an ended process (left behind by a crash)", host + "-" + std::to_string(deadPid()), false},
      {"another host", "nicht-" + host + "-" + self, false},
      {"no process id", host + "-", false},
      {"not host-pid at all", "bozuk", false},
  };
  for (const auto& c : cases) {
    TestDir dir;
    if (!c.target.empty()) ASSERT_EQ(symlink(c.target.c_str(), (dir.path() / "SingletonLock").c_str()), 0);
    EXPECT_EQ(edgeRunning(dir.path()), c.inUse) << c.name;
  }
  // A plain file of that name is not Chromium's lock.
  TestDir dir;
  std::ofstream(dir.path() / "SingletonLock") << host << "-" << self;
  EXPECT_FALSE(edgeRunning(dir.path()));
}

TEST(StartProcess, TheBrowserInheritsNoSocketOrFileOrOutputAndDefaultSignals) {
  TestDir dir;
  // What the launcher has open when it starts the window: the log, the listener. Opened here
  // without close-on-exec, as the log file and the server's sockets are.
  int fd = open((dir.path() / "baslatici.log").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  ASSERT_GE(fd, 3);
  auto oldPipe = signal(SIGPIPE, SIG_IGN);
  auto oldChld = signal(SIGCHLD, SIG_IGN);
  fs::path out = dir.path() / "out";
  // Its standard streams are read first: inside the braces they are the result file.
  const std::string script = "s=$(readlink /proc/$$/fd/0 /proc/$$/fd/1 /proc/$$/fd/2 | tr '\\n' ' '); { test -e /proc/$$/fd/" +
                             std::to_string(fd) +
                             " && echo acik || echo kapali; grep SigIgn /proc/$$/status; echo \"$s\"; } > '" +
                             out.string() + ".tmp' && mv '" + out.string() + ".tmp' '" + out.string() + "'";
  std::string err;
  bool started = platform::startProcess("/bin/sh", {"-c", script}, err);
  signal(SIGPIPE, oldPipe);
  signal(SIGCHLD, oldChld);
  close(fd);
  ASSERT_TRUE(started) << err;
  std::string got = waitForFile(out);
  ASSERT_EQ(got.substr(0, 7), "kapali\n") << got;
  unsigned long long ignored = std::stoull(got.substr(got.find(':') + 1), nullptr, 16);
  EXPECT_EQ(ignored & (1ull << (SIGPIPE - 1)), 0u) << got;
  EXPECT_EQ(ignored & (1ull << (SIGCHLD - 1)), 0u) << got;
  EXPECT_NE(got.find("/dev/null /dev/null /dev/null"), std::string::npos) << got;
}

TEST(StartProcess, FailuresCarryTheSystemsText) {
  TestDir dir;
  fs::path garbage = dir.path() / "bozuk-tarayici";
  { std::ofstream(garbage) << "\x7f" "ELF? no"; }
  chmod(garbage.c_str(), 0755);
  struct Case {
    fs::path program;
    const char* text;
  } cases[] = {{dir.path() / "yok", "No such file or directory"}, {garbage, "Exec format error"}};
  for (const auto& c : cases) {
    std::string err;
    EXPECT_FALSE(platform::startProcess(c.program, {"--app=x"}, err)) << c.program;
    EXPECT_EQ(err, c.text) << c.program;
  }
}
