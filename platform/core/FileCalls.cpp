/*
 * Implements each FileCalls method as the plain POSIX or C call it names, returning its result
 * with errno as the call left it. DefaultFileCalls hands out a set a test installed, or else one
 * shared plain set.
 */
#include "FileCalls.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace fellstride {

int FileCalls::Open(const char* path, int flags, unsigned mode) {
    return ::open(path, flags, static_cast<mode_t>(mode));
}

ssize_t FileCalls::Read(int fd, void* buffer, std::size_t count) {
    return ::read(fd, buffer, count);
}

ssize_t FileCalls::Write(int fd, const void* buffer, std::size_t count) {
    return ::write(fd, buffer, count);
}

int FileCalls::Fsync(int fd) {
    return ::fsync(fd);
}

int FileCalls::Close(int fd) {
    return ::close(fd);
}

int FileCalls::Rename(const char* from, const char* to) {
    return std::rename(from, to);
}

int FileCalls::Exchange(const char* from, const char* to) {
    // RENAME_EXCHANGE swaps both names in one step, so both must exist.
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_EXCHANGE);
}

int FileCalls::RenameNoReplace(const char* from, const char* to) {
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}

int FileCalls::Stat(const char* path, struct stat& info) {
    return ::stat(path, &info);
}

int FileCalls::Unlink(const char* path) {
    return ::unlink(path);
}

int FileCalls::FreeBytes(int fd, std::uint64_t& bytes) {
    struct statvfs info {};
    if (::fstatvfs(fd, &info) != 0) {
        return -1;
    }
    // f_bavail leaves out blocks kept for root; with 4096-byte fragments, 1000 free blocks give
    // 4096000 bytes.
    bytes = static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize;
    return 0;
}

namespace {

FileCalls& PlainCalls() {
    static FileCalls calls;
    return calls;
}

FileCalls* g_defaultCalls = nullptr;

} // namespace

FileCalls& DefaultFileCalls() {
    // The pointer SetDefaultFileCalls stored; it is never deleted here.
    return g_defaultCalls != nullptr ? *g_defaultCalls : PlainCalls();
}

void SetDefaultFileCalls(FileCalls* calls) {
    g_defaultCalls = calls;
}

} // namespace fellstride
