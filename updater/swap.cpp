/*
 * Swaps a folder in with two renames through a backup at destination + ".eski". The rename step is
 * passed in, and the two-argument form passes std::filesystem::rename.
 */
#include "updater/swap.h"

namespace fs = std::filesystem;

namespace {

std::string renameError(const fs::path& from, const fs::path& to, const std::error_code& ec) {
  return from.u8string() + " → " + to.u8string() + ": " + ec.message();
}

}  // namespace

std::string degistir(const fs::path& source, const fs::path& destination, const Rename& rename) {
  std::error_code ec;
  if (!fs::exists(source, ec)) return "";
  fs::path backup = destination;
  backup += ".eski";
  fs::remove_all(backup, ec);
  // symlink_status is used instead of status, so a destination that is a dangling symbolic link
  // still counts as present and is moved aside.
  bool had = fs::exists(fs::symlink_status(destination, ec));
  if (had) {
    rename(destination, backup, ec);
    if (ec) return renameError(destination, backup, ec);
  }
  rename(source, destination, ec);
  if (ec) {
    std::string first = renameError(source, destination, ec);
    if (had) {
      std::error_code ignored;
      // Restoring is best effort: its error is dropped, and the error from the failed second
      // rename is the one reported.
      rename(backup, destination, ignored);
    }
    return first;
  }
  fs::remove_all(backup, ec);
  return "";
}

std::string degistir(const fs::path& source, const fs::path& destination) {
  return degistir(source, destination,
                  [](const fs::path& from, const fs::path& to, std::error_code& ec) { fs::rename(from, to, ec); });
}
