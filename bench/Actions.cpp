/*
 * Defines the user actions the benchmark times over one BenchLog and registers each with Google
 * Benchmark beside its references: SQLite queries over the same entries, and a plain read or
 * durable write of the same file. Every benchmark gets the address of the same BenchLog, so the
 * actions that use Opened() share one loaded document and table. Sort leaves that table in the
 * last key's order, and Save changes the first entry and writes the file each round. Only the
 * address is stored, so the BenchLog must outlive the benchmark run.
 */
#include "bench/Actions.h"

#include "bench/FileFloor.h"
#include "model/LogColumn.h"
#include "model/SortKey.h"
#include "model/SummaryComputer.h"
#include "platform/core/LocalDate.h"

#include <benchmark/benchmark.h>

#include <string>

namespace fellstride::bench {
namespace {

// The default visible columns with the custom field switched off.
constexpr LogColumnId kDefaultColumns[] = {
    LogColumnId::Date,       LogColumnId::Location,  LogColumnId::Distance,  LogColumnId::Duration,
    LogColumnId::Pace,       LogColumnId::Activity,  LogColumnId::Notes,     LogColumnId::Category,
    LogColumnId::Conditions, LogColumnId::Entry,     LogColumnId::Equipment, LogColumnId::Event,
    LogColumnId::Weight,     LogColumnId::HeartRate, LogColumnId::Calories};

// Appends the log's size so each size's runs can be told apart; for example, "open" on a log of
// 1024 entries gives "open/1024".
std::string Name(const std::string& action, const BenchLog& log) {
    return action + "/" + std::to_string(log.Size());
}

void Open(benchmark::State& state, BenchLog* log) {
    for (auto _ : state) {
        // A fresh OpenedLog each round, so the time covers loading and filling from disk and also
        // destroying the round's copy.
        OpenedLog opened;
        OpenLogFile(log->LogPath(), opened);
        // Passing the row count to DoNotOptimize keeps the compiler from dropping the work.
        benchmark::DoNotOptimize(opened.table.RowCount());
    }
}

// The floor for Open: the same file's bytes with no decoding, so the gap between the two is the
// cost of parsing and filling.
void OpenFloor(benchmark::State& state, BenchLog* log) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadWholeFile(log->LogPath()).size());
    }
}

void Refill(benchmark::State& state, BenchLog* log) {
    OpenedLog& opened = log->Opened();
    for (auto _ : state) {
        // A new table over the shared document each round, sorted by the initial key. The text of
        // every default column is read for the first kScreenRows rows, or fewer if the table is
        // shorter, as painting one screen would.
        LogTable table;
        table.Fill(opened.document, opened.filters, &opened.prefs);
        table.Sort(kInitialSortKey);
        for (int row = 0; row < kScreenRows && row < table.RowCount(); ++row) {
            for (LogColumnId column : kDefaultColumns) {
                benchmark::DoNotOptimize(table.CellText(row, column));
            }
        }
    }
}

void Sort(benchmark::State& state, BenchLog* log, int column, bool descending) {
    // The key is built once, outside the loop, so only the sort is timed.
    const std::uint16_t key = SortKeyOf(static_cast<LogColumnId>(column), descending);
    for (auto _ : state) {
        // Sorts the shared table in place, so the next sort benchmark starts from this order; row
        // 0's record index is read so the result is used.
        log->Opened().table.Sort(key);
        benchmark::DoNotOptimize(log->Opened().table.RecordIndexOfRow(0));
    }
}

void Summarize(benchmark::State& state, BenchLog* log, SummaryMode mode) {
    OpenedLog& opened = log->Opened();
    SummaryInput input;
    input.appInfo = &opened.document.AppInfo();
    // A fixed clock at kToday makes every round pick the same periods.
    FixedClock clock(kToday);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComputeSummary(opened.document, input, mode, clock).rows.size());
    }
}

// The entry sheet's OK on the first entry: read, change, replace.
bool EditOneEntry(OpenedLog& opened, int round) {
    LogDocument& document = opened.document;
    EntryDraft draft{LogEntry(&opened.prefs, &document.AppInfo()), {}, 0};
    // The draft starts as an entry tied to the log's prefs and app info, and ReadEntry fills it
    // from entry 0; a failure returns false so Save can report it.
    if (!document.ReadEntry(0, draft).Ok()) {
        return false;
    }
    // Round 1 gives 101 and round 100 gives 100, so consecutive saves write a changed record.
    draft.entry.SetHeartRate(100 + round % 100);
    return document.ReplaceEntry(0, draft).Ok();
}

