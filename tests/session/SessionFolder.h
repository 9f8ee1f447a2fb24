#pragma once

// A folder of the test's own for the session's logs, with a private runtime
// folder for the locks by inode, and a watch that records where it points.

#include "platform/core/FileWatch.h"
#include "tests/platform_core/ScratchFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace fellstride::test {

class RecordingWatch final : public FileWatch {
public:
    void Watch(const std::string& path) override { watched = path; }
    std::string watched = "<never set>";
};

class SessionTest : public ::testing::Test {
protected:
    SessionTest();

    std::string File(const std::string& name) const { return m_folder.File(name); }

    ScratchFolder m_folder;
    RecordingWatch m_watch;
};

} // namespace fellstride::test
