/*
 * Forms the name for a copy kept beside a data file: the path, a dot, the kind, a local timestamp
 * when one can be made, and a counter when that name is taken. Only the name is computed; nothing
 * is created on disk.
 */
#include "session/KeptCopy.h"

#include <array>
#include <cerrno>
#include <ctime>
#include <sys/stat.h>

namespace fellstride {
namespace {

bool NothingAt(const std::string& path) {
    struct stat info {};
    // Only ENOENT counts as free. Any other lstat failure counts as taken, and so does a dangling
    // link.
    return ::lstat(path.c_str(), &info) != 0 && errno == ENOENT;
}

} // namespace

std::string KeptCopyPath(const std::string& path, const char* what) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    std::array<char, 32> stamp{};
    std::string kept = path + "." + what;
    // If local time or formatting fails, the name is just path.what with no stamp.
    if (::localtime_r(&now, &local) != nullptr &&
        std::strftime(stamp.data(), stamp.size(), "%Y%m%d-%H%M%S", &local) != 0) {
        kept += std::string("-") + stamp.data();
    }
    // Two copies within one second each get a name of their own.
    for (int number = 2; number < 100 && !NothingAt(kept); ++number) {
        if (number > 2) {
            kept.resize(kept.rfind('-'));
        }
        kept += "-" + std::to_string(number);
    }
    return kept;
}

} // namespace fellstride