void Save(benchmark::State& state, BenchLog* log) {
    OpenedLog& opened = log->Opened();
    int round = 0;
    for (auto _ : state) {
        // round is incremented first, so the first round is 1; when the edit fails, the save is
        // skipped by short-circuit.
        if (!EditOneEntry(opened, ++round) || !opened.document.Save().Ok()) {
            state.SkipWithError("save failed");
        }
    }
}

void SaveFloor(benchmark::State& state, BenchLog* log) {
    // Read once, outside the loop; each round writes the same bytes to floor.dat in the log's
    // folder, leaving the log file untouched.
    std::vector<char> bytes = ReadWholeFile(log->LogPath());
    std::string path = log->Folder() + "/floor.dat";
    for (auto _ : state) {
        WriteFileDurably(path, bytes);
    }
}

void SqliteLoad(benchmark::State& state, BenchLog* log) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(log->Sqlite().LoadAll());
    }
}

void SqliteSort(benchmark::State& state, BenchLog* log, int column, bool descending) {
    // The column number picks the reference's sort column by position.
    const std::string& name = SqliteReference::SortColumns()[static_cast<std::size_t>(column)];
    for (auto _ : state) {
        benchmark::DoNotOptimize(log->Sqlite().OrderBy(name, descending));
    }
}

void SqliteSummary(benchmark::State& state, BenchLog* log, SummaryMode mode) {
    long today = DaysFromCivil(kToday);
    // Counts back from today by DayOfWeek's value to a day number for the start of today's week.
    long weekStart = today - DayOfWeek(kToday);
    for (auto _ : state) {
        // Overview needs both the week start and the month, weekly only the week start, and any
        // other mode only the month.
        std::size_t rows =
            mode == kSummaryOverview ? log->Sqlite().OverviewTotals(static_cast<int>(weekStart),
                                                                    kToday.year, kToday.month)
            : mode == kSummaryWeekly ? log->Sqlite().WeeklyTotals(static_cast<int>(weekStart))
                                     : log->Sqlite().MonthlyTotals(kToday.year, kToday.month);
        benchmark::DoNotOptimize(rows);
    }
}

void SqliteCommit(benchmark::State& state, BenchLog* log) {
    for (auto _ : state) {
        log->Sqlite().CommitOneEdit(1);
    }
}

void RegisterSorts(BenchLog& log) {
    // Both directions for every column, model and reference side by side, with names such as
    // "sort/3/desc/8192".
    for (int column = 0; column < kLogColumnCount; ++column) {
        for (bool descending : {false, true}) {
            std::string suffix = std::to_string(column) + (descending ? "/desc" : "/asc");
            benchmark::RegisterBenchmark(Name("sort/" + suffix, log).c_str(), Sort, &log, column,
                                         descending);
            benchmark::RegisterBenchmark(Name("sqlite_sort/" + suffix, log).c_str(), SqliteSort,
                                         &log, column, descending);
        }
    }
}

} // namespace

void RegisterActions(BenchLog& log) {
    benchmark::RegisterBenchmark(Name("open", log).c_str(), Open, &log);
    benchmark::RegisterBenchmark(Name("open_floor", log).c_str(), OpenFloor, &log);
    benchmark::RegisterBenchmark(Name("sqlite_load", log).c_str(), SqliteLoad, &log);
    benchmark::RegisterBenchmark(Name("refill", log).c_str(), Refill, &log);
    RegisterSorts(log);
    for (const SummaryMode mode : kTimedModes) {
        // The name is looked up by the mode's value, so kModeNames must follow the order of those
        // values.
        std::string mode_name = kModeNames[mode];
        benchmark::RegisterBenchmark(Name("summary/" + mode_name, log).c_str(), Summarize, &log,
                                     mode);
        benchmark::RegisterBenchmark(Name("sqlite_summary/" + mode_name, log).c_str(),
                                     SqliteSummary, &log, mode);
    }
    benchmark::RegisterBenchmark(Name("save", log).c_str(), Save, &log);
    benchmark::RegisterBenchmark(Name("save_floor", log).c_str(), SaveFloor, &log);
    benchmark::RegisterBenchmark(Name("sqlite_commit", log).c_str(), SqliteCommit, &log);
}

} // namespace fellstride::bench
