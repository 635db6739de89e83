// The two built-in manifest addresses, kept in one place. The placeholder can never be reached
// (".invalid" is reserved for that); a build that carries it as its configured address reports
// the update as not set up instead of trying the network.
#pragma once

namespace adres {
constexpr const char* varsayilan = "https://guncelleme.perdix.com.tr/lavora/manifest.json";
constexpr const char* yerTutucu = "https://guncelleme.invalid/perdix/lavora/manifest.json";
}  // namespace adres
