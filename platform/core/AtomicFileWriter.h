#pragma once

// Replaces a file whole without ever leaving it half written: the new bytes go
// to a temporary file in the same folder, which is flushed to disk and then
// renamed over the target. Until Commit succeeds the target stays as it was.

#include "platform/core/FileCalls.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fellstride {

class AtomicFileWriter {
public:
    explicit AtomicFileWriter(FileCalls& calls = DefaultFileCalls()) : m_calls(&calls) {}
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Creates the temporary file beside path; false when it cannot be made
    // (for instance when the folder does not exist).
    bool Begin(const std::string& path);
    bool IsOpen() const { return m_fd >= 0; }
    // Buffered; false once any write has failed.
    bool Write(const void* bytes, std::size_t count);
    // Flushes, syncs, renames over the target and syncs the folder. On false
    // the target is untouched and the temporary file is gone.
    bool Commit();
    // Drops the temporary file; the target is untouched.
    void Abort();

    void SetFileCalls(FileCalls& calls) { m_calls = &calls; }

private:
    bool Flush();
    bool WriteAll(const std::uint8_t* bytes, std::size_t count);
    void SyncFolder() const;

    FileCalls* m_calls;
    int m_fd = -1;
    bool m_failed = false;
    std::string m_target;
    std::string m_temp;
    std::vector<std::uint8_t> m_buffer;
};

} // namespace fellstride
