#include "game/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

namespace kestrune {
namespace {

class Fd {
  public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int Get() const { return fd_; }
    bool Ok() const { return fd_ >= 0; }
    // close() can report a late write error; it counts.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

int OpenRetrying(const char* path, int flags, mode_t mode = 0) {
    int fd;
    do {
        fd = ::open(path, flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Reads up to `limit` bytes (all of them when limit is 0); false on a read error.
bool ReadUpTo(int fd, std::size_t limit, Bytes* out) {
    std::uint8_t buffer[4096];
    for (;;) {
        std::size_t want = sizeof buffer;
        if (limit != 0) {
            if (out->size() >= limit) return true;
            want = std::min(want, limit - out->size());
        }
        const ssize_t n = ::read(fd, buffer, want);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        out->insert(out->end(), buffer, buffer + n);
    }
}

bool WriteAll(int fd, const Bytes& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Only the record itself: the bytes after it are not touched.
bool WriteInPlace(const std::string& path, const Bytes& record) {
    Fd fd(OpenRetrying(path.c_str(), O_WRONLY));
    if (!fd.Ok()) return false;
    std::size_t done = 0;
    while (done < record.size()) {
        const ssize_t n = ::pwrite(fd.Get(), record.data() + done, record.size() - done,
                                   static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return ::fsync(fd.Get()) == 0 && fd.Close();
}

std::string FolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

}  // namespace

std::optional<Bytes> ReadRecord(const std::string& path, std::size_t size) {
    int raw = OpenRetrying(path.c_str(), O_RDWR | O_CREAT, 0666);
    if (raw < 0) raw = OpenRetrying(path.c_str(), O_RDONLY);
    Fd fd(raw);
    if (!fd.Ok()) return std::nullopt;
    Bytes bytes;
    ReadUpTo(fd.Get(), size, &bytes);  // what was read before an error still counts
    bytes.resize(size, 0);
    return bytes;
}

bool WriteRecord(const std::string& path, const Bytes& record) {
    // The old file: it must be writable (a read-only file stays as it is, as it would if
    // written in place), and its bytes past the record are kept.
    Bytes contents = record;
    mode_t mode = 0666;
    bool existed = false;
    {
        Fd old(OpenRetrying(path.c_str(), O_RDWR));
        if (!old.Ok() && errno != ENOENT) return false;
        if (old.Ok()) {
            existed = true;
            struct stat st {};
            if (::fstat(old.Get(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
            mode = st.st_mode & 07777;
            Bytes bytes;
            if (!ReadUpTo(old.Get(), 0, &bytes)) return false;
            if (bytes.size() > record.size())
                contents.insert(contents.end(), bytes.begin() + record.size(), bytes.end());
        }
    }

    // One temporary name per process; one left behind by a crash is ours to replace.
    const std::string temp = path + "." + std::to_string(::getpid()) + ".tmp";
    const int flags = O_WRONLY | O_CREAT | O_EXCL;
    int raw = OpenRetrying(temp.c_str(), flags, 0666);
    if (raw < 0 && errno == EEXIST && ::unlink(temp.c_str()) == 0)
        raw = OpenRetrying(temp.c_str(), flags, 0666);
    if (raw < 0 && existed && (errno == EACCES || errno == EPERM)) {
        // A folder we may not add to, holding a file we may write: write it in place as before.
        return WriteInPlace(path, record);
    }
    Fd out(raw);
    if (!out.Ok()) return false;
    const bool written = (!existed || ::fchmod(out.Get(), mode) == 0) &&
                         WriteAll(out.Get(), contents) && ::fsync(out.Get()) == 0 && out.Close();
    if (!written || ::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    // The rename itself reaches the disk with the folder.
    Fd folder(OpenRetrying(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY));
    if (folder.Ok()) ::fsync(folder.Get());
    return true;
}

}  // namespace kestrune
