/*
 * Creates a unique temporary folder per test and deletes it with everything inside afterwards. It
 * also points the XDG config and data folders into it, so settings written there stay inside the
 * scratch folder.
 */
#include "ScratchFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fellstride::test {

ScratchFolder::ScratchFolder() {
    // mkdtemp rewrites the six X's in place, so the pattern must be a writable buffer.
    std::string pattern = (std::filesystem::temp_directory_path() / "fs-core-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    m_path = pattern;
    ::setenv("XDG_CONFIG_HOME", m_path.c_str(), 1);
    ::setenv("XDG_DATA_HOME", m_path.c_str(), 1);
}

ScratchFolder::~ScratchFolder() {
    // Errors are collected rather than thrown, so the destructor never throws.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace fellstride::test
