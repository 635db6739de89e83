// The launcher's log "baslatici.log", kept by the normal start only.
#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <string>

// A log larger than this many bytes is deleted before the first line of a run.
constexpr std::uintmax_t kLogLimit = 262144;
bool logTooLarge(std::uintmax_t size);

// "[pid] yyyy/mm/dd hh:mm:ss message\n"
std::string logLine(int pid, const std::tm& when, const std::string& message);

class Log {
 public:
  // Applies the size rule and opens the file for appending; without a file, lines go to stderr.
  void open(const std::filesystem::path& file);
  void write(const std::string& message);
  ~Log();

 private:
  std::mutex mu_;
  std::FILE* f_ = nullptr;
};
