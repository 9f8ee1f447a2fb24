/*
 * Builds the screens' input from a LogContext, with defaults for any missing pointer: default
 * prefs and filters, week start 0, and the system clock for today.
 */
#include "ui/ScreenInput.h"

#include "model/DisplayPrefs.h"
#include "model/Filters.h"
#include "model/LogDocument.h"
#include "model/SettingsStore.h"

namespace fellstride {

SummaryInput ScreenInput(const LogContext& log) {
    SummaryInput input;
    input.appInfo = log.appInfo;
    input.prefs = log.prefs ? *log.prefs : DisplayPrefs{};
    input.filters = log.filters ? *log.filters : Filters{};
    input.weekStarts = log.settings ? log.settings->Read(setting::WeekStarts) : 0;
    return input;
}

LocalDate ScreenToday(const LogContext& log) {
    return log.clock != nullptr ? log.clock->Today() : SystemClock().Today();
}

bool HasEntriesToCount(const LogContext& log) {
    // The document must be loaded as well as present; one that exists but is not loaded counts as
    // nothing.
    return log.document != nullptr && log.document->IsLoaded();
}

} // namespace fellstride
