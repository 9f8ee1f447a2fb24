#include "import/ImportFileBytes.h"

#include "platform/core/FileError.h"
#include "platform/core/ReadableFileCheck.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace fellstride::import {

namespace {

// The file's role in a message about it: "the import file ... could not be read".
UserText ImportFileNoun() {
    return FS_TR("FileError", "import file");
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
    FileError failure;
    const FileDescriptor file(OpenForReading(path, failure));
    struct stat info {};
    if (file.Get() >= 0 && ::fstat(file.Get(), &info) != 0) {
        failure = FileError::At(FileStep::Inspect, errno);
    }
    if (failure.Failed()) {
        result.failure = DescribeFileErrorText(failure, path, ImportFileNoun());
        return result;
    }
    result.bytes.resize(static_cast<std::size_t>(info.st_size));
    if (!ReadAll(file.Get(), result.bytes.data(), result.bytes.size())) {
        const int error = errno;
        result.bytes.clear();
        result.failure = error != 0 ? DescribeFileErrorText(FileError::At(FileStep::Read, error),
                                                            path, ImportFileNoun())
                                    : FS_TR("Import", "the file changed while it was read");
    }
    return result;
}

} // namespace fellstride::import
