// Holds the lock of the data file named by its argument until it is killed,
// as a second window on the same log would.

#include "platform/core/LogFileLock.h"

#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 2) {
        return 2;
    }
    fellstride::LogFileLock lock(argv[1]);
    const bool taken = lock.TryTake() == fellstride::LogFileLock::State::Taken;
    std::puts(taken ? "locked" : "refused");
    std::fflush(stdout);
    if (!taken) {
        return 1;
    }
    for (;;) {
        ::pause();
    }
}
