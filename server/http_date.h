// HTTP dates ("Mon, 02 Jan 2006 15:04:05 GMT").
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

std::string httpDate(std::time_t t);
// Reads the three forms HTTP/1.1 allows; nullopt otherwise.
std::optional<std::time_t> parseHttpDate(std::string_view s);
