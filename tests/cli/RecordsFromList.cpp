/*
 * Derives the rows `records` should print from two runs of `list` alone. The first run forces
 * distances and dates to their as-entered formats and is parsed into exact numbers. The second
 * uses the settings under test, and its cell texts are copied verbatim into the expected rows.
 * Entry records pick one best entry by exact comparison, with ties going to the earlier date and
 * then the lower entry number. Period records sum distances per week, month and year, then format
 * the total and the first day themselves. ParseCsv also serves callers that parse the `records`
 * output.
 */
#include "RecordsFromList.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <map>

namespace fellstride::test {

namespace {

using namespace std::chrono;

// Distances in 10 micrometres: a hundredth of a km or of a mile is a whole
// number of them.
constexpr std::int64_t kPerKmHundredth = 1'000'000;
// A hundredth of a mile is 16.09344 m, which is exactly 1,609,344 units of 10 µm. A hundredth of a
// km, 10 m, is 1,000,000 units, so distances in both units compare without rounding.
constexpr std::int64_t kPerMileHundredth = 1'609'344;

// One entry's exact values from the as-entered listing: the entry number, the distance in 10 µm
// units and the duration in seconds. Both are 0 when listed as Unknown.
struct Listed {
    long number = 0;
    year_month_day date;
    std::int64_t distance = 0;
    long seconds = 0;
};

// The columns both listings show, in this order.
enum Column { kEntry, kDate, kDistance, kDuration, kPace, kActivity, kColumns };
// The list column id placed in each slot, indexed by Column. A parsed row's cell for kPace, for
// example, comes from the column with id 11.
constexpr std::array<int, kColumns> kColumnIds{0, 1, 3, 4, 11, 5};

// Returns the value of the last setting that starts with "key=", or 0 when none does. Matching
// "key=" at position 0 keeps "LogView/DistFmt" from matching "Statistics/DistFmt=1". For
// {"LogView/DistFmt=2"} the result is 2.
long Setting(const std::vector<std::string>& settings, const std::string& key) {
    long value = 0;
    for (const std::string& setting : settings) {
        if (setting.rfind(key + "=", 0) == 0) {
            value = std::stol(setting.substr(key.size() + 1));
        }
    }
    return value;
}

CsvRows List(const CliSandbox& sandbox, const std::string& file,
             const std::vector<std::string>& settings) {
    // Sorting on column 0 gives both listings the same row order, which RecordsFromList relies on
    // to pair rows by index.
    std::vector<std::string> args{"list", "--file", file, "--sort", "0"};
    for (const std::string& setting : settings) {
        args.insert(args.end(), {"--set", setting});
    }
    // Slots 0 to 5 get the ids in kColumnIds and slots 6 to 16 get -1, so every listing shows
    // exactly the six columns in Column order, whatever layout the settings carried.
    for (int slot = 0; slot <= 16; ++slot) {
        const int id = slot < kColumns ? kColumnIds[static_cast<std::size_t>(slot)] : -1;
        args.insert(args.end(),
                    {"--set", "LogView/Col_" + std::to_string(slot) + "=" + std::to_string(id)});
    }
    const CliResult result = sandbox.Run(args);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    CsvRows rows = ParseCsv(result.out);
    EXPECT_FALSE(rows.empty());
    if (!rows.empty()) {
        // The first row is the header, and the record rows are indexed without it.
        rows.erase(rows.begin());
    }
    return rows;
}

// "10.5 km", "3 miles" or "Unknown", as entered.
std::int64_t ParseDistance(const std::string& text) {
    // Unknown becomes 0, which later keeps the entry out of every distance-based record.
    if (text == "Unknown") {
        return 0;
    }
    const std::size_t space = text.find(' ');
    const std::string number = text.substr(0, space);
    const std::size_t point = number.find('.');
    // "10.5 km" gives number "10.5" and 10 × 100 = 1000. Padding the decimals with "0" and keeping
    // two turns "5" into 50, for 1050 hundredths. A third decimal is cut: "1.239" adds 23.
    std::int64_t hundredths = std::stoll(number.substr(0, point)) * 100;
    if (point != std::string::npos) {
        const std::string decimals = (number.substr(point + 1) + "0").substr(0, 2);
        hundredths += std::stoll(decimals);
    }
    // Any unit text other than "km" is taken as miles. "3 miles" gives 300 × 1,609,344.
    return hundredths * (text.substr(space + 1) == "km" ? kPerKmHundredth : kPerMileHundredth);
}

// "hh:mm:ss", "mm:ss" or "Unknown".
long ParseDuration(const std::string& text) {
    if (text == "Unknown") {
        return 0;
    }
    long seconds = 0;
    std::size_t at = 0;
    // Each colon-separated field is folded in base 60: "1:02:03" gives 1, then 62, then 3723.
    // After the last field, at reaches size() + 1 and the loop ends.
    while (at <= text.size()) {
        const std::size_t colon = std::min(text.find(':', at), text.size());
        seconds = seconds * 60 + std::stol(text.substr(at, colon - at));
        at = colon + 1;
    }
    return seconds;
}

// "M/D/YYYY".
year_month_day ParseDate(const std::string& text) {
    // Only the as-entered listing is parsed, and its dates have the month first.
    const std::size_t first = text.find('/');
    const std::size_t second = text.find('/', first + 1);
    return year{std::stoi(text.substr(second + 1))} /
           month{static_cast<unsigned>(std::stoi(text.substr(0, first)))} /
           day{static_cast<unsigned>(std::stoi(text.substr(first + 1, second - first - 1)))};
}

// Mirrors the LogView/DateFmt values: 1 puts the day first, 2 writes the month's short name (month
// 9 gives "Sept"), and anything else is M/D/YYYY.
std::string DateText(const year_month_day& date, long format) {
    static const std::array<const char*, 12> kMonths{"Jan",  "Feb", "Mar",  "Apr", "May", "June",
                                                     "July", "Aug", "Sept", "Oct", "Nov", "Dec"};
    const auto y = std::to_string(static_cast<int>(date.year()));
    const auto m = static_cast<unsigned>(date.month());
    const auto d = static_cast<unsigned>(date.day());
    switch (format) {
    case 1:
        return std::to_string(d) + "/" + std::to_string(m) + "/" + y;
    case 2:
        return std::string(kMonths[m - 1]) + " " + std::to_string(d) + ", " + y;
    default:
        return std::to_string(m) + "/" + std::to_string(d) + "/" + y;
    }
}

// A total in hundredths cut, trailing zeros dropped.
std::string TotalText(std::int64_t distance, bool km) {
    // Integer division cuts any remainder below a hundredth of the chosen unit.
    const std::int64_t hundredths = distance / (km ? kPerKmHundredth : kPerMileHundredth);
    std::string text = std::to_string(hundredths / 100);
    if (hundredths % 100 != 0) {
        // Adding 100 pads the decimals to two digits. 1050 hundredths gives "10" and "50",
        // shortened to "10.5 km". 1005 keeps "05" and gives "10.05 km".
        std::string decimals = std::to_string(100 + hundredths % 100).substr(1);
        if (decimals.back() == '0') {
            decimals.pop_back();
        }
        text += "." + decimals;
    }
    return text + (km ? " km" : " miles");
}

// The tie-break for every entry record: the earlier date wins, and on the same date the lower
// entry number wins.
bool Earlier(const Listed& a, const Listed& b) {
    return a.date < b.date || (a.date == b.date && a.number < b.number);
}

// The entry with the greatest key, the earliest of equal ones.
template <typename Better> const Listed* BestOf(const std::vector<Listed>& entries, Better better) {
    // better must be strict. An entry replaces the current best when it is better, or when neither
    // beats the other and it is Earlier. An empty list returns nullptr.
    const Listed* best = nullptr;
    for (const Listed& entry : entries) {
        if (best == nullptr || better(entry, *best) ||
            (!better(*best, entry) && Earlier(entry, *best))) {
            best = &entry;
        }
    }
    return best;
}

// The first day of the period with the largest total, and the total.
std::pair<sys_days, std::int64_t> Biggest(const std::vector<Listed>& entries,
                                          sys_days (*periodOf)(const Listed&, long),
                                          long weekStart) {
    // The std::map keeps periods in date order, and the strict > below keeps the earliest of
    // equally large periods. With no entries the total stays 0, which the caller treats as no
    // record.
    std::map<sys_days, std::int64_t> totals;
    for (const Listed& entry : entries) {
        totals[periodOf(entry, weekStart)] += entry.distance;
    }
    std::pair<sys_days, std::int64_t> biggest{};
    for (const auto& [first, total] : totals) {
        if (total > biggest.second) {
            biggest = {first, total};
        }
    }
    return biggest;
}

sys_days WeekOf(const Listed& entry, long weekStart) {
    const sys_days date{entry.date};
    // c_encoding counts Sunday as 0. Adding 14 keeps the difference non-negative before % 7. For a
    // Wednesday (3) with weekStart 1, into is 2, so the week begins on the Monday.
    const long into = (static_cast<long>(weekday{date}.c_encoding()) - weekStart % 7 + 14) % 7;
    return date - days{into};
}

sys_days MonthOf(const Listed& entry, long) {
    // The weekStart argument is unused, and the period is the first day of the month.
    return sys_days{entry.date.year() / entry.date.month() / 1};
}

sys_days YearOf(const Listed& entry, long) {
    return sys_days{entry.date.year() / January / 1};
}

} // namespace

// Quotes switch a quoted state in which commas and newlines are data, and a doubled quote stands
// for one quote. A row is kept only when its newline is read, and a '\r' before the newline stays
// in the last field.
CsvRows ParseCsv(const std::string& text) {
    CsvRows rows;
    std::vector<std::string> row;
    std::string field;
    bool quoted = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (quoted) {
            if (c == '"' && at + 1 < text.size() && text[at + 1] == '"') {
                field += '"';
                ++at;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',' || c == '\n') {
            row.push_back(std::move(field));
            field.clear();
            if (c == '\n') {
                rows.push_back(std::move(row));
                row.clear();
            }
        } else {
            field += c;
        }
    }
    return rows;
}

CsvRows RecordsFromList(const CliSandbox& sandbox, const std::string& file,
                        const std::vector<std::string>& settings, const std::string& activity) {
    // The as-entered overrides are appended after the settings under test, so the exact listing
    // always has parseable distances and M/D/YYYY dates.
    std::vector<std::string> asEntered = settings;
    asEntered.insert(asEntered.end(), {"LogView/DistFmt=0", "LogView/DateFmt=0"});
    const CsvRows exact = List(sandbox, file, asEntered);
    const CsvRows shown = List(sandbox, file, settings);
    // Row k of both listings must be the same entry, because row k of the exact listing supplies
    // the numbers while row k of the shown listing supplies the texts.
    EXPECT_EQ(exact.size(), shown.size());
    std::vector<Listed> entries;
    std::map<long, std::vector<std::string>> texts;
    for (std::size_t k = 0; k < exact.size() && k < shown.size(); ++k) {
        const std::vector<std::string>& row = exact[k];
        // The activity is compared with the listing's activity text, so for example only rows
        // reading "Run" count toward a "Run" case.
        if (!activity.empty() && row[kActivity] != activity) {
            continue;
        }
        entries.push_back({std::stol(row[kEntry]), ParseDate(row[kDate]),
                           ParseDistance(row[kDistance]), ParseDuration(row[kDuration])});
        texts[entries.back().number] = shown[k];
    }

    CsvRows records{{"Record", "Value", "Date", "Entry"}};
    // No candidate (nullptr) adds no row. Otherwise the value, date and entry texts come from the
    // shown listing, formatted exactly as the settings under test display them.
    auto addEntry = [&](const char* name, const Listed* best, Column value) {
        if (best != nullptr) {
            const std::vector<std::string>& row = texts[best->number];
            records.push_back({name, row[value], row[kDate], row[kEntry]});
        }
    };
    std::vector<Listed> withDistance;
    std::vector<Listed> withDuration;
    for (const Listed& entry : entries) {
        // Entries with an Unknown distance or duration drop out of the records that need that
        // value.
        if (entry.distance > 0) {
            withDistance.push_back(entry);
        }
        if (entry.seconds > 0) {
            withDuration.push_back(entry);
        }
    }
    addEntry("Longest distance",
             BestOf(withDistance,
                    [](const Listed& a, const Listed& b) { return a.distance > b.distance; }),
             kDistance);
    addEntry("Longest duration",
             BestOf(withDuration,
                    [](const Listed& a, const Listed& b) { return a.seconds > b.seconds; }),
             kDuration);
    // Targets in 10 µm units: one mile is 160,934,400, 5 km is 500,000,000, and the half
    // marathon's 21.0975 km is 210975 hundredths, or 2,109,750,000.
    const std::pair<const char*, std::int64_t> fastest[] = {
        {"Fastest 1 mile", 100 * kPerMileHundredth},
        {"Fastest 5 km", 500 * kPerKmHundredth},
        {"Fastest 10 km", 1000 * kPerKmHundredth},
        {"Fastest half marathon", 2109'75 * kPerKmHundredth / 100},
        {"Fastest marathon", 4219'5 * kPerKmHundredth / 10}};
    for (const auto& [name, target] : fastest) {
        std::vector<Listed> inWindow;
        for (const Listed& entry : withDuration) {
            // An entry qualifies when it is at least the target and at most 5% longer. For 5 km
            // that is 5.00 to 5.25 km, with a duration known.
            if (entry.distance >= target && entry.distance * 100 <= target * 105) {
                inWindow.push_back(entry);
            }
        }
        addEntry(name,
                 BestOf(inWindow,
                        [](const Listed& a, const Listed& b) {
                            // Lower seconds per distance is faster, compared by cross-multiplying
                            // to avoid division. 1500 s over 5 km and 1560 s over 5.2 km give
                            // equal products, so Earlier decides.
                            return static_cast<std::int64_t>(a.seconds) * b.distance <
                                   static_cast<std::int64_t>(b.seconds) * a.distance;
                        }),
                 kPace);
    }

    const long logUnit = Setting(settings, "LogView/DistFmt");
    // LogView/DistFmt 2 gives km and 1 gives miles. Any other value defers to Statistics/DistFmt,
    // where 1 means km.
    const bool km = logUnit == 2 || (logUnit != 1 && Setting(settings, "Statistics/DistFmt") == 1);
    const long dateFormat = Setting(settings, "LogView/DateFmt");
    const long weekStart = Setting(settings, "Statistics/WeekStarts");
    const std::pair<const char*, sys_days (*)(const Listed&, long)> periods[] = {
        {"Biggest week", WeekOf}, {"Biggest month", MonthOf}, {"Biggest year", YearOf}};
    for (const auto& [name, periodOf] : periods) {
        // weekStart is passed to every period function, but only WeekOf uses it.
        const auto [first, total] = Biggest(withDistance, periodOf, weekStart);
        if (total > 0) {
            records.push_back(
                {name, TotalText(total, km), DateText(year_month_day{first}, dateFormat), ""});
        }
    }
    return records;
}

} // namespace fellstride::test
