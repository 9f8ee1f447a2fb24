/*
 * Loads a data file into a LogDocument and sorts the result into one SessionOutcome. For the
 * outcomes that call for it, a log lacking the program's block is then given new content. Classify
 * checks its cases in a fixed order, and NeedsNewContent chooses which outcomes get new content.
 */
#include "session/LogReading.h"

#include "model/LogDocument.h"
#include "platform/core/Utf8.h"
#include "store/ResultCodes.h"

#include <cerrno>
#include <sys/stat.h>

namespace fellstride {
namespace {

// Order matters. An unreadable file outranks everything, then a missing path depends on the mode,
// and a zero-length regular file counts as empty before the load result is consulted.
SessionOutcome Classify(const LogDocument& log, const LogResult& loaded, const struct stat* file,
                        bool forEditing) {
    if (log.CouldNotReadFile()) {
        return SessionOutcome::Unreadable;
    }
    if (file == nullptr) {
        return forEditing ? SessionOutcome::Created : SessionOutcome::Missing;
    }
    if (S_ISREG(file->st_mode) && file->st_size == 0) {
        return SessionOutcome::CreatedFromEmpty;
    }
    // A file that holds no program block at all reads otherwise whole.
    if (!loaded.Ok() && loaded.code != kErrNoAppInfoData) {
        return SessionOutcome::Damaged;
    }
    // The file read whole, or failed only with kErrNoAppInfoData: the program block decides
    // between the two outcomes.
    return log.HasProgramBlock() ? SessionOutcome::Opened : SessionOutcome::NoProgramBlock;
}

bool NeedsNewContent(SessionOutcome outcome, bool forEditing) {
    switch (outcome) {
    case SessionOutcome::Created:
    case SessionOutcome::CreatedFromEmpty:
    case SessionOutcome::NoProgramBlock:
        return true;
    case SessionOutcome::Damaged:
        return forEditing;
    default:
        return false;
    }
}

} // namespace

LogReading ReadLogFile(LogDocument& log, const std::string& path, bool forEditing) {
    LogReading reading;
    struct stat file {};
    // stat runs before Load, so existed and st_size describe the path before the store reads it.
    const bool existed = ::stat(path.c_str(), &file) == 0;
    const LogResult loaded = log.Load(FromPathBytes(path));
    reading.storeCode = loaded.code;
    // The store looks at the path before it opens it: a pipe cannot hold the
    // reading up.
    reading.failure = log.LastFileError();
    // file is null whenever stat failed for any reason, not only when the path is absent.
    reading.outcome = Classify(log, loaded, existed ? &file : nullptr, forEditing);
    if (reading.outcome == SessionOutcome::Missing) {
        // For Missing, whatever file error the store reported is replaced by a plain ENOENT at the
        // Inspect step.
        reading.failure = {FileStep::Inspect, ENOENT, FileKind::Missing};
    }
    reading.entries = log.RecordCount();
    reading.hadProgramBlock = log.HasProgramBlock();
    // The HasProgramBlock test means a Damaged log that still has its block is never given new
    // content.
    if (NeedsNewContent(reading.outcome, forEditing) && !log.HasProgramBlock()) {
        if (const LogResult created = log.CreateNewContent(); !created.Ok()) {
            // A failed creation replaces the outcome and the store code. entries and
            // hadProgramBlock still describe the read.
            reading.outcome = SessionOutcome::CouldNotCreate;
            reading.storeCode = created.code;
        }
    }
    return reading;
}

} // namespace fellstride
