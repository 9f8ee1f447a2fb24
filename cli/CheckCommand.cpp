#include "cli/Commands.h"
#include "cli/DataFilePath.h"
#include "cli/OpenedLog.h"

#include "model/SettingsStore.h"
#include "platform/core/Utf8.h"
#include "store/CategoryTable.h"

#include <ostream>

namespace fellstride::cli {

bool OpenChosenLog(const CliOptions& options, const SettingsStore& settings, LogDocument& log,
                   std::ostream& err, bool* programBlockMissing) {
    const DataFileChoice choice = ChooseDataFile(options.file, settings);
    if (choice.path.empty()) {
        ReportError(err, choice.error);
        return false;
    }
    bool missing = false;
    if (std::string problem = OpenLogReadOnly(choice.path, log, missing); !problem.empty()) {
        ReportError(err, problem);
        return false;
    }
    if (programBlockMissing != nullptr) {
        *programBlockMissing = missing;
    }
    return true;
}

int RunCheck(const CliOptions& options, const SettingsStore& settings, std::ostream& out,
             std::ostream& err) {
    LogDocument log;
    bool programBlockMissing = false;
    if (!OpenChosenLog(options, settings, log, err, &programBlockMissing)) {
        return kExitFailure;
    }
    out << "records: " << log.RecordCount() << '\n';
    for (int position = 0; position < kCategoryPositions; ++position) {
        if (const std::optional<std::u16string> name = log.CategoryName(position)) {
            out << "category " << position << ": " << ToUtf8(*name) << '\n';
        }
    }
    out << "program block: "
        << (programBlockMissing ? "missing; the defaults of a new log are shown" : "present")
        << '\n';
    return kExitOk;
}

} // namespace fellstride::cli
