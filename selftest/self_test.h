// The "test" command: checks of the embedded tree and of a private server.
#pragma once

#include <cstdio>

// Prints one line per check and the end line to out; returns the exit code (0 all passed, else 1).
int kendiniDene(std::FILE* out);
