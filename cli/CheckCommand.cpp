/*
 * Carries out the check command. The chosen log is opened through a LogSession, then three things
 * are printed: the record count, each named category with its position, and whether the program
 * block was present. On failure only the exit status reports it; nothing is written to out.
 */
#include "cli/Commands.h"
#include "cli/OpenedLog.h"

#include "platform/core/Utf8.h"
#include "session/LogSession.h"
#include "store/CategoryTable.h"

#include <ostream>

namespace fellstride::cli {

int RunCheck(const CliOptions& options, const SettingsStore& settings, std::ostream& out,
             std::ostream& err) {
    LogSession session;
    bool programBlockMissing = false;
    if (!OpenChosenLog(options, settings, session, err, &programBlockMissing)) {
        return kExitFailure;
    }
    const LogDocument& log = session.Log();
    out << "records: " << log.RecordCount() << '\n';
    // Positions without a name are skipped, so the printed positions can have gaps.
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
