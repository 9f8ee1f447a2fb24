#pragma once

// A data file opened for reading only: the store is loaded as the program
// loads it, and nothing is ever written back.

#include "model/AppInfoBlock.h"
#include "store/CPcMgr.h"

#include <memory>
#include <string>

namespace fellstride::cli {

struct OpenedLog {
    std::unique_ptr<CPcMgr> store;
    // The store's program block, or the defaults of a new log when the file
    // has none (as the program would show it).
    const AppInfoBlock* appInfo = nullptr;
    bool hasProgramBlock = false;
    int result = 0; // the store's result code of the load
};

// Loads the file at path. Returns an empty text on success, else one sentence;
// log.result then holds the store's code (0 when the store was never asked).
std::string OpenLogReadOnly(const std::string& path, OpenedLog& log);

} // namespace fellstride::cli
