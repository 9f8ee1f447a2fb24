/*
 * Opens the chosen data file with Inspect access. It accepts only the outcomes that give a
 * readable log and reports the session's message for any other outcome.
 */
#include "cli/OpenedLog.h"

#include "cli/Commands.h"
#include "cli/DataFilePath.h"

#include "platform/core/Utf8.h"
#include "session/LogSession.h"

namespace fellstride::cli {

bool OpenChosenLog(const CliOptions& options, const SettingsStore& settings, LogSession& session,
                   std::ostream& err, bool* programBlockMissing) {
    const DataFileChoice choice = ChooseDataFile(options.file, settings);
    if (choice.path.empty()) {
        ReportError(err, choice.error);
        return false;
    }
    const SessionResult opened = session.Open(choice.path, LogSession::Access::Inspect);
    switch (opened.outcome) {
    case SessionOutcome::Opened:
    case SessionOutcome::CreatedFromEmpty:
    case SessionOutcome::NoProgramBlock:
        break;
    default:
        ReportError(err, ToUtf8(opened.message.English()));
        return false;
    }
    if (programBlockMissing != nullptr) {
        *programBlockMissing = opened.outcome != SessionOutcome::Opened;
    }
    return true;
}

} // namespace fellstride::cli
