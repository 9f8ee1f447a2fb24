/*
 * Builds a fresh SQLite database file from generated entries and times the queries a table-based
 * training log runs. The constructor writes all rows in one transaction. The ordering and totals
 * methods each prepare a statement, step through every result row and return only the count. The
 * static Sql helpers return the text of some statements so they can be run elsewhere. Check prints
 * a message and aborts on any SQLite error it is given.
 */
#include "bench/SqliteReference.h"

#include "platform/core/LocalDate.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>

namespace fellstride::bench {
namespace {

struct LoadedRow {
    long id = 0;
    long date = 0;
    std::string location;
    double distance = 0;
    long duration = 0;
    std::string activity;
    std::string notes;
};

// DONE and ROW also count as success, since stepping a statement returns them.
void Check(int rc, sqlite3* db, const char* what) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        std::fprintf(stderr, "SQLite failed at %s: %s\n", what, sqlite3_errmsg(db));
        std::abort();
    }
}

const char* kActivities[] = {"Run", "Hike/Walk", "Bike", "Other", "Swim", "Row", "Ski", "Skate"};
const char* kConditions[] = {"Clear", "Cloudy", "Rainy", "Snowy",
                             "Foggy", "Indoor", "Humid", "Windy"};

double DistanceKm(const GeneratedEntry& e) {
    double d = e.distanceHundredths * 0.01;
    return e.distanceInKm ? d : d * 1.609344;
}

long DurationSeconds(const GeneratedEntry& e) {
    return e.hours * 3600L + e.minutes * 60L + e.seconds;
}

// Binds all 18 placeholders in table column order. Activity and conditions keep only the low three
// bits, which always index the eight-entry tables. Pace is seconds per kilometre, or 0 when the
// distance is 0. A weight in kilograms is stored as truncated pounds, so 70 kg becomes 154.
// Calories are the distance × 70, truncated.
void BindRow(sqlite3_stmt* insert, int id, const GeneratedEntry& e) {
    long duration = DurationSeconds(e);
    double distance = DistanceKm(e);
    sqlite3_bind_int(insert, 1, id);
    sqlite3_bind_int64(insert, 2, DaysFromCivil({e.year, e.month, e.day}));
    sqlite3_bind_int(insert, 3, e.year);
    sqlite3_bind_int(insert, 4, e.month);
    // SQLITE_TRANSIENT makes SQLite copy the entry's text. The fixed table names can be bound as
    // static because they live for the whole program.
    sqlite3_bind_text(insert, 5, e.location.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_double(insert, 6, distance);
    sqlite3_bind_int64(insert, 7, duration);
    sqlite3_bind_text(insert, 8, kActivities[e.activity & 7], -1, SQLITE_STATIC);
    sqlite3_bind_text(insert, 9, e.notes.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(insert, 10, e.category);
    sqlite3_bind_text(insert, 11, kConditions[e.conditions & 7], -1, SQLITE_STATIC);
    sqlite3_bind_int(insert, 12, e.equipmentId);
    sqlite3_bind_int(insert, 13, e.eventId);
    sqlite3_bind_double(insert, 14, distance > 0 ? duration / distance : 0.0);
    sqlite3_bind_int(insert, 15, e.weightInKg ? static_cast<int>(e.weight * 2.204623) : e.weight);
    sqlite3_bind_int(insert, 16, e.heartRate);
    sqlite3_bind_text(insert, 17, e.userField.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(insert, 18, static_cast<int>(distance * 70));
}

} // namespace

SqliteReference::SqliteReference(const std::string& path,
                                 const std::vector<GeneratedEntry>& entries)
    : m_path(path) {
    // Removing any earlier file lets CREATE TABLE start from an empty database instead of failing
    // on an existing table.
    std::remove(path.c_str());
    Check(sqlite3_open(path.c_str(), &m_db), m_db, "open");
    Exec("PRAGMA journal_mode=WAL");
    Exec("PRAGMA synchronous=FULL");
    Exec("CREATE TABLE entries(id INTEGER PRIMARY KEY, date INTEGER, year INTEGER, month INTEGER,"
         " location TEXT, distance REAL, duration INTEGER, activity TEXT, notes TEXT,"
         " category INTEGER, conditions TEXT, equipment INTEGER, event INTEGER, pace REAL,"
         " weight INTEGER, heartrate INTEGER, userfield TEXT, calories INTEGER)");
    // An index on the date column, which the weekly and overview totals filter by range.
    Exec("CREATE INDEX entries_date ON entries(date)");
    // One transaction wraps all the inserts, so with synchronous=FULL the sync happens once at
    // COMMIT rather than once per row.
    Exec("BEGIN");
    sqlite3_stmt* insert = nullptr;
    Check(sqlite3_prepare_v2(m_db,
                             "INSERT INTO entries VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)", -1,
                             &insert, nullptr),
          m_db, "prepare insert");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        BindRow(insert, static_cast<int>(i + 1), entries[i]);
        Check(sqlite3_step(insert), m_db, "insert");
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    Exec("COMMIT");
}

SqliteReference::~SqliteReference() {
    sqlite3_close(m_db);
}

void SqliteReference::Exec(const char* sql) {
    Check(sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr), m_db, sql);
}

// Counts the result rows without reading any column, so the time spent is the query's own
// execution.
std::size_t SqliteReference::CountRows(const std::string& sql) {
    sqlite3_stmt* stmt = nullptr;
    Check(sqlite3_prepare_v2(m_db, sql.c_str(), -1, &stmt, nullptr), m_db, sql.c_str());
    std::size_t rows = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        ++rows;
    }
    sqlite3_finalize(stmt);
    return rows;
}

