#include "AtomicFileWriter.h"

#include "platform/core/PathParts.h"
#include "platform/core/ReadableFileCheck.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <string_view>
#include <unistd.h>

namespace fellstride {
namespace {

constexpr std::size_t kWriteBufferSize = 1 << 16;
constexpr int kNameAttempts = 100;

// Temporary files are named "." + the file's name + the marker + a random
// suffix, so that leftovers are found beside the file they belong to and
// nothing else ever matches.
constexpr std::string_view kTempMarker = ".fellstride-save-";
constexpr std::string_view kSuffixLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kSuffixLength = 6;
constexpr std::size_t kMaxNameBytes = 255;

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file's name is cut where needed, so that a file whose own name is near
// the length limit still gets a temporary file beside it.
std::string TempPrefix(const std::string& target) {
    const std::size_t room = kMaxNameBytes - 1 - kTempMarker.size() - kSuffixLength;
    return "." + NameOf(target).substr(0, room) + std::string(kTempMarker);
}

std::string TempPathPrefix(const std::string& target) {
    std::string folder = FolderOf(target);
    if (folder.back() != '/') {
        folder += '/';
    }
    return folder + TempPrefix(target);
}

std::string RandomSuffix() {
    thread_local std::mt19937 engine{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, kSuffixLetters.size() - 1);
    std::string suffix(kSuffixLength, ' ');
    for (char& letter : suffix) {
        letter = kSuffixLetters[pick(engine)];
    }
    return suffix;
}

// The file system (or the kernel) has no atomic swap or no-replace rename.
bool CannotSwap(int error) {
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
}

bool IsLeftoverName(std::string_view name, std::string_view prefix) {
    return name.size() == prefix.size() + kSuffixLength &&
           name.substr(0, prefix.size()) == prefix &&
           name.substr(prefix.size()).find_first_not_of(kSuffixLetters) == std::string_view::npos;
}

// The file a save replaces: path itself, or the file its chain of symbolic
// links finally names. A link that points nowhere is refused, so that the
// save never turns it into a plain file.
FileError ResolveTarget(const std::string& path, std::string& target) {
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) {
        target = path;
        return {};
    }
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr) {
        const int error = errno;
        return {FileStep::FollowLink, error,
                error == ENOENT ? FileKind::DanglingLink : FileKind::Regular};
    }
    target = resolved;
    std::free(resolved);
    return {};
}

} // namespace

AtomicFileWriter::~AtomicFileWriter() {
    Abort();
}

bool AtomicFileWriter::Begin(const std::string& path) {
    Abort();
    m_error = {};
    if (const FileError link = ResolveTarget(path, m_target); link.Failed()) {
        m_error = link;
        return false;
    }
    if (!CheckTarget() || !OpenTemporary()) {
        return false;
    }
    TakeOverOwnerAndMode();
    m_buffer.clear();
    m_buffer.reserve(kWriteBufferSize);
    return true;
}

bool AtomicFileWriter::Write(const void* bytes, std::size_t count) {
    if (m_fd < 0 || m_error.Failed()) {
        return false;
    }
    const auto* data = static_cast<const std::uint8_t*>(bytes);
    if (m_buffer.size() + count > kWriteBufferSize && !Flush()) {
        return false;
    }
    if (count >= kWriteBufferSize) {
        return WriteAll(data, count);
    }
    m_buffer.insert(m_buffer.end(), data, data + count);
    return true;
}

