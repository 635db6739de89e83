// Which tree the server answers from: an installed update on disk when it is newer than this
// executable and complete, else the tree linked into the executable. Decided anew on every call.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "server/trees.h"

// The on-disk tree's folder when it is to be served, else empty.
std::filesystem::path diskWWW();
std::shared_ptr<const Tree> kaynak();
// The tree inside the executable, whatever is installed.
const Tree& gomuluAgac();
// "kaynak:" text of the log and the self-test: the folder's path or "gömülü".
std::string kaynakAdi();
