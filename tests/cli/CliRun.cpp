/*
 * Implements CliSandbox, a throwaway folder made by mkdtemp with data and config subfolders that
 * the destructor removes. Runs go through RunProgram, which spawns the program with posix_spawn.
 * The child gets the parent's environment with XDG_CONFIG_HOME, XDG_DATA_HOME and HOME pointed
 * into the sandbox, and it runs inside the sandbox folder. Stdout goes where the Stdout value
 * says, and stderr goes to a file that is read back after waitpid. Each run overwrites the same
 * two output files.
 */
#include "CliRun.h"

#include "platform/core/Utf8.h"
#include "tests/support/TestLog.h"

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

// Declared here so the child's environment can be copied from the test's own.
extern char** environ;

namespace fellstride::test {

// mkdtemp overwrites the XXXXXX in place, which is why it is given the string's writable buffer.
// The data folder is created up front so tests can write the default data file into it.
CliSandbox::CliSandbox() {
    std::string pattern = (std::filesystem::temp_directory_path() / "fs-cli-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    m_root = pattern;
    std::filesystem::create_directories(DataFolder());
    std::filesystem::create_directories(m_root + "/config");
}

// The error_code overload keeps remove_all from throwing inside a destructor, and any leftover
// files are ignored.
CliSandbox::~CliSandbox() {
    std::error_code ignored;
    std::filesystem::remove_all(m_root, ignored);
}

void CliSandbox::WriteLog(const std::string& path, const std::vector<EntryValues>& entries) const {
    // The category list given holds only "Hills" at position 1 with id 1. The logs read back with
    // "Untitled" as category 0 and "Hills" as category 1.
    WriteTestLog(FromPathBytes(path), {{.position = 1, .name = u"Hills", .id = 1}}, entries);
}

namespace {

// Points the child's standard output where output says; returns the pipe's
// write end to close once the child runs, or -1.
int RedirectStdout(posix_spawn_file_actions_t& actions, Stdout output, const std::string& file) {
    // O_TRUNC empties the file left by the previous run, so no stale output is read back.
    if (output == Stdout::Captured) {
        posix_spawn_file_actions_addopen(&actions, 1, file.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        return -1;
    }
    if (output == Stdout::DeviceFull) {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
        return -1;
    }
    // The read end is closed at once, so every write the child makes goes to a pipe with no
    // reader. O_CLOEXEC keeps the original write end out of the child's program, and only the dup2
    // copy on descriptor 1 stays open there.
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe2 failed");
    }
    ::close(ends[0]);
    posix_spawn_file_actions_adddup2(&actions, ends[1], 1);
    return ends[1];
}

} // namespace

// FELLSTRIDE_CLI supplies the path of the built program.
CliResult CliSandbox::Run(const std::vector<std::string>& args, Stdout output) const {
    return RunProgram(FELLSTRIDE_CLI, args, output);
}

CliResult CliSandbox::RunProgram(const std::string& path, const std::vector<std::string>& args,
                                 Stdout output) const {
    // Fixed names inside the sandbox, reused and truncated on every run.
    const std::string outPath = m_root + "/.out";
    const std::string errPath = m_root + "/.err";
    // The inherited environment (sanitizer options among it) with the user's
    // folders moved into the sandbox.
    std::vector<std::string> env{"XDG_CONFIG_HOME=" + m_root + "/config",
                                 "XDG_DATA_HOME=" + m_root + "/data", "HOME=" + m_root};
    // Copies every other variable unchanged and drops the parent's three folder variables, so each
    // appears exactly once.
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view text(*entry);
        if (!text.starts_with("XDG_CONFIG_HOME=") && !text.starts_with("XDG_DATA_HOME=") &&
            !text.starts_with("HOME=")) {
            env.emplace_back(text);
        }
    }
    std::vector<std::string> argv{path};
    argv.insert(argv.end(), args.begin(), args.end());
    // These pointers point into the strings of argv and env, which must not grow or change until
    // posix_spawn has returned.
    std::vector<char*> argPointers;
    for (std::string& arg : argv) {
        argPointers.push_back(arg.data());
    }
    argPointers.push_back(nullptr);
    std::vector<char*> envPointers;
    for (std::string& entry : env) {
        envPointers.push_back(entry.data());
    }
    envPointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const int pipeEnd = RedirectStdout(actions, output, outPath);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    // A glibc extension. Relative "--file" paths and other relative names resolve inside the
    // sandbox.
    posix_spawn_file_actions_addchdir_np(&actions, m_root.c_str());
    // An ignored signal stays ignored in the program the child runs.
    const auto previous =
        ::signal(SIGPIPE, output == Stdout::ClosedPipeIgnoring ? SIG_IGN : SIG_DFL);
    pid_t pid = 0;
    CliResult result;
    const int spawned = posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, argPointers.data(),
                                    envPointers.data());
    ::signal(SIGPIPE, previous);
    // Closing the parent's copy leaves the child holding the only write end.
    if (pipeEnd >= 0) {
        ::close(pipeEnd);
    }
    // If the spawn fails, exitCode stays at -1 and only the output files are read.
    if (spawned == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        // A child killed by a signal reports 128 plus the signal number, as shells do. For
        // example, SIGPIPE (13) gives 141.
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    // For the other modes, stdout never reached a file, so out stays empty.
    result.out = output == Stdout::Captured ? ReadFile(outPath) : std::string();
    result.err = ReadFile(errPath);
    return result;
}

bool FileExists(const std::string& path) {
    return std::filesystem::exists(path);
}

// Returns an empty string when the file cannot be opened.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& path, const std::string& bytes) {
    // Replaces the whole file with the bytes given, in binary mode, so CR and LF are kept as
    // written.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

} // namespace fellstride::test
