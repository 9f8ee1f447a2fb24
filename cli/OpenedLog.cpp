#include "cli/OpenedLog.h"

#include "model/AppInfoAccess.h"
#include "model/LogFile.h"
#include "platform/core/FileInspection.h"
#include "platform/core/Utf8.h"
#include "store/ResultCodes.h"

namespace fellstride::cli {

namespace {

// Looked at before it is opened: a file that does not exist must never turn
// into a new log here, and a pipe or a device must not hold the command up.
std::string CheckIsFile(const std::string& path) {
    const FileError refusal = CheckReadablePath(path);
    return refusal.Failed() ? ToUtf8(DescribeFileError(refusal, path)) : std::string();
}

// The store's own words for why the file failed, when it has them.
std::string Detail(const CPcMgr& store, const std::string& path) {
    const FileError& failure = store.GetLastFileError();
    return failure.Failed() ? " " + ToUtf8(DescribeFileError(failure, path)) : std::string();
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
               std::to_string(log.result) + ")." + Detail(*log.store, path);
    }
    if (log.result != kOk) {
        return "The data file \"" + path + "\" could not be read completely (store result " +
               std::to_string(log.result) + ")." + Detail(*log.store, path);
    }
    const AppInfoBlock* attached = AttachAppInfo(*log.store);
    log.hasProgramBlock = attached != nullptr;
    log.appInfo = attached != nullptr ? attached : &NewLogBlock();
    return {};
}

} // namespace fellstride::cli
