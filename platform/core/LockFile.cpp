/*
 * Takes, inspects, renews and releases one lock file on disk. Take alternates Create, which makes
 * the file with O_EXCL and writes this process's lines, with Inspect, which checks what is already
 * there and reads its holder. A stale lock is removed only through RemoveUnlessHeldOpen and then
 * made again. Holding the lock means keeping the descriptor in m_fd open, and Release unlinks the
 * file only while its name still leads to that descriptor's file.
 */
#include "platform/core/LockFile.h"

#include "platform/core/ProcessIdentity.h"
#include "platform/core/ReadableFileCheck.h"
#include "platform/core/Utf8.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fellstride {
namespace {

// Two rounds of create and inspect: a lock that reappears each time it is removed as stale counts
// as held.
constexpr int kStaleRetries = 2;

// The advisory locks QLockFile takes: flock for this computer, fcntl for
// network file systems. Where either is not supported the file alone counts.
void HoldOpenFile(int fd) {
    (void)::flock(fd, LOCK_EX | LOCK_NB);
    // Zeroed l_start and l_len cover the whole file, however long it grows.
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    (void)::fcntl(fd, F_SETLK, &whole);
}

bool WriteWhole(int fd, const std::string& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t step = ::write(fd, bytes.data() + written, bytes.size() - written);
        // A write interrupted by a signal is retried; a zero-length or failed write ends the loop
        // as a failure.
        if (step < 0 && errno == EINTR) {
            continue;
        }
        if (step <= 0) {
            return false;
        }
        written += static_cast<std::size_t>(step);
    }
    return true;
}

std::string ReadLimited(int fd, std::size_t limit) {
    // The buffer is sized to limit and then cut back to what was read, so a longer file is read no
    // further. A read error keeps the bytes that came before it.
    std::string content(limit, '\0');
    std::size_t filled = 0;
    while (filled < limit) {
        const ssize_t step = ::read(fd, content.data() + filled, limit - filled);
        if (step < 0 && errno == EINTR) {
            continue;
        }
        if (step <= 0) {
            break;
        }
        filled += static_cast<std::size_t>(step);
    }
    content.resize(filled);
    return content;
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

UserText KindPhrase(FileKind kind) {
    switch (kind) {
    case FileKind::Regular:
        return FS_TR("LockFile", "a file");
    case FileKind::Missing:
    case FileKind::DanglingLink:
        return FS_TR("LockFile", "nothing");
    case FileKind::Folder:
        return FS_TR("LockFile", "a folder");
    case FileKind::NamedPipe:
        return FS_TR("LockFile", "a named pipe");
    case FileKind::CharacterDevice:
        return FS_TR("LockFile", "a character device");
    case FileKind::BlockDevice:
        return FS_TR("LockFile", "a block device");
    case FileKind::Socket:
        return FS_TR("LockFile", "a socket");
    case FileKind::Other:
        break;
    }
    return FS_TR("LockFile", "something other than a file");
}

UserText SystemWords(int error) {
    return UserText::Plain(FromUtf8(std::strerror(error)));
}

} // namespace

LockFile::Outcome LockFile::Take() {
    // A lock this object already holds is let go first, and the holder and failure are cleared, so
    // each Take starts clean.
    Release();
    m_holder = {};
    m_failure = {};
    for (int attempt = 0; attempt < kStaleRetries; ++attempt) {
        switch (Create()) {
        case Made::Made:
            return Outcome::Taken;
        case Made::NoFolder:
            return Outcome::NoFolder;
        case Made::Failed:
            return Outcome::Failed;
        case Made::Exists:
            break;
        }
        switch (Inspect()) {
        case Found::Gone:
            // Removed between the create and the look: try creating again.
            continue;
        case Found::Stale:
            // When the stale file cannot be removed, because another program still holds its flock
            // or the name changed meanwhile, it counts as held.
            if (!RemoveUnlessHeldOpen()) {
                return Outcome::Held;
            }
            continue;
        case Found::Live:
            return Outcome::Held;
        case Found::Refused:
            return Outcome::Failed;
        }
    }
    // Made again by someone else each time it went: a live program.
    return Outcome::Held;
}

LockFile::Made LockFile::Create() {
    // O_EXCL fails with EEXIST when anything, a dangling link included, already has the name, so
    // creating the file is also the test of whether the lock is there.
    const int fd =
        ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int error = errno;
        switch (error) {
        case EEXIST:
            return Made::Exists;
        // A missing folder, or a part of the path that is not a folder, is kept apart from other
        // failures so the caller can tell it.
        case ENOENT:
        case ENOTDIR:
            return Made::NoFolder;
        case EACCES:
        case EPERM:
        case EROFS:
            Fail(
                FS_TR("LockFile", "you may not create the lock file \"%1\"").Arg(FromUtf8(m_path)));
            return Made::Failed;
        default:
            Fail(FS_TR("LockFile", "the lock file \"%1\" could not be made: %2")
                     .Arg(FromUtf8(m_path))
                     .Arg(SystemWords(error)));
            return Made::Failed;
        }
    }
    HoldOpenFile(fd);
    if (!WriteWhole(fd, LockContentOfThisProcess())) {
        // errno is saved before unlink and close can change it. The half-written file is removed
        // so that no lock without a full process id is left behind.
        const int error = errno;
        ::unlink(m_path.c_str());
        ::close(fd);
        Fail(FS_TR("LockFile", "the lock file \"%1\" could not be written: %2")
                 .Arg(FromUtf8(m_path))
                 .Arg(SystemWords(error)));
        return Made::Failed;
    }
    // As QLockFile does; a disk that cannot sync still holds the file.
    (void)::fdatasync(fd);
    // From here the lock counts as taken until Release closes this descriptor.
    m_fd = fd;
    return Made::Made;
}

