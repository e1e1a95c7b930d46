// Reading and saving files on disk: the system calls, their retries and their failures.
#include "platform/disk_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <filesystem>

namespace kestrune::platform {
namespace {

namespace fs = std::filesystem;

// Bytes past a record are copied through a buffer of this size, however large the file.
constexpr std::size_t kChunkBytes = 64 * 1024;
// The kernel's own limit on links followed in one path.
constexpr int kMaxLinks = 40;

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

// Never blocks: a FIFO in a file's place would otherwise hang the open or the first read.
int Open(const std::string& path, int flags, mode_t mode = 0) {
    int fd;
    do {
        fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool IsRegularFile(int fd, struct stat* st) { return ::fstat(fd, st) == 0 && S_ISREG(st->st_mode); }

// Reads up to `limit` bytes; false on a read error.
bool ReadUpTo(int fd, std::size_t limit, FileBytes* out) {
    std::uint8_t buffer[4096];
    while (out->size() < limit) {
        const std::size_t want = std::min(sizeof buffer, limit - out->size());
        const ssize_t n = ::read(fd, buffer, want);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        out->insert(out->end(), buffer, buffer + n);
    }
    return true;
}

bool WriteAt(int fd, const std::uint8_t* bytes, std::size_t size, off_t at) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pwrite(fd, bytes + done, size - done, at + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Bytes [from, end) of `in` to the same places of `out`, a chunk at a time. The holes of a
// sparse file are skipped, so they stay holes; the length is set at the end.
bool CopyRange(int in, int out, off_t from, off_t end) {
    std::vector<std::uint8_t> chunk(kChunkBytes);
    off_t at = from;
    while (at < end) {
        off_t data = ::lseek(in, at, SEEK_DATA);
        if (data < 0 && errno == ENXIO) break;  // nothing but a hole is left
        if (data < 0) data = at;                // no holes known here: all of it is data
        off_t hole = ::lseek(in, data, SEEK_HOLE);
        if (hole < 0 || hole > end) hole = end;
        for (at = data; at < hole;) {
            const auto want = static_cast<std::size_t>(std::min<off_t>(kChunkBytes, hole - at));
            const ssize_t n = ::pread(in, chunk.data(), want, at);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0 || !WriteAt(out, chunk.data(), static_cast<std::size_t>(n), at))
                return false;
            at += n;
        }
    }
    return ::ftruncate(out, end) == 0;
}

// Only the record itself: the bytes after it are not touched, and the file keeps its inode.
bool WriteInPlace(int fd, const FileBytes& record) {
    return WriteAt(fd, record.data(), record.size(), 0) && ::fsync(fd) == 0;
}

// The new file takes the place of the old one for its owner and its group too.
bool TakeOwnerAndMode(int fd, const struct stat& old) {
    struct stat now {};
    if (::fstat(fd, &now) != 0) return false;
    if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) &&
        ::fchown(fd, old.st_uid, old.st_gid) != 0)
        return false;
    // After the owner: a change of owner clears the set-id bits.
    return ::fchmod(fd, old.st_mode & 07777) == 0;
}

// While it lives, a write past the file-size limit fails (EFBIG) instead of killing the
// process with SIGXFSZ. A handler of the program's own is left as it is.
class FileSizeSignalIgnored {
  public:
    FileSizeSignalIgnored() {
        if (::sigaction(SIGXFSZ, nullptr, &saved_) != 0 || (saved_.sa_flags & SA_SIGINFO) != 0 ||
            saved_.sa_handler != SIG_DFL)
            return;
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        active_ = ::sigaction(SIGXFSZ, &ignore, nullptr) == 0;
    }
    ~FileSizeSignalIgnored() {
        if (active_) ::sigaction(SIGXFSZ, &saved_, nullptr);
    }
    FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
    FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

