// The body of an answer as pieces sent in order: bytes in memory (made by the handler, or kept
// alive by an owner; no owner for bytes inside the executable) and spans of files on disk, which
// are read only while the answer is sent, a chunk at a time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct BodyPiece {
  std::string text;
  std::string_view view;
  std::shared_ptr<const void> owned;
  bool isText = false;
  std::filesystem::path file;  // not empty: a span of this file
  uint64_t offset = 0;
  uint64_t length = 0;

  bool onDisk() const { return !file.empty(); }
  std::string_view bytes() const { return isText ? std::string_view(text) : view; }
  uint64_t size() const { return onDisk() ? length : bytes().size(); }
};

class Body {
 public:
  void clear() { pieces_.clear(); }
  void addText(std::string t);
  void addView(std::string_view v, std::shared_ptr<const void> owned = nullptr);
  void addFile(const std::filesystem::path& file, uint64_t offset, uint64_t length);
  uint64_t size() const;
  const std::vector<BodyPiece>& pieces() const { return pieces_; }
  // The bytes of a body held wholly in memory; empty when any piece is on disk.
  std::string_view memory() const;

 private:
  std::vector<BodyPiece> pieces_;
};

// Reads the bytes of one file span from `at` on into buf, keeping the file open in `in` between
// calls on the same span. Returns the count read: less than asked for only when the file ended
// early or could not be read.
size_t readSpan(const BodyPiece& piece, uint64_t at, char* buf, size_t n, std::ifstream& in);
