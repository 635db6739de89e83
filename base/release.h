// Release data: the version strings one release fixes together.
#pragma once

namespace release {
constexpr const char* paket = "1.0.24";  // package version
constexpr const char* tala = "1.12.6";   // teacher's app
constexpr const char* vemo = "1.12.8";   // vice-principal's app
constexpr const char* tirsa = "1.9.22";  // grade-entry browser extension
constexpr int portlar[] = {47421, 47422, 47423, 47424, 47425};
}  // namespace release
