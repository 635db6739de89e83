// Content types of served files.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// How many first bytes of a file the sniffing looks at.
constexpr size_t kSniffLength = 512;

// By the name's extension (case ignored), when the extension is known.
std::optional<std::string> typeByExtension(std::string_view name);

// By the name's extension (case ignored); for unknown extensions, by the first bytes of the content.
std::string contentType(std::string_view name, std::string_view content);
