// The per-user data folder: log, browser profile, configuration and installed updates.
#pragma once

#include <filesystem>

// Made anew (with missing parents) on every call, for its owner only when it is new; a failure to
// make it is ignored.
std::filesystem::path dataDir();
