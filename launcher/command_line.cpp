/*
 * Scans arguments in order: tala and vemo set the start page, the last one winning, while a mode
 * word ends the scan.
 */
#include "launcher/command_line.h"

#include <cctype>

static std::string word(const std::string& arg) {
  // Strips every leading '-' and '/': "--Tala" and "/TALA" both give "tala"; an argument of only
  // such characters gives "".
  size_t i = arg.find_first_not_of("-/");
  std::string w = i == std::string::npos ? std::string() : arg.substr(i);
  for (char& c : w) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return w;
}

CommandLine scanCommandLine(const std::vector<std::string>& args) {
  CommandLine cl;
  for (const auto& a : args) {
    std::string w = word(a);
    if (w == "tala") {
      cl.startPath = "/tala/yukle.html";
    } else if (w == "vemo") {
      cl.startPath = "/vemo/yukle.html";
    } else if (w == "test") {
      cl.mode = Mode::Test;
      break;
    } else if (w == "sunucu") {
      cl.mode = Mode::Sunucu;
      break;
    } else if (w == "guncelle") {
      cl.mode = Mode::Guncelle;
      break;
    }
  }
  return cl;
}
