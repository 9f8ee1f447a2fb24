#pragma once

// Reading a data file into the log, and the one place that tells how it read:
// whole, not there, empty, without the program's block, in part, or not at all.

#include "platform/core/FileError.h"
#include "session/SessionResult.h"

#include <string>

namespace fellstride {

class LogDocument;

struct LogReading {
    SessionOutcome outcome = SessionOutcome::Opened;
    int storeCode = 0; // the store's result of the read, or of making a new log's content
    FileError failure; // why the file itself could not be read
    int entries = 0;   // the records read
    bool hadProgramBlock = false;
};

// Reads the file at path into log. forEditing: a missing file is a new log
// (Created), and a damaged one keeps what was read. Otherwise (Inspect) a
// missing file is Missing, and nothing is made of a damaged one. A log without the program's block,
// an empty one too, gets the content of a new log.
LogReading ReadLogFile(LogDocument& log, const std::string& path, bool forEditing);

} // namespace fellstride
