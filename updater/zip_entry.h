// The bytes of one ZIP entry, stored or deflated, checked against its declared size and CRC-32.
#pragma once

#include <functional>
#include <string>

#include "updater/zip_directory.h"

// Takes the next piece of decompressed bytes; false with err filled stops the copy.
using Sink = std::function<bool(const char* data, size_t n, std::string& err)>;

// Decompresses the entry whose data starts at dataOffset into the sink. Inflating stops as soon as
// the output passes the declared size, so a lying header cannot fill the disk.
bool zipEntryData(const ZipEntry& e, uint64_t dataOffset, const ReadAt& read, const Sink& sink, std::string& err);
