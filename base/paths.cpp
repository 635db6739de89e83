/*
 * Lexical helpers for request paths and tree names. cleanPath and canonicalRequestPath both rest
 * on cleanElements, percentDecode and percentEncodePath convert between escaped and raw bytes, and
 * validTreeName checks each element, using reservedDeviceName for the on-disk tree. None of them
 * touch the file system.
 */
#include "base/paths.h"

#include <cctype>

std::vector<std::string_view> cleanElements(std::string_view p, bool rooted, bool (*isSep)(char)) {
  std::vector<std::string_view> parts;
  size_t i = 0;
  // i runs up to p.size() inclusive so the last element is read even when empty; a trailing
  // separator thus yields an empty element, which is dropped.
  while (i <= p.size()) {
    size_t j = i;
    while (j < p.size() && !isSep(p[j])) ++j;
    std::string_view e = p.substr(i, j - i);
    if (e.empty() || e == ".") {
    } else if (e == "..") {
      // A ".." after another ".." is kept rather than cancelling it, so unrooted "../../a" stays
      // "../../a"; rooted, "/a/../../b" gives "/b".
      if (!parts.empty() && parts.back() != "..") parts.pop_back();
      else if (!rooted) parts.push_back(e);
    } else {
      parts.push_back(e);
    }
    i = j + 1;
  }
  return parts;
}

std::string cleanPath(std::string_view p) {
  if (p.empty()) return ".";
  bool rooted = p[0] == '/';
  auto parts = cleanElements(p, rooted, [](char c) { return c == '/'; });
  std::string out = rooted ? "/" : "";
  for (size_t k = 0; k < parts.size(); ++k) {
    if (k) out += '/';
    out += parts[k];
  }
  return out.empty() ? "." : out;
}

std::string canonicalRequestPath(std::string_view p) {
  if (p.empty()) return "/";
  std::string rooted = p[0] == '/' ? std::string(p) : "/" + std::string(p);
  std::string np = cleanPath(rooted);
  // cleanPath drops the trailing slash, so it is put back: "a/b/" becomes "/a/b/", while "/" stays
  // "/".
  if (rooted.back() == '/' && np != "/") np += '/';
  return np;
}

static int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<std::string> percentDecode(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '%') {
      out += s[i];
      continue;
    }
    // A '%' needs two more characters: for "a%4" at i=1, i+2=3 is not below the size 3, so the
    // result is nullopt.
    if (i + 2 >= s.size()) return std::nullopt;
    int hi = hexValue(s[i + 1]), lo = hexValue(s[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // Any byte value can result, including '/' from %2F and NUL from %00.
    out += static_cast<char>(hi * 16 + lo);
    i += 2;
  }
  return out;
}

std::string percentEncodePath(std::string_view s) {
  static const char hex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : s) {
    // Letters, digits and this set pass through; every other byte becomes %XX in uppercase hex, so
    // a space becomes %20.
    if (std::isalnum(c) || std::string_view("-._~/!$&'()*+,;=:@").find(static_cast<char>(c)) != std::string_view::npos) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

bool reservedDeviceName(std::string_view e) {
  // The device is named by the part before the first dot, trailing spaces ignored.
  std::string base(e.substr(0, e.find('.')));
  while (!base.empty() && base.back() == ' ') base.pop_back();
  for (char& c : base) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (base == "CON" || base == "PRN" || base == "AUX" || base == "NUL" || base == "CONIN$" || base == "CONOUT$")
    return true;
  // A single ASCII digit after COM or LPT, 0 included: "com1.txt" gives base "COM1" and is
  // reserved, while "COM10" is not.
  if (base.size() == 4 && (base.compare(0, 3, "COM") == 0 || base.compare(0, 3, "LPT") == 0)) {
    char d = base[3];
    return d >= '0' && d <= '9';
  }
  // Superscript digits ¹ ² ³ (UTF-8) also name ports on Windows.
  if (base.size() == 5 && (base.compare(0, 3, "COM") == 0 || base.compare(0, 3, "LPT") == 0)) {
    std::string_view tail(base.data() + 3, 2);
    return tail == "\xC2\xB9" || tail == "\xC2\xB2" || tail == "\xC2\xB3";
  }
  return false;
}

bool validTreeName(std::string_view name, bool onDisk) {
  if (name.empty()) return true;
  if (name.find('\0') != std::string_view::npos) return false;
  if (onDisk && (name.find('\\') != std::string_view::npos || name.find(':') != std::string_view::npos)) return false;
  size_t i = 0;
  while (i <= name.size()) {
    size_t j = name.find('/', i);
    if (j == std::string_view::npos) j = name.size();
    std::string_view e = name.substr(i, j - i);
    // An empty element also catches a leading, trailing or doubled slash, as in "/a", "a/" or
    // "a//b".
    if (e.empty() || e == "." || e == "..") return false;
    if (onDisk && reservedDeviceName(e)) return false;
    i = j + 1;
  }
  return true;
}

std::string htmlEscape(std::string_view s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      // Both quote kinds are escaped, so the output can stand inside single- or double-quoted
      // attributes.
      case '"': out += "&#34;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}
