// Addresses of the update: URL reference resolution (RFC 3986) and the package address `coz`.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// One URL reference split into its five components; a missing component differs from an empty one.
struct UrlParts {
  std::optional<std::string> scheme;
  std::optional<std::string> authority;
  std::string path;
  std::optional<std::string> query;
  std::optional<std::string> fragment;
};

// Splits a URL reference. nullopt when it does not parse: a control character, a malformed %XX
// escape, or a colon in the first segment of a relative path.
std::optional<UrlParts> parseUrl(std::string_view s);

// Joins the components back into text.
std::string joinUrl(const UrlParts& u);

// RFC 3986 section 5.2.4.
std::string removeDotSegments(std::string_view path);

// Resolves a reference against a base that has a scheme (RFC 3986 section 5.2.2, strict). The
// scheme comes out in lower case and bytes that may not stand in a URL (spaces, non-ASCII) are
// %-escaped, so the result can go straight to an HTTP client. nullopt when either does not parse.
std::optional<std::string> resolveUrl(std::string_view base, std::string_view ref);

// Local path rules of the platform that opens the package: '\\' for Windows (drive letters,
// network paths, both slashes separate), '/' for POSIX systems.
enum class PathStyle { Windows, Posix };
constexpr PathStyle nativePathStyle() {
  return std::filesystem::path::preferred_separator == '\\' ? PathStyle::Windows : PathStyle::Posix;
}

// Lexical path cleaning: repeated separators and "." removed, ".." applied where it can be; the
// result uses the style's own separator. "" becomes ".".
std::string cleanLocalPath(std::string_view p, PathStyle style);

// True for a path the platform opens without a current folder: a drive letter with a separator or
// a network path on Windows, a rooted path on POSIX systems.
bool absoluteLocalPath(std::string_view p, PathStyle style);

// The package address for a manifest address and the manifest's package reference.
std::string coz(std::string_view manifest, std::string_view paket, PathStyle style = nativePathStyle());
