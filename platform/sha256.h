// SHA-256 through the system's crypto library: OpenSSL on POSIX systems, BCrypt on Windows.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace platform {

class Sha256 {
 public:
  Sha256();
  ~Sha256();
  Sha256(const Sha256&) = delete;
  Sha256& operator=(const Sha256&) = delete;
  void update(const void* data, size_t n);
  // The digest as 64 lower-case hexadecimal digits; the object is spent afterwards.
  std::string hex();

 private:
  struct State;
  std::unique_ptr<State> s_;
};

}  // namespace platform
