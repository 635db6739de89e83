/*
 * Compares two SHA-256 digests of exactly 64 characters each, letter case aside; the expected one
 * must be all hex digits, so any other character in the computed one can never match.
 */
#include "updater/digest.h"

#include <cctype>

bool ozetEsit(std::string_view computed, std::string_view expected) {
  if (computed.size() != 64 || expected.size() != 64) return false;
  for (size_t i = 0; i < 64; ++i) {
    if (!std::isxdigit(static_cast<unsigned char>(expected[i]))) return false;
    if (std::tolower(static_cast<unsigned char>(computed[i])) != std::tolower(static_cast<unsigned char>(expected[i])))
      return false;
  }
  return true;
}
