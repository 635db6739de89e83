// Which proxy an update request goes through: only the environment decides, never the system's
// own proxy settings.
#pragma once

#include <string>
#include <string_view>

struct ProxyEnv {
  std::string httpsProxy;  // HTTPS_PROXY, else https_proxy
  std::string httpProxy;   // HTTP_PROXY, else http_proxy
  std::string noProxy;     // NO_PROXY, else no_proxy
};

// Reads the variables above from the process environment.
ProxyEnv proxyEnvFromProcess();

// Proxy URL ("http://host:port") for a request URL, or "" for a direct connection. A value without
// a scheme is taken as an HTTP proxy. Loopback hosts and hosts that NO_PROXY names go direct; a
// NO_PROXY entry "example.com" covers the host and its subdomains, ".example.com" only the
// subdomains, "*" every host; an entry may carry a port, and IPv4 entries may be CIDR ranges.
std::string proxyFor(std::string_view url, const ProxyEnv& env);
