/*
 * Finds the personal records of a log in one scan. Each entry that passes the filters goes through
 * RecordFinder::Add, which keeps the best entry so far for the longest distance, the longest
 * duration and each of the five fastest distances, and adds positive distances to PeriodTotals for
 * the biggest week, month and year. ComputeRecords then turns each best into a PersonalRecord in
 * RecordKind order, decoding the winning entry's bytes again for its date and texts. RecordsSetBy
 * compares two such lists, from before and after a save, to tell which records one entry or date
 * now newly holds.
 */
#include "model/PersonalRecords.h"

#include "model/EntryFormat.h"
#include "model/EntryScan.h"
#include "model/LogDocument.h"
#include "model/LogEntry.h"
#include "model/PeriodTotals.h"
#include "platform/core/UserText.h"

#include <array>

namespace fellstride {

namespace {

// English, as the command line prints them; the window translates them.
constexpr std::array<std::u16string_view, kRecordKindCount> kNames{
    FS_TR_U16("PersonalRecords", "Longest distance"),
    FS_TR_U16("PersonalRecords", "Longest duration"),
    FS_TR_U16("PersonalRecords", "Fastest 1 mile"),
    FS_TR_U16("PersonalRecords", "Fastest 5 km"),
    FS_TR_U16("PersonalRecords", "Fastest 10 km"),
    FS_TR_U16("PersonalRecords", "Fastest half marathon"),
    FS_TR_U16("PersonalRecords", "Fastest marathon"),
    FS_TR_U16("PersonalRecords", "Biggest week"),
    FS_TR_U16("PersonalRecords", "Biggest month"),
    FS_TR_U16("PersonalRecords", "Biggest year"),
};

// The distances of the fastest records; an entry counts for one when its
// distance d is D <= d <= 1.05 D.
constexpr int kFastestCount = 5;
// The half marathon (21.0975 km) and marathon (42.195 km) are multiplied before dividing, so the
// fraction of a kilometre is not dropped by integer division first.
constexpr std::array<ExactDistance, kFastestCount> kFastestDistances{
    kExactMile, 5 * kExactKm, 10 * kExactKm, kExactKm * 210'975 / 10'000,
    kExactKm * 42'195 / 1'000};

bool InFastestWindow(ExactDistance distance, ExactDistance target) {
    // Integer form of d <= 1.05 D: against 5 km, an entry of 5.2 km passes and one of 5.3 km
    // fails, since 5.3 * 100 > 5 * 105.
    return distance >= target && distance * 100 <= target * 105;
}

// The best entry so far for one record. Entries come in store order, so of
// two equal values on the same date the one held already has the lower
// Entry number.
struct BestEntry {
    const RawRecord* record = nullptr; // none found yet
    int recordIndex = -1;
    int dateKey = 0;
    ExactDistance distance = 0;
    std::uint32_t seconds = 0;

    // compare: <0 when the new value is worse, 0 equal, >0 better.
    void Offer(const ScannedEntry& scanned, int key, ExactDistance d, int compare) {
        // A held best stays when the new value is worse, or equal and dated the same day or later.
        // So an equal value replaces it only from an earlier date, and within one date the first
        // offered (the lower Entry number) stays.
        if (record != nullptr && (compare < 0 || (compare == 0 && key >= dateKey))) {
            return;
        }
        record = scanned.record;
        recordIndex = scanned.recordIndex;
        dateKey = key;
        distance = d;
        seconds = scanned.head.seconds;
    }
};

int CompareLarger(ExactDistance value, ExactDistance best) {
    return value < best ? -1 : (value > best ? 1 : 0);
}

// Lower pace (seconds per distance) is better; compared crosswise, exactly.
int CompareFaster(ExactDistance d, std::uint32_t s, const BestEntry& best) {
    if (best.record == nullptr) {
        return 1;
    }
    // Compares pace s/d with best.seconds/best.distance by multiplying across, with no division.
    // For example, 1,500 s over 5 km against 1,600 s over 5 km gives ours < theirs, so the new
    // entry is faster (1).
    const ExactDistance ours = static_cast<ExactDistance>(s) * best.distance;
    const ExactDistance theirs = static_cast<ExactDistance>(best.seconds) * d;
    return ours > theirs ? -1 : (ours < theirs ? 1 : 0);
}

// The fastest record whose distance window holds d, or -1. The windows do
// not overlap, so only the one of the largest distance not above d can; it
// is counted out without a branch, as most distances fall in no window.
int FastestWindowOf(ExactDistance d) {
    static_assert(kFastestCount == 5);
    // Counts the fastest distances at or below d, less one. For 5.1 km the mile and 5 km count, so
    // below is 1 and the 5 km window (up to 5.25 km) holds it. At 7 km below is also 1, but 7 km
    // lies past that window, giving -1. Below a mile, below is -1.
    const int below = (d >= kFastestDistances[0] ? 1 : 0) + (d >= kFastestDistances[1] ? 1 : 0) +
                      (d >= kFastestDistances[2] ? 1 : 0) + (d >= kFastestDistances[3] ? 1 : 0) +
                      (d >= kFastestDistances[4] ? 1 : 0) - 1;
    return below >= 0 && InFastestWindow(d, kFastestDistances[static_cast<std::size_t>(below)])
               ? below
               : -1;
}

class RecordFinder {
public:
    RecordFinder(long weekStarts, int entries) : m_periods(weekStarts, entries) {}

