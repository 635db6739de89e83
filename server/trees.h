// The two file trees the server answers from: the one linked into the executable and an
// installed update on disk. Names are slash-separated and relative; "" is the root.
#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/pack.h"

struct TreeStat {
  bool exists = false;
  bool dir = false;
  std::optional<std::time_t> modified;  // only files on disk carry a time
};

// A file of a tree: bytes in memory (a view into the executable), or a file on disk of the size it
// had when it was looked up, read only when its bytes are sent.
struct TreeFile {
  std::shared_ptr<const void> owned;
  std::string_view data;
  std::filesystem::path path;
  uint64_t size = 0;
  bool onDisk() const { return !path.empty(); }
};

struct TreeEntry {
  std::string name;
  bool dir = false;
};

class Tree {
 public:
  virtual ~Tree() = default;
  // A name outside the tree's accepted form names nothing.
  virtual TreeStat stat(std::string_view name) const = 0;
  virtual std::optional<TreeFile> read(std::string_view name) const = 0;
  virtual std::vector<TreeEntry> list(std::string_view name) const = 0;  // in name order
};

class PackTree : public Tree {
 public:
  explicit PackTree(const PackIndex& index) : index_(index) {}
  TreeStat stat(std::string_view name) const override;
  std::optional<TreeFile> read(std::string_view name) const override;
  std::vector<TreeEntry> list(std::string_view name) const override;

 private:
  const PackIndex& index_;
};

class DiskTree : public Tree {
 public:
  explicit DiskTree(std::filesystem::path root) : root_(std::move(root)) {}
  TreeStat stat(std::string_view name) const override;
  std::optional<TreeFile> read(std::string_view name) const override;
  std::vector<TreeEntry> list(std::string_view name) const override;
  const std::filesystem::path& root() const { return root_; }

 private:
  std::optional<std::filesystem::path> resolve(std::string_view name) const;
  std::filesystem::path root_;
};
