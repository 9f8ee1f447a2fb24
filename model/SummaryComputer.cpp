/*
 * Builds the Summary Screen's rows. It makes the mode's periods from today's date, then walks the
 * live records in store order. Each record dated within the periods' combined span is decoded and
 * filtered, then added into every period that contains its date. Averages are computed only after
 * all entries are added, and then the empty periods at the end are dropped. A single LogEntry is
 * reused for every decode.
 */
#include "model/SummaryComputer.h"

#include "model/AppInfoBlock.h"
#include "model/Calories.h"
#include "model/LiveEntries.h"
#include "model/LogDocument.h"
#include "model/LogEntry.h"
#include "store/DataFileStore.h"

#include <algorithm>

namespace fellstride {

namespace {

void AddEntry(SummaryRow& row, const LogEntry& entry, bool inKm) {
    ++row.entryCount;
    const float d = SummaryDistance(entry, inKm);
    // A distance at or below 0.001 still goes into the sum. It does not raise the distance count
    // or enter the pace sums, so it cannot lower the average distance.
    const bool hasDistance = static_cast<double>(d) > 0.001;
    row.distanceSum += d;
    if (hasDistance) {
        ++row.distanceCount;
    }
    const std::uint32_t s = entry.GetDurationSeconds();
    row.durationSum += s;
    if (s > 0) {
        ++row.durationCount;
    }
    // Pace uses only entries with both a distance and a duration. An untimed distance or a workout
    // with no distance therefore cannot skew the seconds per unit.
    if (hasDistance && s > 0) {
        row.timedDistanceSum += d;
        row.timedDurationSum += s;
        ++row.timedCount;
    }
    row.caloriesSum += static_cast<float>(GetCalories(entry));
    // A weight of 0 means none and is left out of the average. Kilograms are turned into pounds,
    // so weightSum holds only lbs.
    if (entry.GetWeight() != 0) {
        float weight = static_cast<float>(entry.GetWeight());
        if (entry.IsWeightInKg()) {
            weight *= 2.204623f;
        }
        ++row.weightCount;
        row.weightSum += weight;
    }
}

void ComputeAverages(SummaryRow& row) {
    // Gives seconds per summary unit, e.g. 1800 s over 5.0 units gives 360. The pace stays 0 when
    // no entry was timed.
    if (row.timedDistanceSum != 0.0f) {
        row.averagePace = static_cast<float>(row.timedDurationSum) / row.timedDistanceSum;
    }
    if (row.durationCount > 0) {
        // Whole seconds, as the integer division of the sums gives them.
        row.averageDuration = static_cast<float>(row.durationSum / row.durationCount);
    }
    if (row.distanceCount > 0) {
        row.averageDistance = row.distanceSum / static_cast<float>(row.distanceCount);
    }
    if (row.weightCount > 0) {
        row.averageWeight = row.weightSum / static_cast<float>(row.weightCount);
    }
}

bool ShowsSpeed(const AppInfoBlock* appInfo, int activityFilter) {
    // An activity filter of -1 falls back to kDefaultActivity, and a null appInfo always means
    // pace is shown.
    return appInfo != nullptr &&
           appInfo->ActivityShowsSpeed(activityFilter == -1 ? kDefaultActivity : activityFilter);
}

} // namespace

float SummaryDistance(const LogEntry& entry, bool inKm) {
    // Converts hundredths to units, then converts the unit only when the entry's unit differs from
    // the summary's. For example, 500 hundredths in miles becomes 5.0 * 1.609344, about 8.05 km.
    float d = static_cast<float>(entry.GetDistanceHundredths()) * 0.01f;
    if (inKm && !entry.IsDistanceInKm()) {
        d *= 1.609344f;
    } else if (!inKm && entry.IsDistanceInKm()) {
        d *= 0.62137f;
    }
    return d;
}

Summary ComputeSummary(const DataFileStore& store, const SummaryInput& input, SummaryMode mode,
                       const Clock& clock) {
    Summary summary;
    summary.inKm = input.prefs.SummaryInKm();
    summary.rows = MakeSummaryPeriods(mode, clock.Today(), input.weekStarts);
    if (summary.rows.empty()) {
        return summary;
    }
    LogEntry entry(&input.prefs, input.appInfo);
    LocalDate first = summary.rows.front().start;
    LocalDate last = summary.rows.front().end;
    for (const SummaryRow& row : summary.rows) {
        first = std::min(first, row.start);
        last = std::max(last, row.end);
    }
    for (const LiveEntry& live : LiveEntries(store)) {
        // Entries dated outside every period are passed over on their date
        // alone, so that a weekly or monthly summary of a long log decodes only
        // its recent part.
        const LocalDate date = live.Date();
        if (date < first || last < date) {
            continue;
        }
        live.Decode(entry);
        if (!PassesFilters(input.filters, *live.record, entry)) {
            continue;
        }
        for (SummaryRow& row : summary.rows) {
            if (row.Contains(date)) {
                AddEntry(row, entry, summary.inKm);
            }
        }
    }
    for (SummaryRow& row : summary.rows) {
        ComputeAverages(row);
    }
    // Weekly and monthly rows run newest first. This drops the oldest periods that had no entry
    // and stops at the first one that has any.
    while (!summary.rows.empty() && summary.rows.back().entryCount == 0) {
        summary.rows.pop_back();
    }
    summary.showsSpeed = ShowsSpeed(input.appInfo, input.filters.activity);
    return summary;
}

Summary ComputeSummary(const LogDocument& log, const SummaryInput& input, SummaryMode mode,
                       const Clock& clock) {
    return ComputeSummary(log.Store(), input, mode, clock);
}

} // namespace fellstride