    void Add(const ScannedEntry& scanned) {
        const ExactDistance d = ExactDistanceOf(scanned.head);
        const std::uint32_t s = scanned.head.seconds;
        const int key = scanned.head.DateKey();
        // Only a positive distance can set the longest distance or add to a week, month or year
        // total.
        if (d > 0) {
            m_longest.Offer(scanned, key, d, CompareLarger(d, m_longest.distance));
            m_periods.Add(scanned.head, d);
        }
        // Without a duration there is nothing to rank for the duration or pace records. So a pace
        // is never compared with zero seconds, and a zero distance reaches FastestWindowOf only to
        // get -1.
        if (s == 0) {
            return;
        }
        m_longestTime.Offer(scanned, key, d, CompareLarger(s, m_longestTime.seconds));
        if (const int k = FastestWindowOf(d); k >= 0) {
            BestEntry& best = m_fastest[static_cast<std::size_t>(k)];
            best.Offer(scanned, key, d, CompareFaster(d, s, best));
        }
    }

    // Serves only the seven entry records: FastestMile to FastestMarathon map in order onto
    // m_fastest 0 to 4. ComputeRecords never asks it for a Biggest kind.
    const BestEntry& Best(RecordKind kind) const {
        switch (kind) {
        case RecordKind::LongestDistance:
            return m_longest;
        case RecordKind::LongestDuration:
            return m_longestTime;
        default:
            return m_fastest[static_cast<std::size_t>(kind) -
                             static_cast<std::size_t>(RecordKind::FastestMile)];
        }
    }
    BiggestPeriods Biggest() { return m_periods.Biggest(); }

private:
    BestEntry m_longest;
    BestEntry m_longestTime;
    std::array<BestEntry, kFastestCount> m_fastest;
    // Its date vector is reserved from the log's record count, passed through the constructor.
    PeriodTotals m_periods;
};

std::u16string EntryValueText(RecordKind kind, const LogEntry& entry) {
    switch (kind) {
    case RecordKind::LongestDistance:
        return FormatDistance(entry);
    case RecordKind::LongestDuration:
        return FormatEntryField(entry, kFieldDuration);
    default:
        return FormatPace(entry);
    }
}

// Decodes the winning record's bytes again for its date, fixed part and display texts. Distance
// and seconds come from the scan, so they are the very values that were compared.
PersonalRecord EntryRecord(RecordKind kind, const BestEntry& best, const SummaryInput& input) {
    LogEntry entry(&input.prefs, input.appInfo);
    (void)entry.DecodeRecordBytes(best.record->GetDataPtr(), best.record->GetDataSize(), nullptr);
    PersonalRecord record;
    record.kind = kind;
    record.recordIndex = best.recordIndex;
    record.entry = entry.Fixed();
    record.first = {entry.GetYear(), entry.GetMonth(), entry.GetDay()};
    record.last = record.first;
    record.distance = best.distance;
    record.seconds = best.seconds;
    record.valueText = EntryValueText(kind, entry);
    record.dateText = FormatEntryDate(entry);
    return record;
}

// A period's record keeps recordIndex -1. Its value text is the total in the unit TotalsInKm picks
// from the preferences, and its date text is the period's first day.
PersonalRecord PeriodRecord(RecordKind kind, const PeriodTotal& total, const SummaryInput& input) {
    PersonalRecord record;
    record.kind = kind;
    record.first = total.first;
    record.last = total.last;
    record.distance = total.distance;
    record.valueText = ExactDistanceText(total.distance, TotalsInKm(input.prefs));
    record.dateText = FormatDate(total.first, input.prefs.dateFormat);
    return record;
}

// ComputeRecords asks only for the three Biggest periods; None falls through to the year together
// with Year.
const std::optional<PeriodTotal>& BiggestOf(const BiggestPeriods& biggest, RecordPeriod period) {
    switch (period) {
    case RecordPeriod::Week:
        return biggest.week;
    case RecordPeriod::Month:
        return biggest.month;
    case RecordPeriod::Year:
    case RecordPeriod::None:
        break;
    }
    return biggest.year;
}

// A value that beats the one before: a longer distance or duration, a lower
// pace, a bigger total.
bool Beats(const PersonalRecord& now, const PersonalRecord& before) {
    switch (now.kind) {
    case RecordKind::LongestDistance:
        return now.distance > before.distance;
    case RecordKind::LongestDuration:
        return now.seconds > before.seconds;
    case RecordKind::BiggestWeek:
    case RecordKind::BiggestMonth:
    case RecordKind::BiggestYear:
        return now.distance > before.distance;
    default:
        // The pace case, as in CompareFaster: now.seconds/now.distance below
        // before.seconds/before.distance, multiplied across.
        return static_cast<ExactDistance>(now.seconds) * before.distance <
               static_cast<ExactDistance>(before.seconds) * now.distance;
    }
}

// Returns the first record of the kind; ComputeRecords yields at most one per kind.
const PersonalRecord* FindKind(const std::vector<PersonalRecord>& records, RecordKind kind) {
    for (const PersonalRecord& record : records) {
        if (record.kind == kind) {
            return &record;
        }
    }
    return nullptr;
}

// An entry's record is held by the same store position; a period's record by any date from its
// first to its last day, inclusive.
bool HeldBy(const PersonalRecord& record, int recordIndex, const LocalDate& date) {
    return PeriodOfRecord(record.kind) == RecordPeriod::None
               ? record.recordIndex == recordIndex
               : record.first <= date && date <= record.last;
}

} // namespace

std::u16string_view RecordName(RecordKind kind) {
    const auto at = static_cast<std::size_t>(kind);
    // A kind outside the table gives an empty view.
    return at < kNames.size() ? kNames[at] : std::u16string_view();
}

RecordPeriod PeriodOfRecord(RecordKind kind) {
    switch (kind) {
    case RecordKind::BiggestWeek:
        return RecordPeriod::Week;
    case RecordKind::BiggestMonth:
        return RecordPeriod::Month;
    case RecordKind::BiggestYear:
        return RecordPeriod::Year;
    default:
        return RecordPeriod::None;
    }
}

std::vector<PersonalRecord> ComputeRecords(const LogDocument& log, const SummaryInput& input,
                                           int activity) {
    // The finder is sized by the log's record count, so its period totals reserve their dates up
    // front.
    RecordFinder finder(input.weekStarts, log.RecordCount());
    ScanEntries(log, {input.filters, activity}, std::nullopt,
                [&finder](const ScannedEntry& scanned) { finder.Add(scanned); });
    const BiggestPeriods biggest = finder.Biggest();
    std::vector<PersonalRecord> records;
    // Walking k upward keeps the result in RecordKind order. A kind that no entry earns, or a
    // period with no distance, is left out.
    for (int k = 0; k < kRecordKindCount; ++k) {
        const auto kind = static_cast<RecordKind>(k);
        const RecordPeriod period = PeriodOfRecord(kind);
        if (period != RecordPeriod::None) {
            if (const auto& total = BiggestOf(biggest, period)) {
                records.push_back(PeriodRecord(kind, *total, input));
            }
        } else if (const BestEntry& best = finder.Best(kind); best.record != nullptr) {
            records.push_back(EntryRecord(kind, best, input));
        }
    }
    return records;
}

std::vector<PersonalRecord> RecordsSetBy(const std::vector<PersonalRecord>& before,
                                         const std::vector<PersonalRecord>& after, int recordIndex,
                                         const LocalDate& date) {
    std::vector<PersonalRecord> set;
    for (const PersonalRecord& now : after) {
        if (!HeldBy(now, recordIndex, date)) {
            continue;
        }
        const PersonalRecord* old = FindKind(before, now.kind);
        // A record counts as set when its kind was missing before, when it was held by another
        // entry or period, or when the same holder now has a strictly better value. A holder whose
        // value stays equal sets nothing.
        if (old == nullptr || !HeldBy(*old, recordIndex, date) || Beats(now, *old)) {
            set.push_back(now);
        }
    }
    return set;
}

} // namespace fellstride
