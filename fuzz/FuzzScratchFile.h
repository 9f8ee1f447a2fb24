#pragma once

// What every fuzz target over files needs: a scratch folder of its own, removed
// at exit, a file in it holding the input, and file calls that skip fsync.

#include "platform/core/FileCalls.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace fellstride::fuzz {

// A plain array, so that it still exists when the clean-up at exit runs.
inline char g_workDir[] = "/tmp/fuzz-XXXXXX";

inline void RemoveWorkDir() {
    std::error_code ignored;
    std::filesystem::remove_all(g_workDir, ignored);
}

inline std::string WorkDir() {
    static const bool made = [] {
        if (::mkdtemp(g_workDir) == nullptr) {
            return false;
        }
        std::atexit(RemoveWorkDir);
        return true;
    }();
    return made ? std::string(g_workDir) : std::string("/tmp");
}

// The runs throw their files away, so they need not wait for the disk.
class NoSyncCalls : public FileCalls {
public:
    int Fsync(int) override { return 0; }
};

inline bool WriteInput(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    const bool ok = std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && ok;
}

} // namespace fellstride::fuzz
