#pragma once

// Runs the built command line in a folder of its own, with the XDG folders
// pointed inside it, and writes logs there through the store.

#include "tests/support/EntryValues.h"

#include <string>
#include <vector>

namespace fellstride::test {

struct CliResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Where the program's standard output goes.
enum class Stdout {
    Captured,           // a file, read back into CliResult::out
    DeviceFull,         // /dev/full: every write fails with ENOSPC
    ClosedPipe,         // a pipe nobody reads, SIGPIPE as the system sets it
    ClosedPipeIgnoring, // the same with SIGPIPE ignored, as some shells and services run programs
};

class CliSandbox {
public:
    CliSandbox();
    ~CliSandbox();
    CliSandbox(const CliSandbox&) = delete;
    CliSandbox& operator=(const CliSandbox&) = delete;

    // The path of a file inside the sandbox.
    std::string File(const std::string& name) const { return m_root + "/" + name; }
    std::string DataFolder() const { return m_root + "/data/FellstridePPC"; }
    std::string ConfigFile() const { return m_root + "/config/FellstridePPC/FellstridePPC.ini"; }

    // A log with the categories "Untitled" and "Hills", holding the entries in
    // order, written by the store.
    void WriteLog(const std::string& path, const std::vector<EntryValues>& entries) const;
    // Runs fellstride-cli with the sandbox as current folder.
    CliResult Run(const std::vector<std::string>& args, Stdout output = Stdout::Captured) const;
    // Runs the program at path (a copy of fellstride-cli) the same way.
    CliResult RunProgram(const std::string& path, const std::vector<std::string>& args,
                         Stdout output = Stdout::Captured) const;

private:
    std::string m_root;
};

bool FileExists(const std::string& path);
std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);

} // namespace fellstride::test
