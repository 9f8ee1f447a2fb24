#include "ReadableFileCheck.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace fellstride {
namespace {

FileError CheckStat(const struct stat& info, std::uint64_t maxBytes) {
    const FileKind kind = KindOfMode(info.st_mode);
    if (kind != FileKind::Regular) {
        return {FileStep::Inspect, 0, kind};
    }
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
        return FileError::At(FileStep::Inspect, EFBIG);
    }
    return {};
}

// Why stat found nothing: a link that points nowhere is told apart from a
// path that names nothing at all.
FileError Absent(const std::string& path, int error) {
    struct stat link {};
    if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        return {FileStep::Inspect, error, FileKind::DanglingLink};
    }
    return {FileStep::Inspect, error, FileKind::Missing};
}

} // namespace

FileKind KindOfMode(mode_t mode) {
    switch (mode & S_IFMT) {
    case S_IFREG:
        return FileKind::Regular;
    case S_IFDIR:
        return FileKind::Folder;
    case S_IFIFO:
        return FileKind::NamedPipe;
    case S_IFCHR:
        return FileKind::CharacterDevice;
    case S_IFBLK:
        return FileKind::BlockDevice;
    case S_IFSOCK:
        return FileKind::Socket;
    default:
        return FileKind::Other;
    }
}

FileError CheckReadablePath(const std::string& path, std::uint64_t maxBytes) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        const int error = errno;
        return error == ENOENT ? Absent(path, error) : FileError::At(FileStep::Inspect, error);
    }
    return CheckStat(info, maxBytes);
}

FileError CheckReadableDescriptor(int fd, std::uint64_t maxBytes) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        return FileError::At(FileStep::Inspect, errno);
    }
    return CheckStat(info, maxBytes);
}

int OpenForReading(const std::string& path, FileError& failure, FileCalls& calls,
                   std::uint64_t maxBytes) {
    failure = CheckReadablePath(path, maxBytes);
    if (failure.Failed()) {
        return -1;
    }
    // A regular file reads as usual with O_NONBLOCK set; the flag only keeps
    // a path swapped for a pipe since the look from holding the open up.
    const int fd = calls.Open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0);
    if (fd < 0) {
        failure = FileError::At(FileStep::Open, errno);
        return -1;
    }
    failure = CheckReadableDescriptor(fd, maxBytes);
    if (failure.Failed()) {
        calls.Close(fd);
        return -1;
    }
    return fd;
}

} // namespace fellstride
