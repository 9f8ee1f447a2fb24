#pragma once

// How an open log hears of other programs changing its data file: the window
// hands its session a watcher of the file and its folder and has the session
// read the file again when the watcher fires; the command line hands none.

#include <string>

namespace fellstride {

class FileWatch {
public:
    virtual ~FileWatch() = default;
    // Watches the file at path and its folder from now on, in place of what was
    // watched before; an empty path ends the watch. A rename over the file ends
    // a watch on it, so the session calls this again after every change.
    virtual void Watch(const std::string& path) = 0;
};

} // namespace fellstride
