// fellstride-make-log PATH [COUNT]: writes a generated log of COUNT entries
// (default 1,024) to PATH, for screenshots and trying the program out.

#include "bench/LogGenerator.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr char kUsage[] = "usage: fellstride-make-log PATH [COUNT]\n"
                          "Writes a generated log of COUNT entries (1 to 32768, default 1024) "
                          "to PATH.\n";

bool IsOption(const char* argument) {
    return argument[0] == '-' && argument[1] != '\0';
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // A name that looks like an option is a mistake, never a file to write.
    if (argc < 2 || argc > 3 || IsOption(argv[1])) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const int count = argc == 3 ? std::atoi(argv[2]) : 1024;
    if (count < 1 || count > 32768) {
        std::fprintf(stderr, "COUNT must be 1 to 32768\n");
        return 2;
    }
    const int result =
        fellstride::bench::WriteLogFile(argv[1], fellstride::bench::GenerateEntries(count));
    if (result != 0) {
        std::fprintf(stderr, "could not write %s: store result %d\n", argv[1], result);
        return 1;
    }
    return 0;
}
