// `getir`: opens a manifest or package address for reading, over HTTP(S) or from a local file.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

class Akis {
 public:
  virtual ~Akis() = default;
  // Count of bytes read, 0 at the end, or -1 with err filled.
  virtual long oku(char* buf, size_t n, std::string& err) = 0;
};

// "http://" and "https://" (lower case) are fetched with a GET whose time-out covers the whole
// exchange, body included, redirects followed and status 200 required ("HTTP %d" otherwise);
// "file://" and everything else name a local file. nullptr with err filled on failure.
std::unique_ptr<Akis> getir(const std::string& adres, std::string& err);

// 120 seconds. LAVORA_TEST_FETCH_TIMEOUT_MS shortens it for the tests of stalling servers.
std::chrono::milliseconds fetchTimeout();

// A local file as a stream; nullptr with err filled when it cannot be opened.
std::unique_ptr<Akis> openLocal(const std::filesystem::path& p, std::string& err);
