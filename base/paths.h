// Request paths and tree names: cleaning, escaping and the names a tree will open.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The elements of a path after lexical cleaning: empty and "." elements dropped, ".." removing the
// element before it and, in a rooted path, never climbing above the root.
std::vector<std::string_view> cleanElements(std::string_view p, bool rooted, bool (*isSep)(char));

// Lexical cleaning of a slash-separated path: repeated slashes, "." and ".." removed; ".." never
// climbs above a rooted path. "" becomes ".".
std::string cleanPath(std::string_view p);

// The form a request path must have before routing: rooted, clean, a trailing slash kept.
std::string canonicalRequestPath(std::string_view p);

// %XX decoding of a request path; nullopt on a malformed escape.
std::optional<std::string> percentDecode(std::string_view s);

// Escapes what may not stand in a URL path, for Location headers and listings.
std::string percentEncodePath(std::string_view s);

// Windows device names (CON, NUL, COM1, LPT1, ...), also with an extension, which name a device
// rather than a file in any folder.
bool reservedDeviceName(std::string_view element);

// A name inside a served tree: slash-separated, relative, no empty, "." or ".." element, no NUL.
// The on-disk tree also refuses backslashes, colons and reserved device names. "" is the root.
bool validTreeName(std::string_view name, bool onDisk);

// Escapes text for HTML.
std::string htmlEscape(std::string_view s);
