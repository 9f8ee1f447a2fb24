/*
 * Counts this process's file calls on the log and, when the count reaches the chosen call, renames
 * the second writer's version over the log just before that call runs. Each override first passes
 * through Step, then forwards to FileCalls' own call, so the real call always follows the rename.
 * Calls on paths containing ".workouts", and on descriptors Open returned for such paths, are not
 * counted. Without swaps, Exchange and RenameNoReplace are still counted, then fail with EINVAL.
 */
#include "SecondWriter.h"

#include <cerrno>
#include <cstdio>
#include <string_view>

namespace fellstride::test {

namespace {

// A plain substring test: ".workouts" anywhere in the path, in a folder name as well as a file
// name, marks the call as not the log's.
bool IsWorkoutFile(const char* path) {
    return std::string_view(path).find(".workouts") != std::string_view::npos;
}

} // namespace

void SecondWriter::Step(const char* call) {
    // The post-increment makes call number 0 the first counted call. The test matches at most
    // once, and never for at of -1, since m_calls starts at 0 and only grows. If the rename fails,
    // m_landed stays false while m_landedBefore is still set.
    if (m_calls++ == m_at) {
        m_landedBefore = call;
        // The call that follows must see errno as the first writer left it.
        const int saved = errno;
        m_landed = std::rename(m_version.c_str(), m_log.c_str()) == 0;
        errno = saved;
    }
}

// Path calls are filtered by the path they name; descriptor calls by the set Open fills.
void SecondWriter::Step(const char* call, const char* path) {
    if (!IsWorkoutFile(path)) {
        Step(call);
    }
}

void SecondWriter::Step(const char* call, int fd) {
    if (!m_workoutFiles.contains(fd)) {
        Step(call);
    }
}

// Step runs before the real open, so an open can be the call the version lands before. The
// descriptor is recorded only when the open succeeds.
int SecondWriter::Open(const char* path, int flags, unsigned mode) {
    Step("open", path);
    const int fd = FileCalls::Open(path, flags, mode);
    if (fd >= 0 && IsWorkoutFile(path)) {
        m_workoutFiles.insert(fd);
    }
    return fd;
}

ssize_t SecondWriter::Read(int fd, void* buffer, std::size_t count) {
    Step("read", fd);
    return FileCalls::Read(fd, buffer, count);
}

ssize_t SecondWriter::Write(int fd, const void* buffer, std::size_t count) {
    Step("write", fd);
    return FileCalls::Write(fd, buffer, count);
}

int SecondWriter::Fsync(int fd) {
    Step("fsync", fd);
    return FileCalls::Fsync(fd);
}

int SecondWriter::Close(int fd) {
    Step("close", fd);
    // Dropped before the real close because descriptor numbers are reused: a stale entry would
    // hide a later descriptor on the log from the count.
    m_workoutFiles.erase(fd);
    return FileCalls::Close(fd);
}

int SecondWriter::Rename(const char* from, const char* to) {
    // Filtered by the destination alone, so a rename onto a workout file is not counted, whatever
    // its source.
    Step("rename", to);
    return FileCalls::Rename(from, to);
}

int SecondWriter::Exchange(const char* from, const char* to) {
    Step("exchange", to);
    // The call is counted before it fails, so a trial can land just before an exchange that then
    // fails.
    if (!m_swaps) {
        errno = EINVAL;
        return -1;
    }
    return FileCalls::Exchange(from, to);
}

int SecondWriter::RenameNoReplace(const char* from, const char* to) {
    Step("rename without replacing", to);
    if (!m_swaps) {
        errno = EINVAL;
        return -1;
    }
    return FileCalls::RenameNoReplace(from, to);
}

int SecondWriter::Stat(const char* path, struct stat& info) {
    Step("stat", path);
    return FileCalls::Stat(path, info);
}

int SecondWriter::Unlink(const char* path) {
    Step("unlink", path);
    return FileCalls::Unlink(path);
}

int SecondWriter::FreeBytes(int fd, std::uint64_t& bytes) {
    Step("freebytes", fd);
    return FileCalls::FreeBytes(fd, bytes);
}

} // namespace fellstride::test
