/*
 * Cleans a path by text alone, never asking the file system: it splits on slashes, drops empty and
 * "." names, and cancels each ".." against the name before it.
 */
#include "platform/core/PathParts.h"

#include <vector>

namespace fellstride {

std::string CleanPath(std::string_view path) {
    if (path.empty()) {
        return {};
    }
    const bool absolute = path.front() == '/';
    std::vector<std::string_view> names;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (name.empty() || name == ".") {
            continue;
        }
        // A ".." with nothing before it, or after another "..", is kept, so "../../a" stays as it
        // is.
        if (name == ".." && !names.empty() && names.back() != "..") {
            names.pop_back();
        } else {
            names.push_back(name);
        }
    }
    std::string cleaned = absolute ? "/" : "";
    for (std::size_t i = 0; i < names.size(); ++i) {
        cleaned += i == 0 ? "" : "/";
        cleaned += names[i];
    }
    // Only a relative path of no names ends empty here: "a/.." gives ".", while "/" keeps its
    // slash.
    return cleaned.empty() ? "." : cleaned;
}

} // namespace fellstride
