#pragma once

// Turns an activity read from a file into a log entry: the local date of its
// start, the distance in the unit new entries take (km when summaries are in
// km, else miles), the duration, the heart rate, the activity chosen from the
// sport (ChooseActivity), the name as location and the file's name as notes.

#include "import/ImportedActivity.h"
#include "import/ImportedEntry.h"
#include "import/SportActivity.h"
#include "platform/core/LocalDate.h"

#include <string>
#include <string_view>

namespace fellstride {
struct AppInfoBlock;
struct DisplayPrefs;
} // namespace fellstride

namespace fellstride::import {

// The local calendar date of a moment, by the system's time zone.
LocalDate LocalDateOf(std::int64_t utcSeconds);

// Empty on success; else why the activity cannot become an entry (a distance,
// duration or date the entry cannot hold). Nothing is cut to fit. What an
// activity file does not record (weather, body weight, notes) stays "not
// recorded" in the entry.
UserText EntryFromActivity(const ImportedActivity& activity, const AppInfoBlock& appInfo,
                           const DisplayPrefs& prefs, ImportedEntry& out);

} // namespace fellstride::import
