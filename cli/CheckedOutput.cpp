/*
 * A std::streambuf that writes straight to a file descriptor through a 64 KiB put area. The
 * ostream fills the area; overflow, xsputn and sync empty it with write(2). WriteAll records the
 * errno of the first failure, and once that is set it writes nothing more, so every later drain
 * fails at once. Finish flushes the stream and turns any recorded error into the system's message.
 */
#include "cli/CheckedOutput.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace fellstride::cli {

namespace {

constexpr std::size_t kBufferBytes = 64 * 1024;

} // namespace

// The whole array becomes the put area, so the ostream copies characters in without calling this
// class until the area is full.
CheckedOutput::Buffer::Buffer(int fd) : m_fd(fd), m_bytes(new char[kBufferBytes]) {
    setp(m_bytes.get(), m_bytes.get() + kBufferBytes);
}

// Called when the put area is full or on a flush with eof. It empties the buffer, then stores c in
// the emptied area. Returning eof on failure makes the ostream set badbit.
CheckedOutput::Buffer::int_type CheckedOutput::Buffer::overflow(int_type c) {
    if (!Drain()) {
        return traits_type::eof();
    }
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

std::streamsize CheckedOutput::Buffer::xsputn(const char* data, std::streamsize size) {
    const auto bytes = static_cast<std::size_t>(size);
    // Fits in what is left of the buffer: copied without any system call.
    if (bytes <= static_cast<std::size_t>(epptr() - pptr())) {
        std::memcpy(pptr(), data, bytes);
        pbump(static_cast<int>(size));
        return size;
    }
    // Too large for what is left: what is buffered goes first, then this as it stands.
    return Drain() && WriteAll(data, bytes) ? size : 0;
}

int CheckedOutput::Buffer::sync() {
    return Drain() ? 0 : -1;
}

// write may accept fewer bytes than asked, so the loop advances by what was taken and retries
// after EINTR. Any other failure is recorded and ends the loop. Because the loop tests m_error, a
// later call after a failure returns false without writing.
bool CheckedOutput::Buffer::WriteAll(const char* data, std::size_t size) {
    while (size > 0 && m_error == 0) {
        const ssize_t written = ::write(m_fd, data, size);
        if (written > 0) {
            data += written;
            size -= static_cast<std::size_t>(written);
        } else if (written == 0 || errno != EINTR) {
            // A write that takes nothing would be tried for ever.
            m_error = written == 0 ? EIO : errno;
        }
    }
    return m_error == 0;
}

bool CheckedOutput::Buffer::Drain() {
    // The put area is reset even when the write failed, which drops the buffered bytes but lets
    // the stream go on without overflowing at once.
    const bool written = WriteAll(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    setp(m_bytes.get(), m_bytes.get() + kBufferBytes);
    return written;
}

CheckedOutput::CheckedOutput(int fd) : m_buffer(fd), m_stream(&m_buffer) {}

// flush reaches sync and so Drain. The text is empty exactly when no write has failed since
// construction.
std::string CheckedOutput::Finish() {
    m_stream.flush();
    return m_buffer.Error() == 0 ? std::string() : std::strerror(m_buffer.Error());
}

} // namespace fellstride::cli
