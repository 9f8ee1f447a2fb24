#pragma once

// What a file looked like on the disk, to notice that another program (a sync
// tool, a second computer's copy) replaced or changed it.

#include "platform/core/FileCalls.h"

#include <cstdint>
#include <optional>
#include <string>
#include <sys/stat.h>

namespace fellstride {

struct FileStamp {
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;

    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file a descriptor or a stat call looked at.
FileStamp StampOfStatus(const struct stat& status);

// The stamp of the file path finally names; exists is false when there is
// none. nullopt when it could not be looked at (no permission on the folder,
// a failing disk): nothing can be said of it then.
std::optional<FileStamp> LookAtStamp(const std::string& path,
                                     FileCalls& calls = DefaultFileCalls());

} // namespace fellstride