  private:
    struct sigaction saved_ {};
    bool active_ = false;
};

std::string FolderOf(const std::string& path) {
    const std::string folder = fs::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

// One temporary name per process: NAME.<pid>.tmp.
std::string TemporaryName(const std::string& path) {
    return path + "." + std::to_string(::getpid()) + ".tmp";
}

// The process id in a temporary name of `file`'s, or 0 when the name is not one.
pid_t TemporaryPid(const std::string& name, const std::string& file) {
    const std::string prefix = file + ".", suffix = ".tmp";
    if (name.size() <= prefix.size() + suffix.size() || name.rfind(prefix, 0) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return 0;
    const std::string digits =
        name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    if (digits.size() > 9 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    return static_cast<pid_t>(std::stol(digits));
}

// A process that may be saving this very file right now keeps its temporary file.
bool MayBeSaving(pid_t pid) { return pid != ::getpid() && (::kill(pid, 0) == 0 || errno != ESRCH); }

void RemoveLeftoversBeside(const std::string& path) {
    const std::string file = fs::path(path).filename().string();
    const std::string folder = FolderOf(path);
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const pid_t pid = TemporaryPid(it->path().filename().string(), file);
        if (pid <= 0 || MayBeSaving(pid)) continue;
        std::error_code typeError;
        if (it->is_regular_file(typeError) && !it->is_symlink(typeError)) {
            ::unlink(it->path().c_str());
        }
    }
}

}  // namespace

std::optional<FileBytes> ReadRegularFile(const std::string& path, std::uintmax_t maxBytes) {
    Fd fd(Open(path, O_RDONLY));
    struct stat st {};
    if (!fd.Ok() || !IsRegularFile(fd.Get(), &st)) return std::nullopt;
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) return std::nullopt;
    // A file that grows while it is read is cut off one byte past the limit, and refused.
    const std::size_t limit =
        static_cast<std::size_t>(std::min<std::uintmax_t>(maxBytes, SIZE_MAX - 1)) + 1;
    FileBytes bytes;
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    if (!ReadUpTo(fd.Get(), limit, &bytes) || bytes.size() > maxBytes) return std::nullopt;
    return bytes;
}

std::optional<FileBytes> ReadFileStart(const std::string& path, std::size_t size) {
    RemoveLeftoverTemporaries(path);
    int raw = Open(path, O_RDWR);
    // O_EXCL: a dangling link is not followed to create its target.
    if (raw < 0 && errno == ENOENT) raw = Open(path, O_RDWR | O_CREAT | O_EXCL, 0666);
    if (raw < 0) raw = Open(path, O_RDONLY);
    Fd fd(raw);
    struct stat st {};
    if (!fd.Ok() || !IsRegularFile(fd.Get(), &st)) return std::nullopt;
    FileBytes bytes;
    ReadUpTo(fd.Get(), size, &bytes);  // what was read before an error still counts
    bytes.resize(size, 0);
    return bytes;
}

bool WriteFileStart(const std::string& path, const FileBytes& record) {
    const std::optional<std::string> target = FollowLinks(path);
    if (!target) return false;
    RemoveLeftoverTemporaries(path);
    const FileSizeSignalIgnored quiet;

    // The old file: it must be a regular file we may write (a read-only file stays as it is,
    // as it would if written in place), and its bytes past the record are kept.
    Fd old(Open(*target, O_RDWR));
    if (!old.Ok() && errno != ENOENT) return false;
    const bool existed = old.Ok();
    struct stat st {};
    if (existed && !IsRegularFile(old.Get(), &st)) return false;

    const std::string temp = TemporaryName(*target);
    const int flags = O_WRONLY | O_CREAT | O_EXCL;
    int raw = Open(temp, flags, 0666);
    if (raw < 0 && errno == EEXIST && ::unlink(temp.c_str()) == 0) raw = Open(temp, flags, 0666);
    if (raw < 0) {
        // A folder we may not add to, holding a file we may write.
        return existed && (errno == EACCES || errno == EPERM) && WriteInPlace(old.Get(), record);
    }
    Fd out(raw);
    if (existed && !TakeOwnerAndMode(out.Get(), st)) {
        out.Close();
        ::unlink(temp.c_str());
        return WriteInPlace(old.Get(), record);
    }
    const auto recordEnd = static_cast<off_t>(record.size());
    const bool written = WriteAt(out.Get(), record.data(), record.size(), 0) &&
                         (!existed || st.st_size <= recordEnd ||
                          CopyRange(old.Get(), out.Get(), recordEnd, st.st_size)) &&
                         ::fsync(out.Get()) == 0 && out.Close();
    if (!written || ::rename(temp.c_str(), target->c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    // The rename itself reaches the disk with the folder.
    Fd folder(Open(FolderOf(*target), O_RDONLY | O_DIRECTORY));
    if (folder.Ok()) ::fsync(folder.Get());
    return true;
}

void RemoveLeftoverTemporaries(const std::string& path) {
    RemoveLeftoversBeside(path);
    // Saves through a link leave theirs beside its target.
    const std::optional<std::string> target = FollowLinks(path);
    if (target && *target != path) RemoveLeftoversBeside(*target);
}

std::optional<std::string> FollowLinks(const std::string& path) {
    fs::path at = path;
    for (int links = 0; links <= kMaxLinks; ++links) {
        struct stat st {};
        if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return at.string();
        std::error_code ec;
        const fs::path to = fs::read_symlink(at, ec);
        if (ec) return std::nullopt;
        at = to.is_absolute() ? to : at.parent_path() / to;
    }
    return std::nullopt;
}

}  // namespace kestrune::platform
