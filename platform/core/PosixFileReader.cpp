/*
 * Reads a file through a 64 KiB buffer. Open goes through OpenForReading and takes the size, stamp
 * and link count from the open descriptor. Read serves small requests from the buffer via Refill
 * and sends requests of at least a buffer's size to ReadDirect. m_consumed counts the bytes handed
 * out, so Remaining compares it with the size seen at Open. Each Open starts with Close, which
 * frees both the descriptor and the buffer's memory.
 */
#include "PosixFileReader.h"

#include "platform/core/ReadableFileCheck.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace fellstride {
namespace {

constexpr std::size_t kReadBufferSize = 1 << 16;

} // namespace

PosixFileReader::~PosixFileReader() {
    Close();
}

bool PosixFileReader::Open(const std::string& path) {
    Close();
    // Cleared first, so a failed Open keeps no stamp or link count from an earlier file.
    m_stamp = {};
    m_links = 0;
    const int fd = OpenForReading(path, m_error, Calls());
    if (fd < 0) {
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        m_error = FileError::At(FileStep::Inspect, errno);
        Calls().Close(fd);
        return false;
    }
    m_buffer.resize(kReadBufferSize);
    m_fd = fd;
    m_size = static_cast<std::uint64_t>(info.st_size);
    m_stamp = StampOfStatus(info);
    m_links = static_cast<std::uint64_t>(info.st_nlink);
    m_consumed = 0;
    m_begin = m_end = 0;
    return true;
}

bool PosixFileReader::IsRegularFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

void PosixFileReader::Close() {
    if (m_fd >= 0) {
        Calls().Close(m_fd);
        m_fd = -1;
    }
    m_buffer.clear();
    // shrink_to_fit gives the buffer's memory back; Open sizes it again.
    m_buffer.shrink_to_fit();
}

PosixFileReader::Result PosixFileReader::Read(void* out, std::size_t count, std::size_t& got) {
    got = 0;
    auto* dest = static_cast<std::uint8_t*>(out);
    while (got < count) {
        // This happens only when the buffer is empty, because bytes already buffered must go out
        // first to keep their order. For example, 100000 bytes asked with an empty buffer are read
        // directly.
        if (m_begin == m_end && count - got >= m_buffer.size()) {
            // A large read goes straight to its destination, without a copy.
            std::size_t direct = 0;
            const Result result = ReadDirect(dest + got, count - got, direct);
            got += direct;
            m_consumed += direct;
            return result;
        }
        if (m_begin == m_end) {
            const Result refill = Refill();
            // A refill of zero bytes means end of file, so Read returns Ok with got below count.
            if (refill != Result::Ok || m_begin == m_end) {
                return refill;
            }
        }
        const std::size_t take = std::min(count - got, m_end - m_begin);
        std::memcpy(dest + got, m_buffer.data() + m_begin, take);
        m_begin += take;
        got += take;
        m_consumed += take;
    }
    return Result::Ok;
}

std::uint64_t PosixFileReader::Remaining() const {
    // Gives zero instead of wrapping round when more was read than the size seen at Open.
    return m_size > m_consumed ? m_size - m_consumed : 0;
}

PosixFileReader::Result PosixFileReader::ReadDirect(std::uint8_t* out, std::size_t count,
                                                    std::size_t& got) {
    got = 0;
    if (m_fd < 0) {
        m_error = FileError::At(FileStep::Read, EBADF);
        return Result::Failed;
    }
    while (got < count) {
        ssize_t n = 0;
        do {
            n = Calls().Read(m_fd, out + got, count - got);
        } while (n < 0 && errno == EINTR);
        if (n < 0) {
            m_error = FileError::At(FileStep::Read, errno);
            return Result::Failed;
        }
        if (n == 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    return Result::Ok;
}

PosixFileReader::Result PosixFileReader::Refill() {
    if (m_fd < 0) {
        m_error = FileError::At(FileStep::Read, EBADF);
        return Result::Failed;
    }
    ssize_t n = 0;
    do {
        n = Calls().Read(m_fd, m_buffer.data(), m_buffer.size());
    } while (n < 0 && errno == EINTR);
    if (n < 0) {
        m_error = FileError::At(FileStep::Read, errno);
        return Result::Failed;
    }
    m_begin = 0;
    m_end = static_cast<std::size_t>(n);
    return Result::Ok;
}

} // namespace fellstride
