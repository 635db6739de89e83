/*
 * Chooses the proxy for a URL from the HTTPS_PROXY, HTTP_PROXY and NO_PROXY variables.
 * proxyEnvFromProcess reads them; proxyFor splits the URL's host and port, passes loopback hosts
 * straight through, then tests each comma-separated NO_PROXY entry with entryMatches, which
 * handles "*", IPv4 CIDR blocks, bare and bracketed IPv6 addresses, domain suffixes and ports.
 */
#include "updater/proxy.h"

#include <cctype>
#include <cstdint>
#include <optional>

#include "platform/platform.h"
#include "updater/url.h"

namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Only spaces and tabs are removed.
std::string trim(std::string_view s) {
  size_t a = s.find_first_not_of(" \t");
  if (a == std::string_view::npos) return "";
  return std::string(s.substr(a, s.find_last_not_of(" \t") - a + 1));
}

// The upper-case variable wins whenever it is set to anything non-empty.
std::string firstSet(const char* upper, const char* lowerName) {
  std::string v = platform::env(upper);
  return v.empty() ? platform::env(lowerName) : v;
}

// Host and port of an authority; IPv6 brackets removed; the port empty when not given.
void splitHostPort(std::string_view authority, std::string& host, std::string& port) {
  // Everything up to the last '@' is user information and is dropped.
  size_t at = authority.rfind('@');
  if (at != std::string_view::npos) authority.remove_prefix(at + 1);
  if (!authority.empty() && authority[0] == '[') {
    size_t close = authority.find(']');
    host = std::string(authority.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
    port = close != std::string_view::npos && close + 1 < authority.size() && authority[close + 1] == ':'
               ? std::string(authority.substr(close + 2))
               : "";
  } else {
    // Without brackets the last colon starts the port: "example.com:8080" gives "example.com" and
    // "8080"; with no colon the whole text is the host.
    size_t colon = authority.rfind(':');
    host = std::string(authority.substr(0, colon));
    port = colon == std::string_view::npos ? "" : std::string(authority.substr(colon + 1));
  }
  host = lower(host);
}

std::optional<uint32_t> ipv4(std::string_view s) {
  uint32_t out = 0;
  int parts = 0;
  size_t i = 0;
  while (parts < 4) {
    size_t j = i;
    uint32_t v = 0;
    while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j])) && j - i < 3) v = v * 10 + (s[j++] - '0');
    if (j == i || v > 255) return std::nullopt;
    out = (out << 8) | v;
    ++parts;
    if (parts < 4) {
      if (j >= s.size() || s[j] != '.') return std::nullopt;
      ++j;
    }
    i = j;
  }
  if (i != s.size()) return std::nullopt;
  return out;
}

bool loopback(const std::string& host) {
  if (host == "localhost" || host == "::1") return true;
  auto ip = ipv4(host);
  return ip && (*ip >> 24) == 127;
}

// One NO_PROXY entry against a host (lower case, no brackets) and its port.
bool entryMatches(std::string entry, const std::string& host, const std::string& port) {
  if (entry == "*") return true;
  size_t slash = entry.find('/');
  if (slash != std::string::npos) {
    auto net = ipv4(entry.substr(0, slash));
    auto ip = ipv4(host);
    std::string bitsText = entry.substr(slash + 1);
    if (!net || !ip || bitsText.empty() || bitsText.size() > 2) return false;
    for (char c : bitsText)
      if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    int bits = std::stoi(bitsText);
    if (bits > 32) return false;
    uint32_t mask = bits == 0 ? 0 : ~uint32_t(0) << (32 - bits);
    return (*net & mask) == (*ip & mask);
  }
  std::string eHost, ePort;
  splitHostPort(entry, eHost, ePort);
  // An unbracketed entry with two or more colons is an IPv6 address, which splitHostPort would
  // have cut at its last colon.
  if (entry[0] != '[' && entry.find(':') != entry.rfind(':')) {
    eHost = entry;  // a bare IPv6 address
    ePort.clear();
  }
  if (!ePort.empty() && ePort != port) return false;
  // IP literals match only the same literal, never by suffix.
  if (ipv4(eHost) || eHost.find(':') != std::string::npos) return eHost == host;
  // "*.example.com" becomes ".example.com", which matches only hosts below example.com, not
  // example.com itself.
  if (eHost.compare(0, 2, "*.") == 0) eHost.erase(0, 1);
  if (eHost.empty()) return false;
  if (eHost[0] == '.') return host.size() > eHost.size() && host.compare(host.size() - eHost.size(), eHost.size(), eHost) == 0;
  // A plain name matches itself and its subdomains on a dot boundary: "example.com" matches
  // "a.example.com" but not "badexample.com".
  return host == eHost ||
         (host.size() > eHost.size() && host.compare(host.size() - eHost.size() - 1, eHost.size() + 1, "." + eHost) == 0);
}

}  // namespace

ProxyEnv proxyEnvFromProcess() {
  return {firstSet("HTTPS_PROXY", "https_proxy"), firstSet("HTTP_PROXY", "http_proxy"),
          firstSet("NO_PROXY", "no_proxy")};
}

std::string proxyFor(std::string_view url, const ProxyEnv& env) {
  auto u = parseUrl(url);
  if (!u || !u->scheme || !u->authority) return "";
  std::string scheme = lower(*u->scheme);
  std::string proxy = trim(scheme == "https" ? env.httpsProxy : scheme == "http" ? env.httpProxy : "");
  if (proxy.empty()) return "";
  std::string host, port;
  splitHostPort(*u->authority, host, port);
  // The default port lets an entry such as "host:443" match a URL that gives no port.
  if (port.empty()) port = scheme == "https" ? "443" : "80";
  // Loopback hosts never go through a proxy, whatever NO_PROXY says.
  if (loopback(host)) return "";
  size_t i = 0;
  const std::string& np = env.noProxy;
  while (i <= np.size()) {
    size_t j = np.find(',', i);
    if (j == std::string::npos) j = np.size();
    std::string entry = lower(trim(np.substr(i, j - i)));
    if (!entry.empty() && entryMatches(entry, host, port)) return "";
    i = j + 1;
  }
  if (proxy.find("://") == std::string::npos) proxy = "http://" + proxy;
  return proxy;
}
