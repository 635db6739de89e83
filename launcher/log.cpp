/*
 * Formats stamped log lines and appends them to a file opened once per run, deleting an oversized
 * file first.
 */
#include "launcher/log.h"

#include <cstdio>

#include "platform/platform.h"

// Strictly larger: a file of exactly kLogLimit bytes is kept.
bool logTooLarge(std::uintmax_t size) { return size > kLogLimit; }

std::string logLine(int pid, const std::tm& t, const std::string& message) {
  char head[64];
  // tm_year counts from 1900 and tm_mon from 0, hence the corrections.
  std::snprintf(head, sizeof head, "[%d] %04d/%02d/%02d %02d:%02d:%02d ", pid, t.tm_year + 1900, t.tm_mon + 1,
                t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
  return head + message + "\n";
}

void Log::open(const std::filesystem::path& file) {
  std::error_code ec;
  // A missing file sets ec, so nothing is removed.
  auto size = std::filesystem::file_size(file, ec);
  if (!ec && logTooLarge(size)) std::filesystem::remove(file, ec);
  f_ = platform::openAppend(file);
}

void Log::write(const std::string& message) {
  std::string line = logLine(platform::processId(), platform::localTime(std::time(nullptr)), message);
  std::lock_guard<std::mutex> lock(mu_);
  // One write per line, so lines of several launchers sharing the file never interleave.
  std::FILE* out = f_ ? f_ : stderr;
  std::fwrite(line.data(), 1, line.size(), out);
  std::fflush(out);
}

Log::~Log() {
  if (f_) std::fclose(f_);
}
