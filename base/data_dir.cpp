#include "base/data_dir.h"

#include "platform/platform.h"

std::filesystem::path dataDir() {
  std::filesystem::path p = platform::dataBase() / "Perdix" / "Lavora";
  std::error_code ec;
  // The folder holds the user's data (the browser profile): readable by its owner only.
  if (std::filesystem::create_directories(p, ec))
    std::filesystem::permissions(p, std::filesystem::perms::owner_all, ec);
  return p;
}