// Copies seven columns into each LoadedRow and leaves the other selected columns unread. All rows
// are kept until the return, so the timing includes building the whole vector.
std::size_t SqliteReference::LoadAll() {
    sqlite3_stmt* stmt = nullptr;
    Check(sqlite3_prepare_v2(m_db,
                             "SELECT id, date, location, distance, duration, activity, notes,"
                             " category, conditions, equipment, event, weight, heartrate, userfield"
                             " FROM entries",
                             -1, &stmt, nullptr),
          m_db, "prepare load");
    std::vector<LoadedRow> rows;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        LoadedRow row;
        row.id = sqlite3_column_int64(stmt, 0);
        row.date = sqlite3_column_int64(stmt, 1);
        row.location = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
        row.distance = sqlite3_column_double(stmt, 3);
        row.duration = sqlite3_column_int64(stmt, 4);
        row.activity = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 5));
        row.notes = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 6));
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(stmt);
    return rows.size();
}

const std::vector<std::string>& SqliteReference::SortColumns() {
    // In the order of the Log Screen's column ids.
    static const std::vector<std::string> columns = {
        "id",     "date",      "location",   "distance",  "duration", "activity",
        "notes",  "category",  "conditions", "equipment", "event",    "pace",
        "weight", "heartrate", "userfield",  "calories"};
    return columns;
}

// The column text is pasted straight into the SQL, so it must be a column name, such as one from
// SortColumns.
std::size_t SqliteReference::OrderBy(const std::string& column, bool descending) {
    return CountRows("SELECT id FROM entries ORDER BY " + column + (descending ? " DESC" : ""));
}

std::size_t SqliteReference::WeeklyTotals(int todayDays) {
    return CountRows(WeeklyTotalsSql(todayDays));
}

// Covers 25 weeks: the 24 before the week starting at todayDays, plus that week. E.g. todayDays
// 20000 gives first = 19832 and rows dated 19832 to 20006. Integer division then places them in
// weeks 0 (19832–19838) through 24 (20000–20006).
std::string SqliteReference::WeeklyTotalsSql(int todayDays) {
    int first = todayDays - 24 * 7;
    return "SELECT (date - " + std::to_string(first) +
           ") / 7 AS week, count(*), sum(distance), sum(duration), avg(weight)"
           " FROM entries WHERE date BETWEEN " +
           std::to_string(first) + " AND " + std::to_string(todayDays + 6) + " GROUP BY week";
}

std::string SqliteReference::ListSql(const std::string& column) {
    return "SELECT date, location, distance, duration, pace, activity, notes, category,"
           " conditions, id, equipment, event, weight, heartrate, calories FROM entries"
           " ORDER BY " +
           column;
}

std::string SqliteReference::FullScanSql() {
    return "SELECT count(*), sum(length(location)), sum(distance), sum(duration),"
           " sum(length(notes)), sum(weight), sum(heartrate) FROM entries";
}

std::size_t SqliteReference::MonthlyTotals(int todayYear, int todayMonth) {
    // Numbers the months continuously. E.g. year 100, month 3 gives 1202 and the range 1178 to
    // 1202, which is 25 months, each its own group.
    int last = todayYear * 12 + todayMonth - 1;
    return CountRows("SELECT year * 12 + month - 1 AS m, count(*), sum(distance), sum(duration),"
                     " avg(weight) FROM entries WHERE year * 12 + month - 1 BETWEEN " +
                     std::to_string(last - 24) + " AND " + std::to_string(last) + " GROUP BY m");
}

// Builds one statement with a conditional count, distance sum and duration sum for four periods:
// the seven days from todayDays, the given month, the given year and the year before. It then adds
// totals over all rows. With no GROUP BY it yields a single row, so the result is 1.
std::size_t SqliteReference::OverviewTotals(int todayDays, int todayYear, int todayMonth) {
    std::string week =
        "date BETWEEN " + std::to_string(todayDays) + " AND " + std::to_string(todayDays + 6);
    std::string month =
        "year = " + std::to_string(todayYear) + " AND month = " + std::to_string(todayMonth);
    std::string year = "year = " + std::to_string(todayYear);
    std::string lastYear = "year = " + std::to_string(todayYear - 1);
    std::string sql = "SELECT ";
    for (const std::string& where : {week, month, year, lastYear}) {
        sql += "sum(CASE WHEN " + where + " THEN 1 ELSE 0 END), sum(CASE WHEN " + where +
               " THEN distance ELSE 0 END), sum(CASE WHEN " + where +
               " THEN duration ELSE 0 END), ";
    }
    sql += "count(*), sum(distance), sum(duration) FROM entries";
    return CountRows(sql);
}

void SqliteReference::Checkpoint() {
    Exec("PRAGMA wal_checkpoint(TRUNCATE)");
}

// Each call is its own transaction, so every edit pays a full WAL commit. Adding 0.01 and
// appending 'x' changes the row on every call.
void SqliteReference::CommitOneEdit(int rowId) {
    std::string sql = "UPDATE entries SET distance = distance + 0.01, notes = notes || 'x'"
                      " WHERE id = " +
                      std::to_string(rowId);
    Exec("BEGIN");
    Exec(sql.c_str());
    Exec("COMMIT");
}

} // namespace fellstride::bench
