/*
 * Reads surum.txt in the data folder and trims white space, falling back to the built-in package
 * version when the file cannot be opened or read; a blank file gives "".
 */
#include "base/installed_version.h"

#include <fstream>
#include <iterator>

#include "base/data_dir.h"
#include "base/release.h"

std::string kuruluSurum() {
  std::ifstream in(dataDir() / "surum.txt", std::ios::binary);
  if (!in) return release::paket;
  std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return release::paket;
  const char* ws = " \t\r\n\v\f";
  size_t a = s.find_first_not_of(ws);
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(ws) - a + 1);
}
