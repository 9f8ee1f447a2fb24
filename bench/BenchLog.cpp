/*
 * Builds one benchmark log in a folder named by its size. It generates the entries, writes them as
 * a data file and as the SQLite reference, then opens the data file into the kept OpenedLog. Any
 * failure to read or write ends the process.
 */
#include "bench/BenchLog.h"

#include "bench/LogGenerator.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace fellstride::bench {

void OpenLogFile(const std::string& path, OpenedLog& log) {
    if (!log.document.Load(std::u16string(path.begin(), path.end())).Ok()) {
        std::fprintf(stderr, "could not read %s\n", path.c_str());
        std::abort();
    }
    log.table.Fill(log.document, log.filters, &log.prefs);
}

BenchLog::BenchLog(const std::string& folder, int size)
    : m_size(size), m_folder(folder + "/" + std::to_string(size)),
      m_logPath(m_folder + "/Fellstride.dat") {
    std::filesystem::create_directories(m_folder);
    std::vector<GeneratedEntry> entries = GenerateEntries(size);
    if (WriteLogFile(m_logPath, entries) != 0) {
        std::fprintf(stderr, "could not write %s\n", m_logPath.c_str());
        std::abort();
    }
    m_sqlite = std::make_unique<SqliteReference>(m_folder + "/reference.sqlite", entries);
    OpenLogFile(m_logPath, m_opened);
}

} // namespace fellstride::bench
