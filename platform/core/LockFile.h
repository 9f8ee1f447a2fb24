#pragma once

// One lock file. It is made with O_EXCL and held while its descriptor stays
// open, with the advisory locks an older build's QLockFile takes as well, so
// that neither build removes a lock the other holds. It is looked at with
// lstat before it is ever opened: a folder, a named pipe, a device or a link
// in its place is refused by name, and its content is read only up to a limit.

#include "platform/core/LockHolder.h"
#include "platform/core/UserText.h"

#include <string>

namespace fellstride {

class LockFile {
public:
    enum class Outcome {
        Taken,    // this process holds it
        Held,     // a live program holds it: Holder() says which
        NoFolder, // the folder it belongs in does not exist
        Failed,   // it cannot be made or read: Failure() says why
    };

    // More than any lock holds; a longer file is read no further.
    static constexpr std::size_t kMaxContentBytes = 4096;

    explicit LockFile(std::string path) : m_path(std::move(path)) {}
    ~LockFile() { Release(); }
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    // Makes the lock file. One that is stale (its content names no process,
    // or a process gone from this computer) is removed, unless a program still
    // holds it open, and made again.
    Outcome Take();
    // Removes the lock file whoever holds it, when it is a regular file: the
    // user chose to take it over.
    void RemoveAnyway();
    // Renews the modification time, which tells others this program still runs.
    void Refresh();
    // Removes the lock file, unless another program has taken its place.
    void Release();

    bool IsTaken() const { return m_fd >= 0; }
    const std::string& Path() const { return m_path; }
    const LockHolder& Holder() const { return m_holder; }
    // Why it could not be made or read: one clause naming the lock file.
    const UserText& Failure() const { return m_failure; }

private:
    enum class Found { Gone, Stale, Live, Refused };

    // Exists when the file is already there.
    enum class Made { Made, Exists, NoFolder, Failed };
    Made Create();
    Found Inspect();
    Found InspectContent(int fd, long long modifiedSeconds);
    bool RemoveUnlessHeldOpen();
    void Fail(UserText why);

    std::string m_path;
    int m_fd = -1;
    LockHolder m_holder;
    UserText m_failure;
};

} // namespace fellstride
