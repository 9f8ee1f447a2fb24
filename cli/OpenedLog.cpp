#include "cli/OpenedLog.h"

#include "platform/core/ReadableFileCheck.h"
#include "platform/core/Utf8.h"
#include "store/DataFileStore.h"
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
std::string Detail(const DataFileStore& store, const std::string& path) {
    const FileError& failure = store.GetLastFileError();
    return failure.Failed() ? " " + ToUtf8(DescribeFileError(failure, path)) : std::string();
}

std::string StoreResult(int code) {
    return "(store result " + std::to_string(code) + ": " + ToUtf8(ResultCodeText(code)) + ").";
}

} // namespace

std::string OpenLogReadOnly(const std::string& path, LogDocument& log, bool& programBlockMissing) {
    programBlockMissing = false;
    if (std::string problem = CheckIsFile(path); !problem.empty()) {
        return problem;
    }
    LogResult loaded = log.Load(FromPathBytes(path));
    if ((loaded.Ok() || loaded.code == kErrNoAppInfoData) && !log.HasProgramBlock()) {
        programBlockMissing = true;
        loaded = log.CreateNewContent();
        if (!loaded.Ok()) {
            return "The data file \"" + path + "\" has no program block, and a log with the " +
                   "default block could not be made " + StoreResult(loaded.code);
        }
    }
    if (loaded.code == kErrNewDatabase) {
        return "The data file \"" + path + "\" could not be opened for reading " +
               StoreResult(loaded.code) + Detail(log.Store(), path);
    }
    if (!loaded.Ok()) {
        return "The data file \"" + path + "\" could not be read completely " +
               StoreResult(loaded.code) + Detail(log.Store(), path);
    }
    return {};
}

} // namespace fellstride::cli
