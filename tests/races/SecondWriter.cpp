#include "SecondWriter.h"

#include <cerrno>
#include <cstdio>

namespace fellstride::test {

void SecondWriter::Step(const char* call) {
    if (m_calls++ == m_at) {
        m_landedBefore = call;
        // The call that follows must see errno as the first writer left it.
        const int saved = errno;
        m_landed = std::rename(m_version.c_str(), m_log.c_str()) == 0;
        errno = saved;
    }
}

int SecondWriter::Open(const char* path, int flags, unsigned mode) {
    Step("open");
    return FileCalls::Open(path, flags, mode);
}

ssize_t SecondWriter::Read(int fd, void* buffer, std::size_t count) {
    Step("read");
    return FileCalls::Read(fd, buffer, count);
}

ssize_t SecondWriter::Write(int fd, const void* buffer, std::size_t count) {
    Step("write");
    return FileCalls::Write(fd, buffer, count);
}

int SecondWriter::Fsync(int fd) {
    Step("fsync");
    return FileCalls::Fsync(fd);
}

int SecondWriter::Close(int fd) {
    Step("close");
    return FileCalls::Close(fd);
}

int SecondWriter::Rename(const char* from, const char* to) {
    Step("rename");
    return FileCalls::Rename(from, to);
}

int SecondWriter::Exchange(const char* from, const char* to) {
    Step("exchange");
    if (!m_swaps) {
        errno = EINVAL;
        return -1;
    }
    return FileCalls::Exchange(from, to);
}

int SecondWriter::RenameNoReplace(const char* from, const char* to) {
    Step("rename without replacing");
    if (!m_swaps) {
        errno = EINVAL;
        return -1;
    }
    return FileCalls::RenameNoReplace(from, to);
}

int SecondWriter::Stat(const char* path, struct stat& info) {
    Step("stat");
    return FileCalls::Stat(path, info);
}

int SecondWriter::Unlink(const char* path) {
    Step("unlink");
    return FileCalls::Unlink(path);
}

int SecondWriter::FreeBytes(int fd, std::uint64_t& bytes) {
    Step("freebytes");
    return FileCalls::FreeBytes(fd, bytes);
}

} // namespace fellstride::test
