/*
 * Returns the per-user data folder after making it; failures ignored.
 */
#include "launcher/data_dir.h"

#include "platform/platform.h"

std::filesystem::path dataDir() {
  std::filesystem::path p = platform::dataBase() / "Perdix" / "Lavora";
  std::error_code ec;
  std::filesystem::create_directories(p, ec);
  return p;
}
