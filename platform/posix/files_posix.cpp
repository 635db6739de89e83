// POSIX side of platform/files.h.
#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <climits>

namespace platform {

std::filesystem::path executablePath() {
  char buf[PATH_MAX];
  // readlink adds no NUL, so the returned length n builds the string; /proc/self/exe is a Linux
  // link.
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return {};
  return std::filesystem::path(std::string(buf, static_cast<size_t>(n)));
}

std::FILE* createFile(const std::filesystem::path& p, int mode) {
  int fd = open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, static_cast<mode_t>(mode));
  if (fd < 0) return nullptr;
  std::FILE* f = fdopen(fd, "wb");
  // When fdopen fails, the descriptor is closed here, as no FILE owns it.
  if (!f) close(fd);
  return f;
}

}  // namespace platform
