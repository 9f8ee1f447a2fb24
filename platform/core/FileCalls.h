#pragma once

// The POSIX file calls the file layer makes, behind one virtual seam so that a
// test can make any of them fail (a full disk, a failing rename) without
// needing permissions that root ignores.

#include <cstddef>
#include <cstdint>
#include <sys/stat.h>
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
    // Swaps the two names' files atomically; fails with EINVAL (or ENOSYS)
    // where the file system cannot.
    virtual int Exchange(const char* from, const char* to);
    // Renames only when to does not exist: EEXIST otherwise, EINVAL where the
    // file system cannot tell.
    virtual int RenameNoReplace(const char* from, const char* to);
    // stat(2): the file path finally names.
    virtual int Stat(const char* path, struct stat& info);
    virtual int Unlink(const char* path);
    // Bytes an unprivileged user may still write on the file system of fd.
    virtual int FreeBytes(int fd, std::uint64_t& bytes);
};

// The calls every file uses that is not given another set: the plain POSIX
// ones, unless a test put its own in their place with SetDefaultFileCalls.
FileCalls& DefaultFileCalls();
// For tests that reach the calls through layers that take no FileCalls (a
// race harness, say); nullptr restores the plain calls. Objects made before
// keep the set they were given.
void SetDefaultFileCalls(FileCalls* calls);

} // namespace fellstride
