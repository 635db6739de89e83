/*
 * Chooses a Content-Type for a served file, first from a fixed extension table. Only when the
 * extension is absent or not listed does it sniff the start of the content.
 */
#include "server/mime.h"

#include <cctype>

namespace {
struct Ext { const char* ext; const char* type; };
const Ext table[] = {
    {".html", "text/html; charset=utf-8"},
    {".htm", "text/html; charset=utf-8"},
    {".js", "text/javascript; charset=utf-8"},
    {".mjs", "text/javascript; charset=utf-8"},
    {".css", "text/css; charset=utf-8"},
    {".json", "application/json"},
    {".png", "image/png"},
    // Compressed data goes out as stored: a type, never a Content-Encoding.
    {".gz", "application/x-gzip"},
    {".webmanifest", "application/manifest+json"},
    {".txt", "text/plain; charset=utf-8"},
    {".md", "text/plain; charset=utf-8"},
    {".wasm", "application/wasm"},
    {".svg", "image/svg+xml"},
    {".ico", "image/x-icon"},
    {".jpg", "image/jpeg"},
    {".jpeg", "image/jpeg"},
    {".gif", "image/gif"},
    {".webp", "image/webp"},
    {".pdf", "application/pdf"},
    {".xml", "text/xml; charset=utf-8"},
    {".woff2", "font/woff2"},
};

bool startsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

std::string sniff(std::string_view c) {
  c = c.substr(0, kSniffLength);
  // Binary signatures are tested before anything else, on at most kSniffLength bytes.
  if (startsWith(c, "\x1f\x8b\x08")) return "application/x-gzip";
  if (startsWith(c, "\x89PNG\r\n\x1a\n")) return "image/png";
  if (startsWith(c, "%PDF-")) return "application/pdf";
  if (startsWith(c, "PK\x03\x04")) return "application/zip";
  if (startsWith(c, std::string_view("\0asm", 4))) return "application/wasm";
  size_t i = c.find_first_not_of(" \t\r\n\f");
  // Leading whitespace is skipped and up to 14 bytes are lowercased, enough for the longest
  // marker, <!doctype html.
  std::string head(i == std::string_view::npos ? std::string_view() : c.substr(i, 14));
  for (char& ch : head) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  if (startsWith(head, "<!doctype html") || startsWith(head, "<html")) return "text/html; charset=utf-8";
  // Any control byte other than tab, LF, CR, FF and 0x1b marks the data as binary. Bytes from 0x80
  // up pass as text, and empty content ends as plain text.
  for (unsigned char ch : c)
    if (ch < 0x20 && ch != '\t' && ch != '\n' && ch != '\r' && ch != '\f' && ch != 0x1b)
      return "application/octet-stream";
  return "text/plain; charset=utf-8";
}
}  // namespace

std::optional<std::string> typeByExtension(std::string_view name) {
  // Only the last path segment is searched for a dot, so a dot in a folder name is ignored:
  // dir.v2/readme gives nullopt, and X/Data.JSON gives .json.
  size_t slash = name.rfind('/');
  std::string_view base = slash == std::string_view::npos ? name : name.substr(slash + 1);
  size_t dot = base.rfind('.');
  if (dot == std::string_view::npos) return std::nullopt;
  std::string ext(base.substr(dot));
  for (char& ch : ext) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  for (const auto& e : table)
    if (ext == e.ext) return std::string(e.type);
  return std::nullopt;
}

std::string contentType(std::string_view name, std::string_view content) {
  if (auto t = typeByExtension(name)) return *t;
  return sniff(content);
}
