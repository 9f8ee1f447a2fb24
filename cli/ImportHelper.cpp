#include "cli/ImportHelper.h"

#include "cli/Commands.h"

#include "platform/core/PathParts.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <ostream>
#include <unistd.h>
#include <vector>

namespace fellstride::cli {

namespace {

constexpr const char* kHelperName = "fellstride-import";

// The file this process runs, as the kernel knows it; empty when unknown.
std::string OwnPath() {
    std::array<char, 4096> path{};
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size() - 1);
    return length > 0 ? std::string(path.data(), static_cast<std::size_t>(length)) : std::string();
}

// Where the helper may be, in order, for the program at selfPath: beside it,
// then in the installed libexec folder.
std::vector<std::string> ImportHelperPaths(const std::string& selfPath) {
    const std::string folder = FolderOf(selfPath);
    return {folder + "/" + kHelperName,
            CleanPath(folder + "/" + FELLSTRIDE_IMPORT_HELPER_FROM_BIN + "/" + kHelperName)};
}

} // namespace

int RunImportHelper(char** argv, std::ostream& err) {
    const std::string self = OwnPath();
    if (self.empty()) {
        ReportError(err, "The import helper cannot be found: the path of this program is unknown.");
        return kExitFailure;
    }
    const std::vector<std::string> paths = ImportHelperPaths(self);
    for (const std::string& path : paths) {
        if (::access(path.c_str(), X_OK) == 0) {
            // The helper's own name first, then the arguments as given.
            argv[0] = const_cast<char*>(path.c_str());
            ::execv(path.c_str(), argv);
            const int failure = errno;
            ReportError(err, "The import helper \"" + path +
                                 "\" could not be started: " + std::strerror(failure) + ".");
            return kExitFailure;
        }
    }
    ReportError(err, "The import helper " + std::string(kHelperName) +
                         " is not installed (looked for \"" + paths[0] + "\" and \"" + paths[1] +
                         "\"); nothing was imported.");
    return kExitFailure;
}

} // namespace fellstride::cli
