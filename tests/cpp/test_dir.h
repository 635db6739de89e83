// A temporary folder removed at the end of a test.
#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>

class TestDir {
 public:
  TestDir() {
    // The counter together with the clock stamp keeps names distinct, even for folders made in the
    // same clock tick.
    static std::atomic<int> n{0};
    auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    path_ = std::filesystem::temp_directory_path() /
            ("lavora-test-" + std::to_string(stamp) + "-" + std::to_string(n++));
    std::filesystem::create_directories(path_);
  }
  ~TestDir() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};
