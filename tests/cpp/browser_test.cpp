// The application window's command line and the seeded profile.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "launcher/browser.h"
#include "test_dir.h"

namespace fs = std::filesystem;

TEST(WindowArguments, ThirteenArgumentsInTheirOrder) {
  const fs::path profile = fs::u8path(u8"/ev/Öğretmen/Perdix/Lavora/Profil");
  const std::string dataArg = "--user-data-dir=" + profile.u8string();
  for (const char* start : {"/", "/tala/yukle.html", "/vemo/yukle.html"}) {
    const std::string url = std::string("http://127.0.0.1:47422") + start;
    const std::vector<std::string> want = {
        "--app=" + url,
        dataArg,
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
    EXPECT_EQ(windowArguments(url, profile), want) << start;
  }
}

namespace {
std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
}  // namespace

TEST(SeedProfile, WritesThe107BytesOnceAndNeverOverwrites) {
  TestDir dir;
  const fs::path profile = dir.path() / "Perdix" / "Lavora" / "Profil";
  const fs::path prefs = profile / "Default" / "Preferences";

  seedProfile(profile);  // every missing folder is made
  const std::string seed = readAll(prefs);
  EXPECT_EQ(seed,
            R"({"download":{"prompt_for_download":true,"directory_upgrade":true},"browser":{"has_seen_welcome_page":true}})");
  EXPECT_EQ(seed.size(), 107u);

  // Whatever the browser has made of the file since, it stays as it is: empty, other JSON, or not JSON.
  for (const std::string kept : {std::string(), std::string("{\"download\":{}}"), std::string("\x00\xff bozuk", 7)}) {
    { std::ofstream(prefs, std::ios::binary | std::ios::trunc) << kept; }
    seedProfile(profile);
    EXPECT_EQ(readAll(prefs), kept);
  }
}

TEST(SeedProfile, FailuresAreIgnored) {
  TestDir dir;
  // "Default" is a file, so the seed's folder cannot be made.
  std::ofstream(dir.path() / "Default") << "x";
  seedProfile(dir.path());
  EXPECT_EQ(readAll(dir.path() / "Default"), "x");
}
