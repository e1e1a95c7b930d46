// Files on disk, read and saved with care: only regular files, no blocking, bounded memory.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kestrune::platform {

using FileBytes = std::vector<std::uint8_t>;

// The whole of a regular file of at most maxBytes. A larger file is refused before a byte of it
// is read. A missing file, or anything but a regular file in its place (a FIFO, a device, a
// folder), gives nullopt without ever blocking.
std::optional<FileBytes> ReadRegularFile(const std::string& path, std::uintmax_t maxBytes);

// The first `size` bytes of a regular file; bytes past its end read as 0. A missing file is
// created empty, but never through a dangling symbolic link. A file that can be read but not
// written is still read. nullopt when it can't be opened at all or isn't a regular file.
std::optional<FileBytes> ReadFileStart(const std::string& path, std::size_t size);

// Puts `record` at the start of the file and keeps whatever lies beyond it. The new contents go
// to a temporary file beside the real one (a symbolic link is followed to its target's folder),
// reach the disk, and only then replace it, with the old file's owner, group and mode. Where
// that can't be done (a folder we may not add to, an owner we can't give) the record is written
// into the file itself. A write that a file-size limit refuses fails like any other. False when
// nothing was written.
bool WriteFileStart(const std::string& path, const FileBytes& record);

// Removes the temporary files NAME.<pid>.tmp that saves of `path` left behind when they were
// killed, those of processes no longer running.
void RemoveLeftoverTemporaries(const std::string& path);

// Where `path` leads when its symbolic links are followed to the end; the path itself when it
// is no link. The target need not exist. nullopt for a loop of links.
std::optional<std::string> FollowLinks(const std::string& path);

}  // namespace kestrune::platform
