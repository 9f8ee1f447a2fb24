/*
 * Checks ComputeRecords, which scans the live entries of a log and returns the personal records
 * the entries earn, in a fixed order. Single-entry records are the longest distance, the longest
 * duration and the fastest pace over standard distances. Period records are the biggest week,
 * month and year. Entry records keep the index of the entry that earned them; period records keep
 * −1 and the period's first and last day. Texts follow the Log Screen's units and date format.
 * RecordsSetBy compares two record lists and reports the records taken or raised by one saved
 * entry.
 */
#include "model/PersonalRecords.h"

#include "tests/support/TestLog.h"

#include <gtest/gtest.h>

#include <optional>

namespace fellstride {
namespace {

using test::EntryValues;

// A small log and the one record it is about: earned by the entry with that
// Entry number, or by the period starting on that day, or by nothing.
struct RecordCase {
    const char* name;
    std::vector<EntryValues> entries;
    RecordKind kind;
    // An entryNumber of 0 together with a periodStart year of 0 means the case expects no record
    // of that kind.
    int entryNumber = 0;
    LocalDate periodStart{};
    Filters filters{};
    // −1 passes no chosen activity to ComputeRecords.
    int activity = -1;
    long weekStarts = 0;
};

// Returns the first record of the given kind, or nothing when that kind was not earned.
std::optional<PersonalRecord> Find(const std::vector<PersonalRecord>& records, RecordKind kind) {
    for (const PersonalRecord& record : records) {
        if (record.kind == kind) {
            return record;
        }
    }
    return std::nullopt;
}

std::vector<PersonalRecord> RecordsOf(const std::vector<EntryValues>& entries,
                                      const Filters& filters = {}, int activity = -1,
                                      long weekStarts = 0) {
    test::TestLog log;
    // Category 1 must exist for the filter case to select it.
    log.AddCategory(1, u"Hills");
    for (const EntryValues& values : entries) {
        log.Add(values);
    }
    const SummaryInput input{&log.AppInfo(), DisplayPrefs{}, filters, weekStarts};
    return ComputeRecords(log.Document(), input, activity);
}

// The Sunday comes after the Monday, so kMon is the earlier date in tie-break cases.
constexpr LocalDate kSun{2003, 9, 7};
constexpr LocalDate kMon{2003, 9, 1};

EntryValues Km(int hundredths, int minutes, LocalDate date = kSun) {
    return {.date = date, .hundredths = hundredths, .km = true, .minutes = minutes};
}

EntryValues Miles(int hundredths, int minutes, LocalDate date = kSun) {
    return {.date = date, .hundredths = hundredths, .minutes = minutes};
}

// A distance counts for a fastest record from the exact distance up to 1.05 times it. 5.25 km
// counts but 5.26 km does not. 3.11 miles is 5.005 km. A mile window runs from 1.609 to 1.690 km,
// so 1.60 km is short and 1.69 km is past it. For the marathon, 1.05 × 42.195 km is 44.305 km,
// which lies between 27.52 miles (44.29 km) and 27.53 miles (44.305 km). The pace tie 500/25
// against 520/26 is an exact 5 min/km. 156.25 miles is exactly 251.46 km. In the August and
// September case, 7 miles (11.27 km) beats 11 km.
const RecordCase kCases[] = {
    {"5 km itself counts", {Km(499, 20), Km(500, 25)}, RecordKind::Fastest5Km, 2},
    {"5.25 km counts, 5.26 km does not", {Km(525, 26), Km(526, 20)}, RecordKind::Fastest5Km, 1},
    {"3.11 miles is 5.005 km", {Miles(311, 30)}, RecordKind::Fastest5Km, 1},
    {"3.10 miles is short of 5 km", {Miles(310, 30)}, RecordKind::Fastest5Km},
    {"1.00 mile is exactly a mile", {Miles(100, 7)}, RecordKind::FastestMile, 1},
    {"1.60 km and 1.69 km fall outside the mile",
     {Km(160, 5), Km(169, 5)},
     RecordKind::FastestMile},
    {"10.50 km counts, 10.51 km does not",
     {Km(1051, 30), Km(1050, 50)},
     RecordKind::Fastest10Km,
     2},
    {"21.10 km counts, 21.09 km does not",
     {Km(2109, 60), Km(2110, 90)},
     RecordKind::FastestHalfMarathon,
     2},
    {"27.52 miles counts, 27.53 miles is past 1.05 marathons",
     {Miles(2753, 120), Miles(2752, 200)},
     RecordKind::FastestMarathon,
     2},
    {"a distance without duration sets no pace",
     {Km(500, 0), Km(500, 30)},
     RecordKind::Fastest5Km,
     2},
    {"a distance without duration is still the longest",
     {Km(900, 0), Km(500, 30)},
     RecordKind::LongestDistance,
     1},
    {"a duration without distance is still the longest",
     {Km(0, 59), Km(500, 30)},
     RecordKind::LongestDuration,
     1},
    {"no entry with a duration earns no duration record",
     {Km(500, 0)},
     RecordKind::LongestDuration},
    {"no entry with a distance earns no distance record", {Km(0, 30)}, RecordKind::LongestDistance},
    {"no distance, no biggest week", {Km(0, 30)}, RecordKind::BiggestWeek},
    {"equal paces: the earlier date wins over the lower number",
     {Km(500, 25), Km(520, 26, kMon)},
     RecordKind::Fastest5Km,
     2},
    {"equal paces on one day: the lower number wins",
     {Km(1000, 50), Km(1000, 50)},
     RecordKind::Fastest10Km,
     1},
    {"156.25 miles and 251.46 km are equal: the earlier date wins",
     {Miles(15625, 0), Km(25146, 0, kMon)},
     RecordKind::LongestDistance,
     2},
    {"a deleted record counts for nothing",
     {{.hundredths = 5000, .km = true, .deleted = true}, Km(1000, 0)},
     RecordKind::LongestDistance,
     2},
    {"the category filter",
     {Km(1000, 0), {.hundredths = 500, .km = true, .category = 1}},
     RecordKind::LongestDistance,
     2,
     {},
     {.category = 1}},
    {"the chosen activity",
     {Km(1000, 0), {.hundredths = 500, .km = true, .activity = 2}},
     RecordKind::LongestDistance,
     2,
     {},
     {},
     2},
    {"the activity filter and another chosen activity leave nothing",
     {Km(1000, 0), {.hundredths = 500, .km = true, .activity = 2}},
     RecordKind::LongestDistance,
     0,
     {},
     {.activity = 0},
     2},
    {"weeks from Sunday",
     {Km(1000, 0, {2003, 9, 6}), Km(1000, 0), Km(500, 0, {2003, 9, 8})},
     RecordKind::BiggestWeek,
     0,
     {2003, 9, 7}},
    {"weeks from Monday",
     {Km(1000, 0, {2003, 9, 6}), Km(1000, 0), Km(500, 0, {2003, 9, 8})},
     RecordKind::BiggestWeek,
     0,
     {2003, 9, 1},
     {},
     -1,
     1},
    {"equal weeks: the earlier one",
     {Km(1000, 0), Km(1000, 0, {2003, 8, 31})},
     RecordKind::BiggestWeek,
     0,
     {2003, 8, 31}},
    {"a week across the year's end",
     {Km(600, 0, {2002, 12, 31}), Km(600, 0, {2003, 1, 1}), Km(1000, 0, {2003, 9, 1})},
     RecordKind::BiggestWeek,
     0,
     {2002, 12, 29}},
    {"the month of the most distance, in either unit",
     {Miles(700, 0, {2003, 8, 31}), Km(1000, 0, {2003, 9, 1}), Km(100, 0, {2003, 9, 30})},
     RecordKind::BiggestMonth,
     0,
     {2003, 8, 1}},
    {"the year",
     {Km(1000, 0, {2002, 12, 31}), Km(600, 0, {2003, 1, 1}), Km(600, 0)},
     RecordKind::BiggestYear,
     0,
     {2003, 1, 1}},
};

TEST(PersonalRecords, FollowTheRules) {
    for (const RecordCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto records = RecordsOf(c.entries, c.filters, c.activity, c.weekStarts);
        const auto record = Find(records, c.kind);
        // A kind must appear exactly when the case names an entry or a period for it.
        const bool earned = c.entryNumber != 0 || c.periodStart.year != 0;
        ASSERT_EQ(record.has_value(), earned);
        if (!earned) {
            continue;
        }
        if (c.entryNumber != 0) {
            EXPECT_EQ(record->recordIndex + 1, c.entryNumber);
        } else {
            // Period records point at no single entry.
            EXPECT_EQ(record->recordIndex, -1);
            EXPECT_EQ(record->first, c.periodStart);
        }
    }
}

TEST(PersonalRecords, ComeInTheirOrderWithTheirNames) {
    // These entries earn eight kinds. The 10 km entry has no duration and no entry fits the half
    // marathon, so those fastest kinds are left out of the list rather than shown empty.
    const auto records = RecordsOf({Km(500, 20), Miles(100, 6), Km(4300, 200), Km(1000, 0)});
    std::vector<std::u16string_view> names;
    for (const PersonalRecord& record : records) {
        names.push_back(RecordName(record.kind));
    }
    EXPECT_EQ(names, (std::vector<std::u16string_view>{u"Longest distance", u"Longest duration",
                                                       u"Fastest 1 mile", u"Fastest 5 km",
                                                       u"Fastest marathon", u"Biggest week",
                                                       u"Biggest month", u"Biggest year"}));
    // The year record ends on 31 December.
    EXPECT_EQ(records.back().last, (LocalDate{2003, 12, 31}));
}

// The Log Screen's texts: the entry's own distance, duration or pace and
// date; a period's total cut to hundredths in the Log Screen's unit (the
// statistics unit while it shows distances as entered) and its first day.
TEST(PersonalRecords, ValuesAndDatesAreTheLogScreensTexts) {
    struct Case {
        std::uint8_t flags;
        int dateFormat;
        RecordKind kind;
        std::u16string value;
        std::u16string date;
    };
    // The log holds 10.5 km in 60 minutes on 1 September and 3.11 miles in 30 minutes on 7
    // September. 10.5 km is 6.524 miles, which shows as "6.52". 60 min over 10.5 km is 5:42.9 per
    // km, and 30 min over 3.11 miles is 9:38.8 per mile; both paces are cut. The week from 31
    // August holds the 10.5 km. September totals 15.505 km, shown as "15.5 km", or 9.634 miles.
    const Case cases[] = {
        {0, 0, RecordKind::LongestDistance, u"10.5 km", u"9/1/2003"},
        {DisplayPrefs::kLogAlwaysMiles, 2, RecordKind::LongestDistance, u"6.52 miles",
         u"Sept 1, 2003"},
        {0, 1, RecordKind::LongestDuration, u"01:00:00", u"1/9/2003"},
        {0, 0, RecordKind::Fastest10Km, u"05:42/km", u"9/1/2003"},
        {0, 0, RecordKind::Fastest5Km, u"09:38/mile", u"9/7/2003"},
        {0, 0, RecordKind::BiggestWeek, u"6.52 miles", u"8/31/2003"},
        {DisplayPrefs::kSummaryInKm, 0, RecordKind::BiggestWeek, u"10.5 km", u"8/31/2003"},
        {DisplayPrefs::kLogAlwaysKm, 2, RecordKind::BiggestMonth, u"15.5 km", u"Sept 1, 2003"},
        {DisplayPrefs::kLogAlwaysMiles | DisplayPrefs::kSummaryInKm, 0, RecordKind::BiggestYear,
         u"9.63 miles", u"1/1/2003"},
    };
    test::TestLog log;
    log.Add(Km(1050, 60, kMon));
    log.Add(Miles(311, 30));
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        DisplayPrefs prefs;
        prefs.flags = c.flags;
        prefs.dateFormat = c.dateFormat;
        const SummaryInput input{&log.AppInfo(), prefs, {}, 0};
        const auto record = Find(ComputeRecords(log.Document(), input), c.kind);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->valueText, c.value);
        EXPECT_EQ(record->dateText, c.date);
    }
}

