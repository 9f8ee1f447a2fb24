#pragma once

// What a file looked like on the disk, to notice that another program (a sync
// tool, a second computer's copy) replaced or changed it.

#include <cstdint>
#include <string>

namespace fellstride {

struct FileStamp {
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;

    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file path finally names; exists is false when there is none.
FileStamp StampOf(const std::string& path);

} // namespace fellstride
