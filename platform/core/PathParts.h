#pragma once

// Parts of a POSIX path as the file layer needs them.

#include <string>

namespace fellstride {

// The folder holding path: "." for a bare name, "/" for a name in the root.
inline std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace fellstride
