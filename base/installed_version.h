// The package version installed in the data folder by the update command.
#pragma once

#include <string>

// Installed package version from "surum.txt", white space trimmed, or the built-in one when the
// file cannot be read.
std::string kuruluSurum();
