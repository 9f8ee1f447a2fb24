// A saver killed with SIGKILL at random moments, most of them inside a save,
// must leave a file that reads whole and holds either content it saves,
// never a mix, with at most the one temporary file of the save it was in.

#include "StoreFixture.h"
#include "platform/core/Utf8.h"
#include "store/ResultCodes.h"

#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fellstride {
namespace {

using test::Bytes;
using test::MinimalLog;

constexpr int kRounds = 50;
constexpr int kLongestWaitMicroseconds = 30000;

// Starts the saver on path and waits until it has loaded the log.
pid_t StartSaver(const std::string& path) {
    int ready[2];
    if (::pipe(ready) != 0) {
        return -1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ready[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, ready[0]);
    std::string program = FELLSTRIDE_CRASH_SAVER;
    char* argv[] = {program.data(), const_cast<char*>(path.c_str()), nullptr};
    pid_t pid = -1;
    const int spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(ready[1]);
    char byte = 0;
    const bool loaded = spawned == 0 && ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    if (spawned == 0 && !loaded) {
        ::waitpid(pid, nullptr, 0);
    }
    return loaded ? pid : -1;
}

TEST(SaveCrashTest, KilledSavesLeaveTheOldOrTheNewFileWhole) {
    test::TempDir dir;
    const std::string path = dir.File("log.dat");
    const Bytes without = MinimalLog::Build();
    const Bytes with = MinimalLog::BuildPlus(3, test::CrashSaverRecord());
    test::WriteBytes(path, without);

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> wait(0, kLongestWaitMicroseconds);
    int grown = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const pid_t saver = StartSaver(path);
        ASSERT_GT(saver, 0) << "the saver did not load the log";
        ::usleep(static_cast<useconds_t>(wait(random)));
        ::kill(saver, SIGKILL);
        int status = 0;
        ::waitpid(saver, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saver stopped by itself";

        const Bytes bytes = test::ReadBytes(path);
        ASSERT_TRUE(bytes == without || bytes == with) << bytes.size() << " bytes";
        grown += bytes == with ? 1 : 0;
        int result = -1;
        test::LoadStore(path, result);
        EXPECT_EQ(result, kOk);

        EXPECT_LE(dir.Entries().size(), 2u) << "at most one temporary file";
        DataFileStore next(FromUtf8(path), u"FellstrideDB");
        next.RemoveLeftoverTemporaries();
        ASSERT_EQ(dir.Entries(), std::vector<std::string>{"log.dat"});
    }
    // Both contents turn up, or the kills never met a save.
    EXPECT_GT(grown, 0);
    EXPECT_LT(grown, kRounds);
}

} // namespace
} // namespace fellstride
