/*
 * Builds FileStamps from stat results, so that two looks at one path can be compared with ==.
 */
#include "platform/core/FileStamp.h"

#include <cerrno>

namespace fellstride {

FileStamp StampOfStatus(const struct stat& status) {
    // Seconds and nanoseconds join into one count: 5 s and 7 ns give 5000000007.
    return FileStamp{
        true, static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
        static_cast<std::uint64_t>(status.st_size),
        static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}

std::optional<FileStamp> LookAtStamp(const std::string& path, FileCalls& calls) {
    struct stat status {};
    if (calls.Stat(path.c_str(), status) == 0) {
        return StampOfStatus(status);
    }
    // A missing file or folder on the path is a definite answer: a stamp with exists false.
    if (errno == ENOENT || errno == ENOTDIR) {
        return FileStamp{};
    }
    return std::nullopt;
}

} // namespace fellstride
