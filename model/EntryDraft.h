#pragma once

// An entry as the entry sheet edits it: a value, apart from the log until the
// user confirms. The record's category travels beside the entry's own bytes.

#include "model/LogEntry.h"

#include <string>

namespace fellstride {

struct EntryDraft {
    LogEntry entry;
    std::u16string notes;
    int category = 0;
};

} // namespace fellstride
