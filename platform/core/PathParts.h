#pragma once

// Parts of a POSIX path as the file layer needs them.

#include <string>
#include <string_view>

namespace fellstride {

// The folder holding path: "." for a bare name, "/" for a name in the root.
inline std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The path with repeated slashes, "." and a trailing slash removed and each
// ".." taken back against the name before it, by text alone, as the window's
// Qt layer cleans paths: "a/./b/../c/" gives "a/c", "/.." stays "/..", a path
// that cleans to nothing gives "." (or "/"), and "" stays "".
std::string CleanPath(std::string_view path);

} // namespace fellstride
