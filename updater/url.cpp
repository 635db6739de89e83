/*
 * Splits, joins and resolves URL references after RFC 3986, and cleans local paths lexically; coz
 * combines the two. A package reference that already holds "://" or is an absolute path passes
 * through unchanged. A reference beside an http or https manifest is resolved as a URL. Any other
 * reference is joined to the manifest's folder as a local path. resolveUrl parses both inputs,
 * takes each component from the base or the reference, removes dot segments, then joins and
 * %-escapes the result.
 */
#include "updater/url.h"

#include "base/paths.h"

#include <cctype>
#include <vector>

namespace {

bool isAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHex(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

std::string lower(std::string s) {
  // The cast to unsigned char keeps std::tolower defined for bytes above 0x7F.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool validScheme(std::string_view s) {
  if (s.empty() || !isAlpha(s[0])) return false;
  for (char c : s)
    if (!isAlpha(c) && !isDigit(c) && c != '+' && c != '-' && c != '.') return false;
  return true;
}

// Everything RFC 3986 lets stand in a URL as it is; '%' is kept because escapes are already checked.
bool allowedInUrl(unsigned char c) {
  if (isAlpha(static_cast<char>(c)) || isDigit(static_cast<char>(c))) return true;
  return std::string_view("-._~:/?#[]@!$&'()*+,;=%").find(static_cast<char>(c)) != std::string_view::npos;
}

// Each byte outside the allowed set becomes %XX in upper-case hex, e.g. a space (0x20) becomes
// "%20". An existing '%' is kept, so escaping twice does not double it.
std::string escapeForUrl(std::string_view s) {
  static const char hex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : s) {
    if (allowedInUrl(c)) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

// The RFC merge step. With an authority and an empty base path the result is "/" + reference.
// Otherwise the reference replaces everything after the base path's last '/', e.g. "/a/b/m.json"
// and "p.zip" give "/a/b/p.zip". A base path without '/' gives the reference alone.
std::string merge(const UrlParts& base, const std::string& refPath) {
  if (base.authority && base.path.empty()) return "/" + refPath;
  size_t slash = base.path.rfind('/');
  if (slash == std::string::npos) return refPath;
  return base.path.substr(0, slash + 1) + refPath;
}

bool isSep(char c, PathStyle style) { return c == '/' || (style == PathStyle::Windows && c == '\\'); }

// Length of the volume part of a Windows path: "C:" or "\\server\share".
size_t volumeLength(std::string_view p, PathStyle style) {
  if (style != PathStyle::Windows) return 0;
  if (p.size() >= 2 && isAlpha(p[0]) && p[1] == ':') return 2;
  // A network path needs two separators, a server name, one separator and a non-empty share. E.g.
  // "\\srv\pub\x" gives 9, covering "\\srv\pub", while "\\srv\" alone has no volume and gives 0.
  if (p.size() >= 5 && isSep(p[0], style) && isSep(p[1], style) && !isSep(p[2], style)) {
    size_t i = 3;
    while (i < p.size() && !isSep(p[i], style)) ++i;
    if (i + 1 < p.size() && !isSep(p[i + 1], style)) {
      ++i;
      while (i < p.size() && !isSep(p[i], style)) ++i;
      return i;
    }
  }
  return 0;
}

}  // namespace

std::optional<UrlParts> parseUrl(std::string_view s) {
  // Rejects control bytes and any '%' not followed by two hex digits, e.g. "a%2" fails because
  // only one character follows the '%'.
  for (size_t i = 0; i < s.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x20 || c == 0x7f) return std::nullopt;
    if (c == '%' && (i + 2 >= s.size() || !isHex(s[i + 1]) || !isHex(s[i + 2]))) return std::nullopt;
  }
  UrlParts u;
  std::string_view rest = s;
  size_t stop = rest.find_first_of(":/?#");
  if (stop != std::string_view::npos && rest[stop] == ':') {
    // A colon before any '/', '?' or '#' ends a scheme; without a valid scheme the reference
    // would be a relative path whose first segment holds a colon, which RFC 3986 does not allow.
    if (!validScheme(rest.substr(0, stop))) return std::nullopt;
    u.scheme = std::string(rest.substr(0, stop));
    rest.remove_prefix(stop + 1);
  }
  if (rest.substr(0, 2) == "//") {
    rest.remove_prefix(2);
    size_t end = rest.find_first_of("/?#");
    if (end == std::string_view::npos) end = rest.size();
    u.authority = std::string(rest.substr(0, end));
    rest.remove_prefix(end);
  }
  size_t end = rest.find_first_of("?#");
  if (end == std::string_view::npos) end = rest.size();
  u.path = std::string(rest.substr(0, end));
  rest.remove_prefix(end);
  if (!rest.empty() && rest[0] == '?') {
    end = rest.find('#');
    if (end == std::string_view::npos) end = rest.size();
    // The query excludes the '?' and stays present even when empty, so "?#" gives query "" rather
    // than none.
    u.query = std::string(rest.substr(1, end - 1));
    rest.remove_prefix(end);
  }
  if (!rest.empty() && rest[0] == '#') u.fragment = std::string(rest.substr(1));
  return u;
}

std::string joinUrl(const UrlParts& u) {
  std::string out;
  if (u.scheme) out += *u.scheme + ":";
  if (u.authority) out += "//" + *u.authority;
  out += u.path;
  if (u.query) out += "?" + *u.query;
  if (u.fragment) out += "#" + *u.fragment;
  return out;
}

// Moves segments from in to out one at a time, following RFC 3986 section 5.2.4. E.g.
// "/a/b/../c/./d": "/a" and "/b" move out, "/../" drops "/b", "/c" moves out, "/./" is skipped,
// giving "/a/c/d".
std::string removeDotSegments(std::string_view path) {
  std::string in(path), out;
  while (!in.empty()) {
    if (in.compare(0, 3, "../") == 0) {
      in.erase(0, 3);
    } else if (in.compare(0, 2, "./") == 0) {
      in.erase(0, 2);
    } else if (in.compare(0, 3, "/./") == 0) {
      in.erase(0, 2);
    } else if (in == "/.") {
      in = "/";
    } else if (in.compare(0, 4, "/../") == 0 || in == "/..") {
      in = in.size() == 3 ? "/" : in.substr(3);
      size_t last = out.rfind('/');
      // Drops the last output segment together with its '/'; when out has no '/', it is cleared.
      out.erase(last == std::string::npos ? 0 : last);
    } else if (in == "." || in == "..") {
      in.clear();
    } else {
      // The search starts at 1 so that a leading '/' stays with its segment.
      size_t next = in.find('/', 1);
      if (next == std::string::npos) next = in.size();
      out += in.substr(0, next);
      in.erase(0, next);
    }
  }
  return out;
}

std::optional<std::string> resolveUrl(std::string_view baseText, std::string_view refText) {
  auto base = parseUrl(baseText);
  auto ref = parseUrl(refText);
  // Only the base needs a scheme; a reference without one takes the base's.
  if (!base || !base->scheme || !ref) return std::nullopt;
  UrlParts t;
  if (ref->scheme) {
    t = *ref;
    t.path = removeDotSegments(ref->path);
  } else {
    if (ref->authority) {
      t.authority = ref->authority;
      t.path = removeDotSegments(ref->path);
      t.query = ref->query;
    } else {
      // An empty reference path keeps the base's path, and the base's query unless the reference
      // gives one.
      if (ref->path.empty()) {
        t.path = base->path;
        t.query = ref->query ? ref->query : base->query;
      } else {
        t.path = removeDotSegments(ref->path[0] == '/' ? ref->path : merge(*base, ref->path));
        t.query = ref->query;
      }
      t.authority = base->authority;
    }
    t.scheme = base->scheme;
    t.fragment = ref->fragment;
  }
  // t.scheme is set on every path here: either it came from the reference or it was copied from
  // the checked base.
  t.scheme = lower(*t.scheme);
  return escapeForUrl(joinUrl(t));
}

std::string cleanLocalPath(std::string_view p, PathStyle style) {
  const char sep = style == PathStyle::Windows ? '\\' : '/';
  // The volume is kept as is apart from its separators, which take the style's own form.
  size_t vol = volumeLength(p, style);
  std::string volume(p.substr(0, vol));
  for (char& c : volume)
    if (isSep(c, style)) c = sep;
  std::string_view rest = p.substr(vol);
  bool rooted = !rest.empty() && isSep(rest[0], style);
  // The unary + turns both capture-less lambdas into function pointers, so the two branches of ?:
  // share one type.
  auto parts = cleanElements(rest, rooted,
                             style == PathStyle::Windows ? +[](char c) { return c == '/' || c == '\\'; }
                                                         : +[](char c) { return c == '/'; });
  std::string out = volume;
  if (rooted) out += sep;
  for (size_t k = 0; k < parts.size(); ++k) {
    if (k) out += sep;
    out += parts[k];
  }
  // Only an unrooted empty result becomes "."; a rooted one keeps its separator, and "C:" alone
  // gives "C:.".
  if (parts.empty() && !rooted) out += '.';
  return out;
}

bool absoluteLocalPath(std::string_view p, PathStyle style) {
  if (style == PathStyle::Posix) return !p.empty() && p[0] == '/';
  // "C:x" is relative to the drive's current folder, so a separator after the colon is required.
  if (p.size() >= 3 && isAlpha(p[0]) && p[1] == ':' && isSep(p[2], style)) return true;
  return p.size() >= 2 && isSep(p[0], style) && isSep(p[1], style);
}

std::string coz(std::string_view manifest, std::string_view paket, PathStyle style) {
  if (paket.find("://") != std::string_view::npos || absoluteLocalPath(paket, style)) return std::string(paket);
  if (auto m = parseUrl(manifest); m && m->scheme) {
    std::string scheme = lower(*m->scheme);
    // Only http and https references are resolved as URLs; if resolveUrl fails, the local path
    // rules below still apply.
    if (scheme == "http" || scheme == "https") {
      if (auto r = resolveUrl(manifest, paket)) return *r;
    }
  }
  std::string_view local = manifest;
  if (local.substr(0, 7) == "file://") local.remove_prefix(7);
  size_t vol = volumeLength(local, style);
  size_t cut = local.size();
  while (cut > vol && !isSep(local[cut - 1], style)) --cut;
  std::string dir = cleanLocalPath(local.substr(0, cut), style);
  const char sep = style == PathStyle::Windows ? '\\' : '/';
  return cleanLocalPath(dir + sep + std::string(paket), style);
}
