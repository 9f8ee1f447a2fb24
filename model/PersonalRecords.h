#pragma once

// Personal records: the best entry or period of the log for each of ten
// records, over the live entries that pass the filters (and, when one is
// chosen, of one activity). Distances compare exactly (ExactDistance), paces
// as duration per distance. Ties go to the earliest date, then the lowest
// Entry number; a record no entry earns is left out.

#include "model/EntryFixedPart.h"
#include "model/ExactDistance.h"
#include "model/SummaryComputer.h"
#include "platform/core/LocalDate.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fellstride {

class LogDocument;

// In the order the records are listed.
enum class RecordKind : int {
    LongestDistance,
    LongestDuration,
    FastestMile,
    Fastest5Km,
    Fastest10Km,
    FastestHalfMarathon,
    FastestMarathon,
    BiggestWeek,
    BiggestMonth,
    BiggestYear,
};
inline constexpr int kRecordKindCount = 10;

// "Longest distance" ... "Biggest year".
std::u16string_view RecordName(RecordKind kind);
// The period of the three "Biggest" records; None for an entry's record.
enum class RecordPeriod { None, Week, Month, Year };
RecordPeriod PeriodOfRecord(RecordKind kind);

struct PersonalRecord {
    RecordKind kind = RecordKind::LongestDistance;
    // An entry's record: the entry's position in the store (its Entry number
    // is one more) and its fixed part; -1 for a period's record.
    int recordIndex = -1;
    EntryFixedPart entry{};
    // The entry's date, or the period's first and last day.
    LocalDate first;
    LocalDate last;
    // What earned it: the distance (a distance record or a period's total),
    // and the entry's duration.
    ExactDistance distance = 0;
    std::uint32_t seconds = 0;
    // As the Log Screen shows them: the distance, duration or pace, and the
    // date (a period's first day).
    std::u16string valueText;
    std::u16string dateText;
};

// The records earned, in the order of RecordKind. The input's display
// snapshot gives the texts, its week start the weeks.
std::vector<PersonalRecord> ComputeRecords(const LogDocument& log, const SummaryInput& input,
                                           int activity = -1);

// The records that a saved entry sets: held by the entry at recordIndex, or a
// period holding date, now but not before (or with a smaller value before).
std::vector<PersonalRecord> RecordsSetBy(const std::vector<PersonalRecord>& before,
                                         const std::vector<PersonalRecord>& after, int recordIndex,
                                         const LocalDate& date);

} // namespace fellstride
