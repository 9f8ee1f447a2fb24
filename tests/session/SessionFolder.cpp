/*
 * Each session test gets an owner-only runtime folder inside its scratch folder, and
 * XDG_RUNTIME_DIR points there before the test body runs.
 */
#include "SessionFolder.h"

#include <cstdlib>
#include <filesystem>

namespace fellstride::test {

SessionTest::SessionTest() {
    const std::string runtime = File("run");
    std::filesystem::create_directory(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
}

} // namespace fellstride::test
