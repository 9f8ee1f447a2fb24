#pragma once

// Replaces a file whole without ever leaving it half written: the new bytes go
// to a temporary file beside the file, which is flushed to disk and then
// renamed over it. Until Commit succeeds the file stays as it was.
//
// A symbolic link is followed to the file it finally names, which is the one
// replaced, so the link stays a link. The new file takes the old one's
// permission bits, and its owner and group where the process may set them. A
// file the user made write-protected is never replaced.
//
// Given the version it may replace, a save never replaces another: the file
// is looked at again just before, and where the file system can, the new file
// is swapped with the old in one step (RENAME_EXCHANGE), after which what was
// swapped out is checked. Another program's version found there is set aside,
// never removed. Without the swap, a version landing between the last look
// and the rename itself is the one that can still be lost.

#include "platform/core/FileCalls.h"
#include "platform/core/FileError.h"
#include "platform/core/FileStamp.h"

#include <cstdint>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace fellstride {

// What a save may replace.
struct ReplaceGuard {
    FileStamp expected;      // the version merged against; exists false when there was none
    std::string keepOtherAs; // where another program's version found in its place goes
};

// What the last successful Commit did.
struct Replacement {
    FileStamp written;          // the new file, as its own descriptor saw it
    std::string displaced;      // another program's version taken out of the file's place; empty
                                // when there was none
    bool replacedSince = false; // looked at once more, the file was no longer the one written
};

class AtomicFileWriter {
public:
    // Without calls of its own, it makes those in effect at each step (DefaultFileCalls).
    AtomicFileWriter() = default;
    explicit AtomicFileWriter(FileCalls& calls) : m_calls(&calls) {}
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Creates the temporary file beside the file path finally names; false,
    // with the reason in LastError, when path is a link that points nowhere,
    // names something other than a regular file, is write-protected, or when
    // its folder cannot take a new file.
    bool Begin(const std::string& path);
    bool IsOpen() const { return m_fd >= 0; }
    // Buffered; false once any write has failed.
    bool Write(const void* bytes, std::size_t count);
    // Flushes, syncs, renames over the file and syncs the folder. On false
    // the file is untouched and the temporary file is gone, except after a
    // failed folder sync (FileStep::FolderSync): the new file is then
    // complete and in place, but the disk did not confirm it. With a guard,
    // a file that is no longer the expected version is not replaced
    // (FileStep::Overtaken), and one that took its place during the swap is
    // kept as the guard says (LastReplacement().displaced).
    bool Commit(const ReplaceGuard* guard = nullptr);
    const Replacement& LastReplacement() const { return m_replacement; }
    // Drops the temporary file; the file is untouched.
    void Abort();
    // Why the last Begin, Write or Commit failed; empty after a success.
    const FileError& LastError() const { return m_error; }

    void SetFileCalls(FileCalls& calls) { m_calls = &calls; }

    // Removes the temporary files that saves of the file at path left behind
    // when they were killed, recognised by the names this writer gives them,
    // and returns how many went. Only the holder of the file's lock may call
    // it, since a save running elsewhere owns its temporary file.
    static int RemoveLeftovers(const std::string& path);
    // A new name of the kind this writer gives its temporary files for the
    // file at path (without its folder), so that RemoveLeftovers finds a file
    // under it that was left half written.
    static std::string TemporaryName(const std::string& path);

private:
    bool Fail(FileStep step, int error);
    bool CheckTarget();
    bool StillExpected(const ReplaceGuard& guard);
    bool Replace(const ReplaceGuard* guard);
    void SetAsideSwappedOut(const ReplaceGuard& guard);
    bool OpenTemporary();
    void TakeOverOwnerAndMode() const;
    bool Flush();
    bool WriteAll(const std::uint8_t* bytes, std::size_t count);
    bool SyncFolder();

    FileCalls& Calls() const { return m_calls != nullptr ? *m_calls : DefaultFileCalls(); }

    FileCalls* m_calls = nullptr;
    int m_fd = -1;
    FileError m_error;
    std::string m_target;
    std::string m_temp;
    bool m_hasOld = false;
    struct stat m_old {};
    std::vector<std::uint8_t> m_buffer;
    Replacement m_replacement;
};

} // namespace fellstride
