// Update configuration: where the manifest lies, and where the grade-entry extension lives.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The manifest address: the default, replaced by a non-empty `manifest_url` of "config.json"
// beside the executable, then of "config.json" in the data folder (the latter wins).
std::string ayarOku();

// The same from the given files, in order; unreadable or malformed files are passed over.
std::string ayarOku(const std::vector<std::filesystem::path>& files, const std::string& start);

// `manifest_url` of one configuration text, matched without regard to letter case; empty when the
// text is not a JSON object, the value is not a string, or it is missing or empty.
std::string manifestUrlOf(const std::string& json);

// The extension folder "Tirsa" beside the data folder.
std::filesystem::path tirsaDir();
