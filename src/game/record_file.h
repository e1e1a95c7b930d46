// Fixed-length binary records at the start of a file that may hold more bytes after them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rules/data_records.h"

namespace kestrune {

// The first `size` bytes of the file; bytes past its end read as 0. A missing file is created
// empty. A file that can be read but not written (a read-only install) is still read. nullopt
// when the file can't be opened at all, or something other than a file lies in its place.
std::optional<Bytes> ReadRecord(const std::string& path, std::size_t size);

// Puts `record` at the start of the file and keeps whatever lies beyond it. The new contents go
// to a temporary file beside the old one (or beside a link's target), reach the disk, and only
// then replace it, so a crash, a full disk or a file-size limit leaves the old file whole.
// False when nothing was written.
bool WriteRecord(const std::string& path, const Bytes& record);

}  // namespace kestrune
