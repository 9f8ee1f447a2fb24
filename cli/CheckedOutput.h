#pragma once

// Standard output that keeps the reason of its first failed write. A stream
// only says that something failed, and std::cout says nothing at exit: a full
// disk or a closed pipe (with SIGPIPE ignored) must fail the run with the
// system's reason instead of passing for success.

#include <memory>
#include <ostream>
#include <streambuf>
#include <string>

namespace fellstride::cli {

class CheckedOutput {
public:
    explicit CheckedOutput(int fd);
    CheckedOutput(const CheckedOutput&) = delete;
    CheckedOutput& operator=(const CheckedOutput&) = delete;

    std::ostream& Stream() { return m_stream; }

    // Writes what is still buffered; returns the system's reason for the
    // first write that failed, or an empty text when every write succeeded.
    std::string Finish();

private:
    class Buffer : public std::streambuf {
    public:
        explicit Buffer(int fd);
        int Error() const { return m_error; }

    protected:
        int_type overflow(int_type c) override;
        std::streamsize xsputn(const char* data, std::streamsize size) override;
        int sync() override;

    private:
        bool WriteAll(const char* data, std::size_t size);
        bool Drain();

        int m_fd;
        int m_error = 0;                 // errno of the first failed write
        std::unique_ptr<char[]> m_bytes; // left uninitialised: untouched pages cost nothing
    };

    Buffer m_buffer;
    std::ostream m_stream;
};

} // namespace fellstride::cli
