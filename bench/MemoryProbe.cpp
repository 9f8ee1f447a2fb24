/*
 * Measures the memory that opening a log adds by running the benchmark binary again as a child
 * with the probe flag. The child reads its own /proc status before and after OpenLogFile and
 * prints one number. The parent reads that number from a pipe and reports -1 on any failure.
 */
#include "bench/MemoryProbe.h"

#include "bench/BenchLog.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>

namespace fellstride::bench {
namespace {

// Returns the kB figure from the last line that starts with field, or 0 if no line matches or the
// file cannot be opened.
long StatusKilobytes(const char* field) {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    long value = 0;
    char line[256];
    while (status != nullptr && std::fgets(line, sizeof line, status) != nullptr) {
        if (std::strncmp(line, field, std::strlen(field)) == 0) {
            value = std::atol(line + std::strlen(field));
        }
    }
    if (status != nullptr) {
        std::fclose(status);
    }
    return value;
}

} // namespace

int RunMemoryProbe(const std::string& path) {
    const long before = StatusKilobytes("VmRSS:");
    OpenedLog opened;
    OpenLogFile(path, opened);
    // VmHWM is the peak resident size so far, so peak minus the earlier VmRSS is the rise in kB;
    // times 1024 gives bytes.
    const long peak = StatusKilobytes("VmHWM:");
    std::printf("%ld\n", (peak - before) * 1024);
    return 0;
}

long PeakBytesOfOpenLog(const std::string& path) {
    char self[4096] = {};
    // readlink adds no terminator, so the zeroed buffer and size-1 keep the path terminated.
    if (::readlink("/proc/self/exe", self, sizeof self - 1) <= 0) {
        return -1;
    }
    // The binary and the log path are single-quoted for the shell.
    const std::string command =
        "'" + std::string(self) + "' " + kMemoryProbeFlag + " '" + path + "'";
    std::FILE* probe = ::popen(command.c_str(), "r");
    long bytes = -1;
    if (probe == nullptr || std::fscanf(probe, "%ld", &bytes) != 1) {
        bytes = -1;
    }
    if (probe != nullptr) {
        ::pclose(probe);
    }
    return bytes;
}

} // namespace fellstride::bench