LockFile::Found LockFile::Inspect() {
    struct stat link {};
    if (::lstat(m_path.c_str(), &link) != 0) {
        if (errno == ENOENT) {
            return Found::Gone;
        }
        Fail(FS_TR("LockFile", "the lock file \"%1\" could not be read: %2")
                 .Arg(FromUtf8(m_path))
                 .Arg(SystemWords(errno)));
        return Found::Refused;
    }
    // lstat sees the link itself; stat on the path only names what the link points to, for the
    // message.
    if (S_ISLNK(link.st_mode)) {
        struct stat target {};
        const FileKind kind =
            ::stat(m_path.c_str(), &target) == 0 ? KindOfMode(target.st_mode) : FileKind::Missing;
        Fail(FS_TR("LockFile", "the lock file \"%1\" is a symbolic link to %2, not a lock file")
                 .Arg(FromUtf8(m_path))
                 .Arg(KindPhrase(kind)));
        return Found::Refused;
    }
    if (!S_ISREG(link.st_mode)) {
        Fail(FS_TR("LockFile", "the lock file \"%1\" is %2, not a lock file")
                 .Arg(FromUtf8(m_path))
                 .Arg(KindPhrase(KindOfMode(link.st_mode))));
        return Found::Refused;
    }
    // Swapped for something else since the look: never blocks, never follows.
    const int fd =
        ::open(m_path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) {
            return Found::Gone;
        }
        Fail(FS_TR("LockFile", "the lock file \"%1\" could not be read: %2")
                 .Arg(FromUtf8(m_path))
                 .Arg(SystemWords(errno)));
        return Found::Refused;
    }
    struct stat opened {};
    // The opened file must be the regular file lstat saw. If the name changed in between, the
    // result is Gone, so Take tries to create the file again.
    const bool same =
        ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && SameFile(opened, link);
    const Found found = same ? InspectContent(fd, opened.st_mtim.tv_sec) : Found::Gone;
    ::close(fd);
    return found;
}

LockFile::Found LockFile::InspectContent(int fd, long long modifiedSeconds) {
    const std::optional<LockHolder> holder = ParseLockContent(ReadLimited(fd, kMaxContentBytes));
    if (!holder) {
        return Found::Stale;
    }
    m_holder = *holder;
    // Clamped at 0, so a modification time later than now gives an age of 0.
    m_holder.ageSeconds =
        std::max<long long>(0, static_cast<long long>(std::time(nullptr)) - modifiedSeconds);
    // A lock without a host name is judged as this computer's. On another computer its process
    // cannot be checked, so it stays live.
    const bool onThisHost = m_holder.host.empty() || m_holder.host == ThisHostName();
    if (onThisHost && !IsProcessRunning(m_holder.pid, m_holder.program)) {
        return Found::Stale;
    }
    return Found::Live;
}

// A program that still holds the file open keeps it, whatever it says.
bool LockFile::RemoveUnlessHeldOpen() {
    const int fd =
        ::open(m_path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // A file already gone counts as removed; any other open error leaves it in place.
        return errno == ENOENT;
    }
    struct stat opened {};
    struct stat named {};
    bool removed = false;
    // The exclusive flock succeeds only when no other descriptor holds it. The name must also
    // still lead to the opened file, so neither a held lock nor a replacement is unlinked.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 &&
        S_ISREG(opened.st_mode) && ::lstat(m_path.c_str(), &named) == 0 &&
        SameFile(opened, named)) {
        removed = ::unlink(m_path.c_str()) == 0 || errno == ENOENT;
    }
    ::close(fd);
    return removed;
}

void LockFile::RemoveAnyway() {
    struct stat named {};
    // Only a regular file is removed; a folder, link or device at the name is left for Take to
    // refuse.
    if (::lstat(m_path.c_str(), &named) == 0 && S_ISREG(named.st_mode)) {
        (void)::unlink(m_path.c_str());
    }
}

void LockFile::Refresh() {
    // A lock that cannot be touched only looks older to others, who then ask.
    if (m_fd >= 0) {
        (void)::futimens(m_fd, nullptr);
    }
}

void LockFile::Release() {
    if (m_fd < 0) {
        return;
    }
    struct stat held {};
    struct stat named {};
    // Unlinked only while the name still leads to the held file, so a lock another program made
    // after ours went is kept. The descriptor is closed either way.
    if (::fstat(m_fd, &held) == 0 && ::lstat(m_path.c_str(), &named) == 0 &&
        SameFile(held, named)) {
        (void)::unlink(m_path.c_str());
    }
    ::close(m_fd);
    m_fd = -1;
}

void LockFile::Fail(UserText why) {
    m_failure = std::move(why);
}

} // namespace fellstride
