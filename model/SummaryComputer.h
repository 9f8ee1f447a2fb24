#pragma once

// The Summary Screen's rows: every record that passes the filters, decoded
// once, added into each period that holds its date.

#include "model/DisplayPrefs.h"
#include "model/Filters.h"
#include "model/SummaryPeriods.h"

#include <vector>

namespace fellstride {

class DataFileStore;
class LogDocument;
class Clock;
class LogEntry;
struct AppInfoBlock;

struct SummaryInput {
    const AppInfoBlock* appInfo = nullptr;
    DisplayPrefs prefs;
    Filters filters;
    long weekStarts = 0; // setting "WeekStarts"
};

struct Summary {
    // The periods of the mode, without trailing periods that have no entry.
    std::vector<SummaryRow> rows;
    // Pace column as speed: the choice of the filtered activity, else of "Run".
    bool showsSpeed = false;
    bool inKm = false;
};

// The entry's distance in the summary unit (km or miles), converted per entry.
float SummaryDistance(const LogEntry& entry, bool inKm);

Summary ComputeSummary(const DataFileStore& store, const SummaryInput& input, SummaryMode mode,
                       const Clock& clock);
// The same over the open log's records.
Summary ComputeSummary(const LogDocument& log, const SummaryInput& input, SummaryMode mode,
                       const Clock& clock);

} // namespace fellstride
