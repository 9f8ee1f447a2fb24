#pragma once

// The same log held the way most training logs hold theirs: one SQLite table on
// disk. Each operation mirrors an action the program's user waits for.

#include "bench/GeneratedEntry.h"

#include <string>
#include <vector>

struct sqlite3;

namespace fellstride::bench {

class SqliteReference {
public:
    SqliteReference(const std::string& path, const std::vector<GeneratedEntry>& entries);
    ~SqliteReference();
    SqliteReference(const SqliteReference&) = delete;
    SqliteReference& operator=(const SqliteReference&) = delete;

    // Every row into structs; returns the number of rows.
    std::size_t LoadAll();
    // All row ids in the order of one column; returns the number of rows.
    std::size_t OrderBy(const std::string& column, bool descending);
    // Totals per period, as the Summary Screen's three time frames.
    std::size_t WeeklyTotals(int todayDays);
    std::size_t MonthlyTotals(int todayYear, int todayMonth);
    std::size_t OverviewTotals(int todayDays, int todayYear, int todayMonth);
    // One edited row committed (WAL, synchronous=FULL).
    void CommitOneEdit(int rowId);
    // Moves the write-ahead log into the database file, so that another
    // process opening it reads a plain database.
    void Checkpoint();
    const std::string& Path() const { return m_path; }

    static const std::vector<std::string>& SortColumns();
    // The statements behind the totals, for the sqlite3 shell too.
    static std::string WeeklyTotalsSql(int todayDays);
    // The Log Screen's default columns of every row, ordered by one column.
    static std::string ListSql(const std::string& column);
    // Every column of every row read once, nothing kept.
    static std::string FullScanSql();

private:
    void Exec(const char* sql);
    std::size_t CountRows(const std::string& sql);

    std::string m_path;
    sqlite3* m_db = nullptr;
};

} // namespace fellstride::bench
