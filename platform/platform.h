// The operating-system layer: everything that differs between Windows and POSIX systems.
// Strings are UTF-8 throughout; paths are std::filesystem paths.
#pragma once

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

namespace fs = std::filesystem;

// Process start: standard output in binary mode (bare line feeds), and the console of a
// GUI-subsystem process hidden where one was attached.
void prepareProcess();
void hideConsole();

// Command-line arguments after the program name, as UTF-8.
std::vector<std::string> arguments(int argc, char** argv);

// Environment variable as UTF-8; empty when unset.
std::string env(const char* name);

// Folder under which the per-user data folder is made: LOCALAPPDATA when set; on POSIX systems
// then $XDG_DATA_HOME when it exists, or ~/.local/share (made when the home folder exists but it
// does not); else the temporary folder.
fs::path dataBase();

int processId();
std::tm localTime(std::time_t t);

// Modal error message for the user: a message box on Windows; elsewhere a desktop dialog where
// one can be shown, else the text on standard error.
void msgBox(const std::string& text);

// Starts a program without waiting for it; it inherits none of the launcher's open files or
// sockets, and its standard streams are the null device. On failure returns false and fills err with the system's error text.
bool startProcess(const fs::path& program, const std::vector<std::string>& args, std::string& err);

// Opens the URL with the user's default browser (not waited for, result ignored).
void openDefaultBrowser(const std::string& url);

// Browser executables to try, in order, for the application window, built from the environment
// variables that `env` returns (platform::env in the product), and whether a candidate can be
// started (it exists, is not a folder and, where the system has the notion, is executable).
std::vector<fs::path> browserCandidates(const std::function<std::string(const char*)>& env);
bool runnableFile(const fs::path& p);

// True while a browser runs on the given profile folder.
bool profileInUse(const fs::path& profile);

// Named mutex that marks the first launcher of the session; true when this process is the first.
bool firstInstance();

// Opens a file for appending, creating it when missing; nullptr on failure.
std::FILE* openAppend(const fs::path& p);

// Socket options of a loopback listener, set before it binds. POSIX: SO_REUSEADDR, so a restarted
// launcher takes its port (and so its browser origin) back while old connections linger. Windows:
// SO_EXCLUSIVEADDRUSE, so no other program can bind the same port and answer in its place.
void prepareListener(std::uintptr_t socket);

// Modification time of a file in seconds since the epoch, when it can be read.
std::optional<std::time_t> modificationTime(const fs::path& p);

}  // namespace platform