bool AtomicFileWriter::Commit(const ReplaceGuard* guard) {
    m_replacement = {};
    if (m_fd < 0) {
        return false;
    }
    bool ok = Flush();
    if (ok && Calls().Fsync(m_fd) != 0) {
        ok = Fail(FileStep::Sync, errno);
    }
    if (struct stat written{}; ok && ::fstat(m_fd, &written) == 0) {
        m_replacement.written = StampOfStatus(written);
    }
    if (Calls().Close(m_fd) != 0 && ok) {
        ok = Fail(FileStep::Close, errno);
    }
    m_fd = -1;
    // Looked at again: the file may have been write-protected, or replaced, meanwhile.
    ok = ok && CheckTarget() && (guard == nullptr || StillExpected(*guard)) && Replace(guard);
    if (!ok) {
        Calls().Unlink(m_temp.c_str());
        m_replacement = {};
    }
    m_temp.clear();
    if (!ok) {
        return false;
    }
    const bool synced = SyncFolder();
    const std::optional<FileStamp> now = LookAtStamp(m_target, Calls());
    m_replacement.replacedSince = now && *now != m_replacement.written;
    return synced;
}

void AtomicFileWriter::Abort() {
    if (m_fd >= 0) {
        Calls().Close(m_fd);
        m_fd = -1;
    }
    if (!m_temp.empty()) {
        Calls().Unlink(m_temp.c_str());
        m_temp.clear();
    }
    m_buffer.clear();
}

int AtomicFileWriter::RemoveLeftovers(const std::string& path) {
    std::string target;
    if (ResolveTarget(path, target).Failed()) {
        return 0;
    }
    DIR* folder = ::opendir(FolderOf(target).c_str());
    if (folder == nullptr) {
        return 0;
    }
    const std::string prefix = TempPrefix(target);
    int removed = 0;
    while (const dirent* entry = ::readdir(folder)) {
        struct stat info {};
        if (IsLeftoverName(entry->d_name, prefix) &&
            ::fstatat(::dirfd(folder), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode) && ::unlinkat(::dirfd(folder), entry->d_name, 0) == 0) {
            ++removed;
        }
    }
    ::closedir(folder);
    return removed;
}

std::string AtomicFileWriter::TemporaryName(const std::string& path) {
    return TempPrefix(path) + RandomSuffix();
}

bool AtomicFileWriter::Fail(FileStep step, int error) {
    m_error = FileError::At(step, error);
    return false;
}

