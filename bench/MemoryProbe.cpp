#include "bench/MemoryProbe.h"

#include "bench/BenchLog.h"

#include <cstdio>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>

namespace fellstride::bench {
namespace {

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

void ResetPeak() {
    // Writing 5 to clear_refs resets the peak resident size (Linux 4.0 and later).
    if (std::FILE* refs = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", refs);
        std::fclose(refs);
    }
}

} // namespace

long PeakBytesOfOpenLog(const std::string& path) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        return -1;
    }
    pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        ResetPeak();
        long before = StatusKilobytes("VmRSS:");
        long peak = 0;
        {
            OpenedLog opened;
            OpenLogFile(path, opened);
            peak = StatusKilobytes("VmHWM:");
        }
        long bytes = (peak - before) * 1024;
        ssize_t written = ::write(pipeFds[1], &bytes, sizeof bytes);
        ::_exit(written == sizeof bytes ? 0 : 1);
    }
    ::close(pipeFds[1]);
    long bytes = -1;
    if (::read(pipeFds[0], &bytes, sizeof bytes) != sizeof bytes) {
        bytes = -1;
    }
    ::close(pipeFds[0]);
    ::waitpid(child, nullptr, 0);
    return bytes;
}

} // namespace fellstride::bench
