// Dotted versions and their order.
#pragma once

#include <string_view>

// True when a is strictly newer than b: numeric parts compared left to right, a missing or
// non-numeric part counting as 0.
bool yeniMi(std::string_view a, std::string_view b);
