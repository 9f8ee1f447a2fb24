#include "import/ImportFileBytes.h"

#include "platform/core/Utf8.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fellstride::import {

namespace {

std::u16string SystemReason(int error) {
    return FromUtf8(std::strerror(error));
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return m_fd; }

private:
    int m_fd;
};

// Reads exactly size bytes; false with errno set on a failed read, with errno
// 0 when the file ended early (it shrank while read).
bool ReadAll(int fd, char* out, std::size_t size) {
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, out + got, size - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            if (n == 0) {
                errno = 0;
            }
            return false;
        }
        got += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

ImportFileBytes ReadImportFile(const std::string& path) {
    ImportFileBytes result;
    // O_NONBLOCK: opening a FIFO without a writer must not wait for one.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (file.Get() < 0) {
        result.failure = u"cannot be opened: " + SystemReason(errno);
        return result;
    }
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0) {
        result.failure = u"cannot be opened: " + SystemReason(errno);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.failure = u"not a regular file";
        return result;
    }
    if (info.st_size < 0 || static_cast<std::uint64_t>(info.st_size) > kMaxImportFileBytes) {
        result.failure = u"larger than 64 MB";
        return result;
    }
    result.bytes.resize(static_cast<std::size_t>(info.st_size));
    if (!ReadAll(file.Get(), result.bytes.data(), result.bytes.size())) {
        const int error = errno;
        result.bytes.clear();
        result.failure =
            error != 0 ? u"cannot be read: " + SystemReason(error) : u"changed while it was read";
    }
    return result;
}

} // namespace fellstride::import
