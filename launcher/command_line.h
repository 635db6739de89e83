// Reading the command line: which mode to run and which page the window opens first.
#pragma once

#include <string>
#include <vector>

enum class Mode { Normal, Test, Sunucu, Guncelle };

struct CommandLine {
  Mode mode = Mode::Normal;
  std::string startPath = "/";
};

// Arguments after the program name. Leading '-' and '/' are stripped and case is ignored; a command
// word acts where it stands and nothing after it is read.
CommandLine scanCommandLine(const std::vector<std::string>& args);
