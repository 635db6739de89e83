/*
 * PackTree answers from a name-to-bytes index with no folders of its own: a folder exists when
 * some name begins with it plus a slash. DiskTree maps names onto paths under its root and reports
 * filesystem errors as missing entries.
 */
#include "server/trees.h"

#include <algorithm>
#include <set>

#include "base/paths.h"
#include "platform/platform.h"

namespace fs = std::filesystem;

TreeStat PackTree::stat(std::string_view name) const {
  TreeStat st;
  if (!validTreeName(name, false)) return st;
  if (index_.count(name)) {
    st.exists = true;
    return st;
  }
  // Folders are implied by the names under them.
  std::string prefix = name.empty() ? std::string() : std::string(name) + "/";
  auto it = index_.lower_bound(prefix);
  if (it != index_.end() && it->first.compare(0, prefix.size(), prefix) == 0) st.exists = st.dir = true;
  return st;
}

std::optional<TreeFile> PackTree::read(std::string_view name) const {
  auto it = index_.find(name);
  if (it == index_.end() || !validTreeName(name, false)) return std::nullopt;
  TreeFile f;
  // The bytes are a view into the index; no owner and no time are attached.
  f.data = it->second;
  f.size = it->second.size();
  return f;
}

std::vector<TreeEntry> PackTree::list(std::string_view name) const {
  std::vector<TreeEntry> out;
  std::string prefix = name.empty() ? std::string() : std::string(name) + "/";
  // For "a" the names above give "b.js" as a file and "c" as a folder. The set keeps "c" once
  // however many names lie under it.
  std::set<std::string> seen;
  for (auto it = index_.lower_bound(prefix); it != index_.end() && it->first.compare(0, prefix.size(), prefix) == 0;
       ++it) {
    std::string rest = it->first.substr(prefix.size());
    size_t slash = rest.find('/');
    std::string child = rest.substr(0, slash);
    if (seen.insert(child).second) out.push_back({child, slash != std::string::npos});
  }
  return out;
}

std::optional<fs::path> DiskTree::resolve(std::string_view name) const {
  // The name is checked before it touches the root: joining an absolute name would replace it.
  if (!validTreeName(name, true)) return std::nullopt;
  fs::path p = root_;
  size_t i = 0;
  while (i < name.size()) {
    size_t j = name.find('/', i);
    if (j == std::string_view::npos) j = name.size();
    // Each segment is joined on its own through u8path, so UTF-8 names convert on every platform.
    p /= fs::u8path(std::string(name.substr(i, j - i)));
    i = j + 1;
  }
  return p;
}

TreeStat DiskTree::stat(std::string_view name) const {
  TreeStat st;
  auto p = resolve(name);
  if (!p) return st;
  std::error_code ec;
  auto s = fs::status(*p, ec);
  // A status error counts as absent, not as a failure.
  if (ec || !fs::exists(s)) return st;
  st.exists = true;
  st.dir = fs::is_directory(s);
  st.modified = platform::modificationTime(*p);
  return st;
}

std::optional<TreeFile> DiskTree::read(std::string_view name) const {
  auto p = resolve(name);
  if (!p) return std::nullopt;
  std::error_code ec;
  // Only regular files can be read; folders and other kinds give nullopt.
  if (!fs::is_regular_file(*p, ec)) return std::nullopt;
  auto size = fs::file_size(*p, ec);
  if (ec) return std::nullopt;
  TreeFile f;
  f.path = *p;
  // The size is taken now, and the body is later sent with this length.
  f.size = size;
  return f;
}

std::vector<TreeEntry> DiskTree::list(std::string_view name) const {
  std::vector<TreeEntry> out;
  auto p = resolve(name);
  if (!p) return out;
  std::error_code ec;
  // Iteration stops at the first error and keeps the entries already read; an is_directory error
  // counts as a file.
  for (fs::directory_iterator it(*p, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code e2;
    out.push_back({it->path().filename().u8string(), it->is_directory(e2)});
  }
  // Sorted by the bytes of the UTF-8 names.
  std::sort(out.begin(), out.end(), [](const TreeEntry& a, const TreeEntry& b) { return a.name < b.name; });
  return out;
}