// The file about to be replaced, when there is one, must be a regular file
// that the user has not write-protected. No write bit at all counts as
// protected even for a process that could write it anyway.
bool AtomicFileWriter::CheckTarget() {
    m_hasOld = Calls().Stat(m_target.c_str(), m_old) == 0;
    if (!m_hasOld) {
        // Nothing there is a new file; a file that cannot be looked at is no
        // file to replace blindly.
        return errno == ENOENT || errno == ENOTDIR || Fail(FileStep::Inspect, errno);
    }
    const FileKind kind = KindOfMode(m_old.st_mode);
    if (kind != FileKind::Regular) {
        m_error = {FileStep::Inspect, 0, kind};
        return false;
    }
    if ((m_old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        return Fail(FileStep::CheckWritable, EACCES);
    }
    if (::faccessat(AT_FDCWD, m_target.c_str(), W_OK, AT_EACCESS) != 0) {
        return Fail(FileStep::CheckWritable, errno);
    }
    return true;
}

// The file as CheckTarget last saw it is the version the save may replace.
bool AtomicFileWriter::StillExpected(const ReplaceGuard& guard) {
    const FileStamp now = m_hasOld ? StampOfStatus(m_old) : FileStamp{};
    return now == guard.expected || Fail(FileStep::Overtaken, 0);
}

bool AtomicFileWriter::Replace(const ReplaceGuard* guard) {
    if (guard != nullptr) {
        const bool swapped = guard->expected.exists
                                 ? Calls().Exchange(m_temp.c_str(), m_target.c_str()) == 0
                                 : Calls().RenameNoReplace(m_temp.c_str(), m_target.c_str()) == 0;
        if (swapped && guard->expected.exists) {
            SetAsideSwappedOut(*guard);
        }
        if (swapped) {
            return true;
        }
        if (errno == EEXIST || errno == ENOENT) {
            return Fail(FileStep::Overtaken, errno); // a file came, or went, meanwhile
        }
        if (!CannotSwap(errno)) {
            return Fail(FileStep::Rename, errno);
        }
        // Without the file system's help the window narrows to the rename itself.
        if (!CheckTarget() || !StillExpected(*guard)) {
            return false;
        }
    }
    return Calls().Rename(m_temp.c_str(), m_target.c_str()) == 0 || Fail(FileStep::Rename, errno);
}

// The temporary's name now holds what was in the file's place: the version
// the save merged against goes; any other is another program's and stays.
void AtomicFileWriter::SetAsideSwappedOut(const ReplaceGuard& guard) {
    struct stat old {};
    if (Calls().Stat(m_temp.c_str(), old) == 0 && StampOfStatus(old) == guard.expected) {
        Calls().Unlink(m_temp.c_str());
        return;
    }
    m_replacement.displaced = m_temp;
    if (!guard.keepOtherAs.empty() &&
        (Calls().RenameNoReplace(m_temp.c_str(), guard.keepOtherAs.c_str()) == 0 ||
         (CannotSwap(errno) && Calls().Rename(m_temp.c_str(), guard.keepOtherAs.c_str()) == 0))) {
        m_replacement.displaced = guard.keepOtherAs;
    }
}

bool AtomicFileWriter::OpenTemporary() {
    const std::string prefix = TempPathPrefix(m_target);
    // A new file gets the default mode less the umask. A replacement starts
    // with the old file's mode, so that a failing chmod cannot narrow it to
    // private; it stays private only while it belongs to another owner or group.
    unsigned mode = 0666;
    if (m_hasOld) {
        const bool ours = m_old.st_uid == ::geteuid() && m_old.st_gid == ::getegid();
        mode = ours ? (m_old.st_mode & 0777) : 0600;
    }
    int error = EEXIST;
    for (int attempt = 0; attempt < kNameAttempts && error == EEXIST; ++attempt) {
        m_temp = prefix + RandomSuffix();
        m_fd = Calls().Open(m_temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (m_fd >= 0) {
            return true;
        }
        error = errno;
    }
    m_temp.clear();
    return Fail(FileStep::CreateTemporary, error);
}

// Owner first: giving a file away clears its set-id bits, which the mode
// then restores.
void AtomicFileWriter::TakeOverOwnerAndMode() const {
    if (!m_hasOld) {
        return;
    }
    struct stat mine {};
    if (::fstat(m_fd, &mine) == 0 && (mine.st_uid != m_old.st_uid || mine.st_gid != m_old.st_gid)) {
        if (::fchown(m_fd, m_old.st_uid, m_old.st_gid) != 0 &&
            ::fchown(m_fd, static_cast<uid_t>(-1), m_old.st_gid) != 0) {
            // Neither owner nor group may be given: the new file stays ours.
        }
    }
    ::fchmod(m_fd, m_old.st_mode & 07777);
}

bool AtomicFileWriter::Flush() {
    if (m_error.Failed()) {
        return false;
    }
    const bool ok = WriteAll(m_buffer.data(), m_buffer.size());
    m_buffer.clear();
    return ok;
}

bool AtomicFileWriter::WriteAll(const std::uint8_t* bytes, std::size_t count) {
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = Calls().Write(m_fd, bytes + done, count - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return Fail(FileStep::Write, n < 0 ? errno : EIO);
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Makes the rename itself durable. A folder this process may not open cannot
// be synced, and a file system that cannot sync folders says EINVAL; neither
// is a fault of the disk.
bool AtomicFileWriter::SyncFolder() {
    const int fd = Calls().Open(FolderOf(m_target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) {
        return true;
    }
    bool ok = true;
    if (Calls().Fsync(fd) != 0 && errno != EINVAL) {
        ok = Fail(FileStep::FolderSync, errno);
    }
    Calls().Close(fd);
    return ok;
}

} // namespace fellstride
