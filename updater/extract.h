// `ac`: extracts an update package into a folder.
#pragma once

#include <filesystem>
#include <string>

// Every entry in directory order: folders made, files written (mode 0666 before the umask). Stops
// at the first error and returns its text: "geçersiz yol: %s" for a name that could reach outside
// the target or is a symbolic link, or the fault of reading, inflating or writing. "" on success.
// Entries written before an error stay; the caller removes the folder.
std::string ac(const std::filesystem::path& zip, const std::filesystem::path& target);
