/*
 * Finds a browser among the platform's candidates, writes seed preferences into a new profile, and
 * starts an application window with fixed arguments. openWindow seeds the profile before each
 * start and falls back to the default browser; edgeRunning only asks the platform whether the
 * profile is held.
 */
#include "launcher/browser.h"

#include <fstream>

#include "launcher/log.h"
#include "platform/platform.h"

namespace fs = std::filesystem;

fs::path findBrowser(const std::function<std::string(const char*)>& env) {
  for (const auto& c : platform::browserCandidates(env))
    if (platform::runnableFile(c)) return c;
  return {};
}

fs::path findBrowser() { return findBrowser(platform::env); }

const char* const kSeedPreferences =
    "{\"download\":{\"prompt_for_download\":true,\"directory_upgrade\":true},\"browser\":{\"has_seen_welcome_page\":"
    "true}}";

void seedProfile(const fs::path& profile) {
  fs::path file = profile / "Default" / "Preferences";
  std::error_code ec;
  // When the status cannot be read, exists is false and the file is written.
  if (fs::exists(fs::status(file, ec))) return;
  fs::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::binary);
  out << kSeedPreferences;
}

std::vector<std::string> windowArguments(const std::string& url, const fs::path& profile) {
  // --user-data-dir keeps the window on the launcher's own profile, the folder edgeRunning later
  // checks.
  return {
      "--app=" + url,
      "--user-data-dir=" + profile.u8string(),
      "--no-first-run",
      "--no-default-browser-check",
      "--disable-sync",
      "--lang=tr",
      "--disable-extensions",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-default-apps",
      "--no-pings",
      "--disable-features=msEdgeStartupBoost,EdgeCollections,msEdgeShopping",
      "--window-size=1300,880",
  };
}

void openWindow(const fs::path& browser, const std::string& url, const fs::path& profile, Log* log) {
  seedProfile(profile);
  if (!browser.empty()) {
    std::string err;
    // A failed start is logged and then falls through to the default browser.
    if (platform::startProcess(browser, windowArguments(url, profile), err)) return;
    if (log) log->write("tarayıcı açılamadı: " + err);
  }
  platform::openDefaultBrowser(url);
}

bool edgeRunning(const fs::path& profile) { return platform::profileInUse(profile); }
