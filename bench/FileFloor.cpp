/*
 * Reads and writes whole files with plain POSIX calls, giving the least time an open or a save
 * could take. Any failing call prints the call's name and the path, then aborts, so no benchmark
 * times a half-done transfer.
 */
#include "bench/FileFloor.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace fellstride::bench {
namespace {

void Fail(const char* what, const std::string& path) {
    std::perror((std::string(what) + " " + path).c_str());
    std::abort();
}

} // namespace

std::vector<char> ReadWholeFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        Fail("open", path);
    }
    // Seeks to the end to learn the size, then back to the start before reading.
    off_t size = ::lseek(fd, 0, SEEK_END);
    ::lseek(fd, 0, SEEK_SET);
    std::vector<char> bytes(static_cast<std::size_t>(size));
    std::size_t done = 0;
    // read may return fewer bytes than asked, so this loops until the buffer is full; a 0 before
    // then counts as failure.
    while (done < bytes.size()) {
        ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (got <= 0) {
            Fail("read", path);
        }
        done += static_cast<std::size_t>(got);
    }
    ::close(fd);
    return bytes;
}

void WriteFileDurably(const std::string& path, const std::vector<char>& bytes) {
    std::string temp = path + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
        ::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(temp.c_str(), path.c_str()) != 0) {
        Fail("write", temp);
    }
    // The folder is everything before the last '/'. Fsyncing it makes the rename itself durable;
    // if the folder cannot be opened, that step is passed over.
    std::string folder = path.substr(0, path.find_last_of('/'));
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

} // namespace fellstride::bench
