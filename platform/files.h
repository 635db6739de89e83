// File-system pieces the update command needs beyond std::filesystem.
#pragma once

#include <cstdio>
#include <filesystem>

namespace platform {

// Full path of the running executable; empty when it cannot be found out.
std::filesystem::path executablePath();

// Creates or truncates a file for writing in binary mode. mode: the POSIX permission bits of a
// new file (the umask still applies); Windows has no such bits. nullptr on failure, with errno set.
std::FILE* createFile(const std::filesystem::path& p, int mode);

}  // namespace platform
