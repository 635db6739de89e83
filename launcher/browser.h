// The application window: finding a browser, seeding its profile, starting it, and telling
// whether it still runs on the launcher's profile.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class Log;

// First browser candidate that can be started, or an empty path; the candidates come from the
// environment variables that `env` returns (the process environment by default).
std::filesystem::path findBrowser();
std::filesystem::path findBrowser(const std::function<std::string(const char*)>& env);

// The seed preferences: downloads ask where to save, no welcome page.
extern const char* const kSeedPreferences;
// Writes Profil/Default/Preferences when it is missing; an existing file is never touched.
void seedProfile(const std::filesystem::path& profile);

// The browser's arguments for an application window on url with the given profile.
std::vector<std::string> windowArguments(const std::string& url, const std::filesystem::path& profile);

// Starts the window; without a browser, or when it cannot start, the default browser opens the URL.
void openWindow(const std::filesystem::path& browser, const std::string& url, const std::filesystem::path& profile,
                Log* log);

// True while a browser runs on the profile folder (it holds the profile's lock).
bool edgeRunning(const std::filesystem::path& profile);
