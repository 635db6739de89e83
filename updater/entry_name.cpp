/*
 * Splits a ZIP entry name into path parts and turns away names that could leave the target folder.
 * validUtf8 checks the whole name first, then entryParts cuts it at either slash and tests each
 * part against the Windows device names.
 */
#include "updater/entry_name.h"

#include <cstdint>

#include "base/paths.h"

namespace {

bool validUtf8(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    size_t len;
    uint32_t cp;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      len = 2;
      cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      len = 3;
      cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      len = 4;
      cp = c & 0x07;
    } else {
      return false;
    }
    if (s.size() - i < len) return false;
    for (size_t k = 1; k < len; ++k) {
      unsigned char d = static_cast<unsigned char>(s[i + k]);
      if ((d & 0xC0) != 0x80) return false;
      cp = cp << 6 | (d & 0x3F);
    }
    // The smallest code point for each length, so overlong forms fail: C0 80 decodes to 0, below
    // 0x80. Surrogates such as ED A0 80 (0xD800) and values past 0x10FFFF fail too.
    static const uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < least[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += len;
  }
  return true;
}

}  // namespace

std::optional<std::vector<std::string>> entryParts(std::string_view name) {
  if (name.find("..") != std::string_view::npos) return std::nullopt;
  if (name.find('\0') != std::string_view::npos || name.find(':') != std::string_view::npos) return std::nullopt;
  if (!name.empty() && (name[0] == '/' || name[0] == '\\')) return std::nullopt;
  if (!validUtf8(name)) return std::nullopt;
  std::vector<std::string> parts;
  size_t i = 0;
  // Running until i passes the end lets a trailing separator close one more, empty part:
  // "a//b/./c/" gives a, b, c, and an empty name gives no parts.
  while (i <= name.size()) {
    size_t j = name.find_first_of("/\\", i);
    if (j == std::string_view::npos) j = name.size();
    std::string_view e = name.substr(i, j - i);
    if (!e.empty() && e != ".") {
      if (reservedDeviceName(e)) return std::nullopt;
      parts.emplace_back(e);
    }
    i = j + 1;
  }
  return parts;
}
