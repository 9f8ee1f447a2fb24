#include "cli/Commands.h"
#include "cli/DataFilePath.h"
#include "cli/OpenedLog.h"

#include "model/SettingsStore.h"
#include "platform/core/Utf8.h"

#include <ostream>

namespace fellstride::cli {

void ReportError(std::ostream& err, const std::string& sentence) {
    err << "fellstride-cli: " << sentence << '\n';
}

bool OpenChosenLog(const CliOptions& options, const SettingsStore& settings, OpenedLog& log,
                   std::ostream& err) {
    const DataFileChoice choice = ChooseDataFile(options.file, settings);
    if (choice.path.empty()) {
        ReportError(err, choice.error);
        return false;
    }
    if (std::string problem = OpenLogReadOnly(choice.path, log); !problem.empty()) {
        ReportError(err, problem);
        return false;
    }
    return true;
}

int RunCheck(const CliOptions& options, const SettingsStore& settings, std::ostream& out,
             std::ostream& err) {
    OpenedLog log;
    if (!OpenChosenLog(options, settings, log, err)) {
        return kExitFailure;
    }
    std::uint32_t count = 0;
    log.store->GetRecordCount(count);
    out << "records: " << count << '\n';
    if (const CPCategoryMgr* categories = log.store->GetCategoryMgr()) {
        for (int position = 0; position < CPCategoryMgr::kPositions; ++position) {
            if (const Category* category = categories->GetCategory(position)) {
                out << "category " << position << ": " << ToUtf8(category->GetNameText()) << '\n';
            }
        }
    }
    out << "program block: " << (log.hasProgramBlock ? "present" : "absent") << '\n';
    return kExitOk;
}

} // namespace fellstride::cli
