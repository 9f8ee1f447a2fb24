#pragma once

// The log's kept workouts as the window and the command line use them: an
// import keeps its activity files and links their entries, a save forgets
// the links of deleted entries, and an entry's link gives its track back.

#include "import/LogImport.h"
#include "workouts/BestEfforts.h"
#include "workouts/WorkoutFolder.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fellstride {
class LogDocument;
} // namespace fellstride

namespace fellstride::workouts {

// Keeps the files of one import: each file as the import reads it, then every
// link in one change of the index, after the log is saved.
class ImportKeeper {
public:
    explicit ImportKeeper(const std::string& dataFilePath) : m_folder(dataFilePath) {}

    // Keeps the report's file when it added workouts, and releases its bytes.
    void Keep(import::FileReport& report);
    // Writes the links of every kept file into the index. Empty when all
    // went in, else one line per file or index that could not be kept.
    UserText Finish();

private:
    WorkoutFolder m_folder;
    std::vector<WorkoutLink> m_links;
    UserText m_failures;
};

// The record ids of the log's live entries.
std::vector<std::uint32_t> LiveRecordIds(const LogDocument& log);
// Starts of the log's kept workouts, for the import's duplicate rule.
std::vector<std::int64_t> KeptStarts(const WorkoutFolder& folder, const LogDocument& log);
// Drops the links of entries the log no longer holds (deleted here, or by
// the other side of a merge); the kept files stay. Empty when done.
UserText ForgetGoneEntries(const WorkoutFolder& folder, const LogDocument& log);

// The entry's kept workout: nothing when it has none, else its track or why
// it cannot be read.
std::optional<KeptTrack> KeptTrackOf(const WorkoutFolder& folder, std::uint32_t recordId);

// The fastest stretch of each standard length over every kept track of the
// log, with its entry. Tracks that cannot be read are left out.
std::vector<BestEffortTable::Best> BestEffortsOfKeptTracks(const WorkoutFolder& folder,
                                                           const LogDocument& log);

} // namespace fellstride::workouts
