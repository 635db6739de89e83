// Content types of served files.
#pragma once

#include <string>
#include <string_view>

// By the name's extension (case ignored); for unknown extensions, by the first bytes of the content.
std::string contentType(std::string_view name, std::string_view content);
