#include "platform/core/LockKey.h"

#include <climits>
#include <cstdlib>
#include <sys/stat.h>

namespace fellstride {
namespace {

std::string RealPath(const std::string& path) {
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : std::string();
}

// The real path of an existing file; for a file not made yet, the real path of
// its folder and its own name; as given when not even the folder exists.
std::string ResolvedPath(const std::string& path) {
    if (std::string real = RealPath(path); !real.empty()) {
        return real;
    }
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (std::string realFolder = RealPath(folder); !realFolder.empty() && !name.empty()) {
        return realFolder == "/" ? "/" + name : realFolder + "/" + name;
    }
    return path;
}

} // namespace

LockKey LockKeyFor(const std::string& dataPath) {
    LockKey key;
    key.besidePath = ResolvedPath(dataPath) + ".lock";
    struct stat status {};
    if (::stat(dataPath.c_str(), &status) == 0) {
        key.fileIdentity = std::to_string(static_cast<unsigned long long>(status.st_dev)) + "-" +
                           std::to_string(static_cast<unsigned long long>(status.st_ino));
    }
    return key;
}

} // namespace fellstride
