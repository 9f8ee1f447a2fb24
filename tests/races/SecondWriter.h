#pragma once

// The file calls of this process on the log, counted, with a second writer
// that renames its version over the log just before the call it was told to
// wait for. Calls on the kept workouts beside the log (written once the log
// is saved) are not the log's and are not counted.

#include "platform/core/FileCalls.h"

#include <set>
#include <string>

namespace fellstride::test {

class SecondWriter final : public FileCalls {
public:
    // Renames version over log before call number at (from 0); never when at
    // is -1. Without swaps, the file system has no atomic exchange and no
    // no-replace rename.
    SecondWriter(int at, std::string version, std::string log, bool swaps = true)
        : m_at(at), m_version(std::move(version)), m_log(std::move(log)), m_swaps(swaps) {}

    int Open(const char* path, int flags, unsigned mode) override;
    ssize_t Read(int fd, void* buffer, std::size_t count) override;
    ssize_t Write(int fd, const void* buffer, std::size_t count) override;
    int Fsync(int fd) override;
    int Close(int fd) override;
    int Rename(const char* from, const char* to) override;
    int Exchange(const char* from, const char* to) override;
    int RenameNoReplace(const char* from, const char* to) override;
    int Stat(const char* path, struct stat& info) override;
    int Unlink(const char* path) override;
    int FreeBytes(int fd, std::uint64_t& bytes) override;

    int Calls() const { return m_calls; }
    bool Landed() const { return m_landed; }
    // The call the second writer landed before.
    const std::string& LandedBefore() const { return m_landedBefore; }

private:
    void Step(const char* call);
    // Counts the call, unless it is on a kept workout's file.
    void Step(const char* call, const char* path);
    void Step(const char* call, int fd);

    int m_at;
    std::string m_version;
    std::string m_log;
    int m_calls = 0;
    bool m_swaps;
    bool m_landed = false;
    std::string m_landedBefore;
    std::set<int> m_workoutFiles; // open descriptors of kept workouts' files
};

// Installs writer as every file's calls for as long as it lives.
class InstalledCalls {
public:
    explicit InstalledCalls(FileCalls& calls) { SetDefaultFileCalls(&calls); }
    ~InstalledCalls() { SetDefaultFileCalls(nullptr); }
    InstalledCalls(const InstalledCalls&) = delete;
    InstalledCalls& operator=(const InstalledCalls&) = delete;
};

} // namespace fellstride::test
