#include "model/PersonalRecords.h"

#include "model/EntryFormat.h"
#include "model/LogDocument.h"
#include "model/LogEntry.h"
#include "model/PeriodTotals.h"

#include <array>

namespace fellstride {

namespace {

constexpr std::array<std::u16string_view, kRecordKindCount> kNames{
    u"Longest distance", u"Longest duration",      u"Fastest 1 mile",   u"Fastest 5 km",
    u"Fastest 10 km",    u"Fastest half marathon", u"Fastest marathon", u"Biggest week",
    u"Biggest month",    u"Biggest year"};

// The distances of the fastest records; an entry counts for one when its
// distance d is D <= d <= 1.05 D.
constexpr int kFastestCount = 5;
constexpr std::array<ExactDistance, kFastestCount> kFastestDistances{
    kExactMile, 5 * kExactKm, 10 * kExactKm, kExactKm * 210'975 / 10'000,
    kExactKm * 42'195 / 1'000};

bool InFastestWindow(ExactDistance distance, ExactDistance target) {
    return distance >= target && distance * 100 <= target * 105;
}

// Year, month and day in one number that orders as the dates do.
int DateKey(const LogEntry& entry) {
    return (entry.GetYear() << 12) | (entry.GetMonth() << 8) | entry.GetDay();
}

// The best entry so far for one record. Entries come in store order, so of
// two equal values on the same date the one held already has the lower
// Entry number.
struct BestEntry {
    bool found = false;
    int recordIndex = -1;
    int dateKey = 0;
    ExactDistance distance = 0;
    std::uint32_t seconds = 0;
    EntryFixedPart fixed{};

    // compare: <0 when the new value is worse, 0 equal, >0 better.
    void Offer(int index, const LogEntry& entry, int key, ExactDistance d, std::uint32_t s,
               int compare) {
        if (found && (compare < 0 || (compare == 0 && key >= dateKey))) {
            return;
        }
        found = true;
        recordIndex = index;
        dateKey = key;
        distance = d;
        seconds = s;
        fixed = entry.Fixed();
    }
};

int CompareLarger(std::uint64_t value, std::uint64_t best) {
    return value < best ? -1 : (value > best ? 1 : 0);
}

// Lower pace (seconds per distance) is better; compared crosswise, exactly.
int CompareFaster(ExactDistance d, std::uint32_t s, const BestEntry& best) {
    const ExactDistance ours = static_cast<ExactDistance>(s) * best.distance;
    const ExactDistance theirs = static_cast<ExactDistance>(best.seconds) * d;
    return ours > theirs ? -1 : (ours < theirs ? 1 : 0);
}

class RecordFinder {
public:
    explicit RecordFinder(long weekStarts) : m_periods(weekStarts) {}

    void Add(int index, const LogEntry& entry) {
        const ExactDistance d = ExactDistanceOf(entry);
        const std::uint32_t s = entry.GetDurationSeconds();
        const int key = DateKey(entry);
        if (d > 0) {
            m_longest.Offer(index, entry, key, d, s,
                            CompareLarger(static_cast<std::uint64_t>(d),
                                          static_cast<std::uint64_t>(m_longest.distance)));
            m_periods.Add(entry, d);
        }
        if (s == 0) {
            return;
        }
        m_longestTime.Offer(index, entry, key, d, s, CompareLarger(s, m_longestTime.seconds));
        for (int k = 0; k < kFastestCount && d > 0; ++k) {
            if (InFastestWindow(d, kFastestDistances[static_cast<std::size_t>(k)])) {
                BestEntry& best = m_fastest[static_cast<std::size_t>(k)];
                best.Offer(index, entry, key, d, s, best.found ? CompareFaster(d, s, best) : 1);
                break;
            }
        }
    }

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
    const PeriodTotals& Periods() const { return m_periods; }

private:
    BestEntry m_longest;
    BestEntry m_longestTime;
    std::array<BestEntry, kFastestCount> m_fastest;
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

PersonalRecord EntryRecord(RecordKind kind, const BestEntry& best, const SummaryInput& input) {
    LogEntry entry(&input.prefs, input.appInfo);
    entry.Fixed() = best.fixed;
    PersonalRecord record;
    record.kind = kind;
    record.recordIndex = best.recordIndex;
    record.entry = best.fixed;
    record.first = {entry.GetYear(), entry.GetMonth(), entry.GetDay()};
    record.last = record.first;
    record.distance = best.distance;
    record.seconds = best.seconds;
    record.valueText = EntryValueText(kind, entry);
    record.dateText = FormatEntryDate(entry);
    return record;
}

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

std::optional<PeriodTotal> BiggestOf(const PeriodTotals& periods, RecordPeriod period) {
    switch (period) {
    case RecordPeriod::Week:
        return periods.BiggestWeek();
    case RecordPeriod::Month:
        return periods.BiggestMonth();
    case RecordPeriod::Year:
        return periods.BiggestYear();
    case RecordPeriod::None:
        break;
    }
    return std::nullopt;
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
        return static_cast<ExactDistance>(now.seconds) * before.distance <
               static_cast<ExactDistance>(before.seconds) * now.distance;
    }
}

const PersonalRecord* FindKind(const std::vector<PersonalRecord>& records, RecordKind kind) {
    for (const PersonalRecord& record : records) {
        if (record.kind == kind) {
            return &record;
        }
    }
    return nullptr;
}

bool HeldBy(const PersonalRecord& record, int recordIndex, const LocalDate& date) {
    return PeriodOfRecord(record.kind) == RecordPeriod::None
               ? record.recordIndex == recordIndex
               : record.first <= date && date <= record.last;
}

} // namespace

std::u16string_view RecordName(RecordKind kind) {
    const auto at = static_cast<std::size_t>(kind);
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
    RecordFinder finder(input.weekStarts);
    LogEntry scanned(&input.prefs, input.appInfo);
    ScanEntries(log, {input.filters, activity}, std::nullopt, scanned,
                [&finder](int index, const LogEntry& entry) { finder.Add(index, entry); });
    std::vector<PersonalRecord> records;
    for (int k = 0; k < kRecordKindCount; ++k) {
        const auto kind = static_cast<RecordKind>(k);
        const RecordPeriod period = PeriodOfRecord(kind);
        if (period != RecordPeriod::None) {
            if (const auto total = BiggestOf(finder.Periods(), period)) {
                records.push_back(PeriodRecord(kind, *total, input));
            }
        } else if (const BestEntry& best = finder.Best(kind); best.found) {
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
        if (old == nullptr || !HeldBy(*old, recordIndex, date) || Beats(now, *old)) {
            set.push_back(now);
        }
    }
    return set;
}

} // namespace fellstride
