// POSIX (Linux) side of the operating-system layer.
#include "platform/platform.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace platform {

void prepareProcess() {
  // A browser that ends while we write to it must not kill the launcher.
  signal(SIGPIPE, SIG_IGN);
  // Children started without waiting are reaped by the system.
  signal(SIGCHLD, SIG_IGN);
}

void hideConsole() {}

std::vector<std::string> arguments(int argc, char** argv) {
  std::vector<std::string> out;
  for (int i = 1; i < argc; ++i) out.emplace_back(argv[i]);
  return out;
}

std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

static bool isDir(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec);
}

fs::path dataBase() {
  std::string v = env("LOCALAPPDATA");
  if (!v.empty()) return fs::path(v);
  // The browser profile holds all user data: it must not live in a folder wiped at reboot.
  v = env("XDG_DATA_HOME");
  if (!v.empty() && isDir(v)) return fs::path(v);
  // A home folder without ~/.local/share gets one, rather than data in a folder wiped at reboot.
  std::string home = env("HOME");
  if (!home.empty() && isDir(home)) {
    fs::path p = fs::path(home) / ".local" / "share";
    std::error_code ec;
    if (!isDir(p)) fs::create_directories(p, ec);
    if (isDir(p)) return p;
  }
  std::error_code ec;
  fs::path t = fs::temp_directory_path(ec);
  return ec ? fs::path("/tmp") : t;
}

int processId() { return static_cast<int>(getpid()); }

std::tm localTime(std::time_t t) {
  std::tm out{};
  localtime_r(&t, &out);
  return out;
}

// Folders of a PATH value; empty entries (the current folder) are skipped.
static std::vector<fs::path> pathDirs(const std::string& path) {
  std::vector<fs::path> out;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find(':', start);
    if (end == std::string::npos) end = path.size();
    if (end > start) out.emplace_back(path.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

static bool onPath(const char* program, std::string& found) {
  for (const auto& dir : pathDirs(env("PATH"))) {
    if (runnableFile(dir / program)) {
      found = (dir / program).string();
      return true;
    }
  }
  return false;
}

static int runAndWait(const std::vector<std::string>& argv) {
  std::vector<char*> a;
  for (auto& s : argv) a.push_back(const_cast<char*>(s.c_str()));
  a.push_back(nullptr);
  // The dialog is waited for, so SIGCHLD must not be ignored while it runs.
  struct sigaction old {}, dfl {};
  dfl.sa_handler = SIG_DFL;
  sigaction(SIGCHLD, &dfl, &old);
  pid_t pid;
  int status = -1;
  if (posix_spawn(&pid, a[0], nullptr, nullptr, a.data(), environ) == 0) {
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  sigaction(SIGCHLD, &old, nullptr);
  return status;
}

void msgBox(const std::string& text) {
  std::string prog;
  if (!env("DISPLAY").empty() || !env("WAYLAND_DISPLAY").empty()) {
    if (onPath("zenity", prog)) {
      if (runAndWait({prog, "--error", "--title=Perdix", "--no-markup", "--text=" + text}) == 0) return;
    } else if (onPath("kdialog", prog)) {
      if (runAndWait({prog, "--title", "Perdix", "--error", text}) == 0) return;
    }
  }
  std::fprintf(stderr, "Perdix: %s\n", text.c_str());
}

bool startProcess(const fs::path& program, const std::vector<std::string>& args, std::string& err) {
  std::vector<std::string> all{program.string()};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> a;
  for (auto& s : all) a.push_back(const_cast<char*>(s.c_str()));
  a.push_back(nullptr);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  // A browser outlives the launcher: had it inherited the listening socket, the port would stay
  // taken with nobody answering, and the next start would serve on another port (another origin,
  // so the user's stored data would seem gone). The log file must not stay open in it either.
  posix_spawn_file_actions_addclosefrom_np(&fa, 3);
  // Its output goes nowhere: a browser writes dozens of lines per start, and whatever the
  // launcher's own standard streams are (the log's file, when it was opened on a free low
  // number) must not collect them.
  posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&fa, 1, 2);
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  // Its own process group, so a signal to the launcher's group does not close the window; and the
  // signal dispositions a program expects, not the launcher's ignored SIGCHLD and SIGPIPE.
  sigset_t def, none;
  sigemptyset(&def);
  sigaddset(&def, SIGCHLD);
  sigaddset(&def, SIGPIPE);
  sigemptyset(&none);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  posix_spawnattr_setpgroup(&attr, 0);
  posix_spawnattr_setsigdefault(&attr, &def);
  posix_spawnattr_setsigmask(&attr, &none);
  pid_t pid;
  int rc = posix_spawn(&pid, a[0], &fa, &attr, a.data(), environ);
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&fa);
  if (rc != 0) {
    err = std::strerror(rc);
    return false;
  }
  return true;
}

void openDefaultBrowser(const std::string& url) {
  std::string prog, err;
  if (onPath("xdg-open", prog)) startProcess(prog, {url}, err);
}

std::vector<fs::path> browserCandidates(const std::function<std::string(const char*)>& lookup) {
  // Edge first, as on Windows; each name is looked for in every folder of PATH before the next.
  std::vector<fs::path> dirs = pathDirs(lookup("PATH")), out;
  for (const char* name : {"microsoft-edge", "microsoft-edge-stable", "google-chrome", "google-chrome-stable",
                           "chromium", "chromium-browser"})
    for (const auto& dir : dirs) out.push_back(dir / name);
  return out;
}

bool runnableFile(const fs::path& p) {
  struct stat st {};
  if (stat(p.c_str(), &st) != 0) return false;
  return S_ISREG(st.st_mode) && access(p.c_str(), X_OK) == 0;
}

bool profileInUse(const fs::path& profile) {
  // Chromium marks a profile in use with the symbolic link SingletonLock -> "host-pid".
  char buf[512];
  ssize_t n = readlink((profile / "SingletonLock").c_str(), buf, sizeof buf - 1);
  if (n <= 0) return false;
  std::string target(buf, static_cast<size_t>(n));
  size_t dash = target.rfind('-');
  if (dash == std::string::npos) return false;
  char host[256] = {0};
  if (gethostname(host, sizeof host - 1) != 0) return false;
  if (target.substr(0, dash) != host) return false;
  long pid = std::strtol(target.c_str() + dash + 1, nullptr, 10);
  if (pid <= 0) return false;
  return kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

bool firstInstance() {
  // A lock that lives exactly as long as the process: flock on a file that stays open.
  std::string dir = env("XDG_RUNTIME_DIR");
  fs::path lockPath = dir.empty() ? dataBase() / "Perdix" / "Lavora" / "baslatici.kilit"
                                  : fs::path(dir) / "perdix-lavora-baslatici.kilit";
  std::error_code ec;
  fs::create_directories(lockPath.parent_path(), ec);
  int fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return true;
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    bool taken = errno == EWOULDBLOCK;
    close(fd);
    return !taken;
  }
  return true;  // fd stays open until the process ends
}

std::FILE* openAppend(const fs::path& p) { return std::fopen(p.c_str(), "ab"); }

void prepareListener(std::uintptr_t socket) {
  int one = 1;
  setsockopt(static_cast<int>(socket), SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
}

std::optional<std::time_t> modificationTime(const fs::path& p) {
  struct stat st {};
  if (stat(p.c_str(), &st) != 0) return std::nullopt;
  return st.st_mtime;
}

}  // namespace platform
