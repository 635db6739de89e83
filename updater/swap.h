// `degistir`: puts a new folder in place of an old one, keeping the old one until the new one is in.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

using Rename = std::function<void(const std::filesystem::path& from, const std::filesystem::path& to,
                                  std::error_code& ec)>;

// Does nothing when the source does not exist. Otherwise: the destination is renamed to
// destination + ".eski" (an old backup removed first), the source renamed to the destination, the
// backup removed. When the second rename fails the backup goes back. Returns "" or the error text.
std::string degistir(const std::filesystem::path& source, const std::filesystem::path& destination);

// The same with another rename, for the tests of a rename that fails.
std::string degistir(const std::filesystem::path& source, const std::filesystem::path& destination,
                     const Rename& rename);