TEST(PersonalRecords, ASavedEntrySetsTheRecordsItTakesOrRaises) {
    test::TestLog log;
    log.Add(Km(1000, 50, kMon));
    log.Add(Km(500, 30));
    const SummaryInput input{&log.AppInfo(), DisplayPrefs{}, {}, 0};
    const auto before = ComputeRecords(log.Document(), input);
    // The value returned by Add is passed to RecordsSetBy as the new entry's index.
    const int faster = log.Add(Km(1000, 45, kSun));
    const auto after = ComputeRecords(log.Document(), input);

    std::vector<RecordKind> set;
    // The 45-minute 10 km beats the 50-minute one. It also lifts the Sunday week to 15 km past the
    // earlier 10 km week, and it raises the month and year totals.
    for (const PersonalRecord& record : RecordsSetBy(before, after, faster, kSun)) {
        set.push_back(record.kind);
    }
    // Longest distance stays with the first 10 km, the earlier one.
    EXPECT_EQ(set, (std::vector{RecordKind::Fastest10Km, RecordKind::BiggestWeek,
                                RecordKind::BiggestMonth, RecordKind::BiggestYear}));
    // With no change between the two lists, the entry sets nothing.
    EXPECT_TRUE(RecordsSetBy(after, after, faster, kSun).empty());
}

} // namespace
} // namespace fellstride
