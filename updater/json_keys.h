// JSON keys of the configuration and the manifest are matched without regard to letter case.
#pragma once

#include <cctype>
#include <string_view>

inline bool keyIs(std::string_view key, std::string_view want) {
  if (key.size() != want.size()) return false;
  for (size_t i = 0; i < key.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(key[i])) != std::tolower(static_cast<unsigned char>(want[i])))
      return false;
  return true;
}
