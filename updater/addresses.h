// The two built-in manifest addresses, kept in one place. The placeholder can never be reached
// (".invalid" is reserved for that); a build that carries it as its configured address reports
// the update as not set up instead of trying the network. The default stays on a reserved
// ".example" host until the release host is fixed, so no third party's server can ever offer a
// package to an unconfigured installation; "config.json" sets the real address.
#pragma once

namespace adres {
constexpr const char* varsayilan = "https://guncelleme.lavora.example/lavora/manifest.json";
constexpr const char* yerTutucu = "https://guncelleme.invalid/perdix/lavora/manifest.json";
}  // namespace adres
