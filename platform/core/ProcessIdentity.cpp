#include "platform/core/ProcessIdentity.h"

#include "platform/core/PathParts.h"

#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <unistd.h>

namespace fellstride {

std::string ThisHostName() {
    std::array<char, HOST_NAME_MAX + 1> name{};
    if (::gethostname(name.data(), name.size() - 1) != 0) {
        return {};
    }
    return std::string(name.data());
}

std::string ProgramNameOfProcess(long long pid) {
    std::array<char, PATH_MAX> target{};
    const std::string link = "/proc/" + std::to_string(pid) + "/exe";
    const ssize_t length = ::readlink(link.c_str(), target.data(), target.size() - 1);
    if (length <= 0) {
        return {};
    }
    std::string path(target.data(), static_cast<std::size_t>(length));
    // A program file replaced while it runs (an update) is named so.
    constexpr std::string_view kDeleted = " (deleted)";
    if (path.ends_with(kDeleted)) {
        path.resize(path.size() - kDeleted.size());
    }
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool IsProcessRunning(long long pid, std::string_view programName) {
    if (pid <= 0 || pid > INT_MAX) {
        return false;
    }
    // EPERM: it runs, as another user.
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM) {
        return false;
    }
    if (programName.empty()) {
        return true;
    }
    // Another user's program cannot be named: it is taken to be the one.
    const std::string running = ProgramNameOfProcess(pid);
    return running.empty() || running == programName;
}

} // namespace fellstride
