#include "cli/OpenedLog.h"

#include "model/AppInfoAccess.h"
#include "model/LogFile.h"
#include "platform/core/Utf8.h"
#include "store/ResultCodes.h"

#include <filesystem>

namespace fellstride::cli {

namespace {

// A file that does not exist must never turn into a new log here.
std::string CheckIsFile(const std::string& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        return "The data file \"" + path + "\" does not exist.";
    }
    if (status.type() == std::filesystem::file_type::directory) {
        return "The data file \"" + path + "\" is a folder, not a file.";
    }
    return {};
}

const AppInfoBlock& NewLogBlock() {
    static const AppInfoBlock defaults = MakeDefaultAppInfo();
    return defaults;
}

} // namespace

std::string OpenLogReadOnly(const std::string& path, OpenedLog& log) {
    if (std::string problem = CheckIsFile(path); !problem.empty()) {
        return problem;
    }
    log.store = MakeLogStore(FromUtf8(path));
    log.result = LoadLog(*log.store);
    if (log.result == kErrNewDatabase) {
        return "The data file \"" + path + "\" could not be opened for reading (store result " +
               std::to_string(log.result) + ").";
    }
    if (log.result != kOk) {
        return "The data file \"" + path + "\" could not be read completely (store result " +
               std::to_string(log.result) + ").";
    }
    const AppInfoBlock* attached = AttachAppInfo(*log.store);
    log.hasProgramBlock = attached != nullptr;
    log.appInfo = attached != nullptr ? attached : &NewLogBlock();
    return {};
}

} // namespace fellstride::cli
