#include "session/KeptCopy.h"

#include <array>
#include <ctime>

namespace fellstride {

std::string KeptCopyPath(const std::string& path, const char* what) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    std::array<char, 32> stamp{};
    if (::localtime_r(&now, &local) == nullptr ||
        std::strftime(stamp.data(), stamp.size(), "%Y%m%d-%H%M%S", &local) == 0) {
        return path + "." + what;
    }
    return path + "." + what + "-" + stamp.data();
}

} // namespace fellstride
