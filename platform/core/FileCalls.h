#pragma once

// The POSIX file calls the file layer makes, behind one virtual seam so that a
// test can make any of them fail (a full disk, a failing rename) without
// needing permissions that root ignores.

#include <cstddef>
#include <cstdint>
#include <sys/types.h>

namespace fellstride {

class FileCalls {
public:
    virtual ~FileCalls() = default;

    virtual int Open(const char* path, int flags, unsigned mode);
    virtual ssize_t Read(int fd, void* buffer, std::size_t count);
    virtual ssize_t Write(int fd, const void* buffer, std::size_t count);
    virtual int Fsync(int fd);
    virtual int Close(int fd);
    virtual int Rename(const char* from, const char* to);
    virtual int Unlink(const char* path);
    // Bytes an unprivileged user may still write on the file system of fd.
    virtual int FreeBytes(int fd, std::uint64_t& bytes);
};

// The plain POSIX calls, shared by every file that is not given another set.
FileCalls& DefaultFileCalls();

} // namespace fellstride
