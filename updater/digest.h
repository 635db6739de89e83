// Comparing a computed SHA-256 digest with the manifest's.
#pragma once

#include <string_view>

// True when both are the same 64 hexadecimal digits, letter case aside.
bool ozetEsit(std::string_view computed, std::string_view expected);
