// Which ZIP entry names may be extracted below the staging folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The name's folder and file parts below the target folder ("/" and "\" both separate; empty and
// "." parts dropped), or nullopt when the name could reach outside it or name something other than
// a file there: ".." anywhere (even inside a part such as "a..b"), a leading separator (rooted or
// network path), a NUL or a colon (drive letters, alternate streams), a Windows device name as a
// part, or bytes that are not UTF-8.
std::optional<std::vector<std::string>> entryParts(std::string_view name);
