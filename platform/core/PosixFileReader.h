#pragma once

// Reads a regular file front to back through one buffer, so that many small
// reads cost few system calls; a read larger than the buffer bypasses it. Knows the file's size, so
// a caller can refuse a size that the rest of the file cannot hold before allocating for it.

#include "platform/core/FileCalls.h"
#include "platform/core/FileError.h"
#include "platform/core/FileStamp.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fellstride {

class PosixFileReader {
public:
    enum class Result { Ok, Failed };

    // Without calls of its own, it makes those in effect at each step (DefaultFileCalls).
    PosixFileReader() = default;
    explicit PosixFileReader(FileCalls& calls) : m_calls(&calls) {}
    ~PosixFileReader();
    PosixFileReader(const PosixFileReader&) = delete;
    PosixFileReader& operator=(const PosixFileReader&) = delete;

    // False when the path does not name a regular file of at most
    // kMaxReadableFileBytes that opens for reading; never blocks on a pipe or
    // a device.
    bool Open(const std::string& path);
    void Close();
    static bool IsRegularFile(const std::string& path);
    bool IsOpen() const { return m_fd >= 0; }

    // Reads up to count bytes; got tells how many arrived (fewer only at the
    // end of the file). Failed when the platform read call failed.
    Result Read(void* out, std::size_t count, std::size_t& got);
    // Bytes between the read position and the end of the file.
    std::uint64_t Remaining() const;
    // The file the last Open opened, as its descriptor saw it: never a file
    // put in place of it since. exists is false after a failed Open.
    const FileStamp& Stamp() const { return m_stamp; }
    // Its names (hard links); more than one when another name shares it.
    std::uint64_t LinkCount() const { return m_links; }
    // Why the last Open or Read failed; empty after a success.
    const FileError& LastError() const { return m_error; }

    void SetFileCalls(FileCalls& calls) { m_calls = &calls; }

private:
    Result Refill();
    Result ReadDirect(std::uint8_t* out, std::size_t count, std::size_t& got);

    FileCalls& Calls() const { return m_calls != nullptr ? *m_calls : DefaultFileCalls(); }

    FileCalls* m_calls = nullptr;
    int m_fd = -1;
    std::uint64_t m_size = 0;
    FileStamp m_stamp;
    std::uint64_t m_links = 0;
    std::uint64_t m_consumed = 0;
    std::vector<std::uint8_t> m_buffer;
    std::size_t m_begin = 0;
    std::size_t m_end = 0;
    FileError m_error;
};

} // namespace fellstride
