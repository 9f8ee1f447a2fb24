#pragma once

// One generated log at one size, on disk as a data file and as the SQLite
// reference, plus an opened copy for the actions that work on a loaded log.

#include "bench/GeneratedEntry.h"
#include "bench/SqliteReference.h"
#include "model/DisplayPrefs.h"
#include "model/Filters.h"
#include "model/LogDocument.h"
#include "model/LogTable.h"

#include <memory>
#include <string>
#include <vector>

namespace fellstride::bench {

struct OpenedLog {
    LogDocument document;
    DisplayPrefs prefs;
    Filters filters;
    LogTable table;
};

// Start-up before painting: read the file, extract the categories, decode the
// program block and every entry into the Log Screen's rows.
void OpenLogFile(const std::string& path, OpenedLog& log);

class BenchLog {
public:
    BenchLog(const std::string& folder, int size);

    int Size() const { return m_size; }
    const std::string& LogPath() const { return m_logPath; }
    const std::string& Folder() const { return m_folder; }
    SqliteReference& Sqlite() { return *m_sqlite; }
    OpenedLog& Opened() { return m_opened; }

private:
    int m_size;
    std::string m_folder;
    std::string m_logPath;
    std::unique_ptr<SqliteReference> m_sqlite;
    OpenedLog m_opened;
};

} // namespace fellstride::bench
