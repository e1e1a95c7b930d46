// The settings and Top-10 records, read and written through the platform's disk files.
#include "game/record_file.h"

#include "platform/disk_files.h"

namespace kestrune {

// The file work itself, with its care for what may lie in a file's place, is the platform's.
std::optional<Bytes> ReadRecord(const std::string& path, std::size_t size) {
    return platform::ReadFileStart(path, size);
}

bool WriteRecord(const std::string& path, const Bytes& record) {
    return platform::WriteFileStart(path, record);
}

}  // namespace kestrune
