#pragma once

// The folder beside the data file that keeps the imported files
// ("Fellstride.dat.workouts/"), each unchanged under its content hash, and
// the index linking entries to them. Every change of the index reads the
// folder's version first and writes it back atomically, as the log is saved,
// so that links a sync tool brought in are kept.

#include "import/ImportedActivity.h"
#include "platform/core/UserText.h"
#include "workouts/WorkoutIndex.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fellstride::workouts {

// A kept workout read back, or why it cannot be.
struct KeptTrack {
    import::ImportedActivity activity;
    // Empty when the activity was read; else one sentence for the user.
    UserText failure;

    bool Ok() const { return failure.IsEmpty(); }
};

struct IndexRead {
    WorkoutIndex index;
    // Empty when the index was read or there is none yet.
    UserText failure;
};

class WorkoutFolder {
public:
    // dataFilePath as the system names it (bytes).
    explicit WorkoutFolder(const std::string& dataFilePath);

    const std::string& Path() const { return m_path; }
    std::string IndexPath() const;

    // Keeps the bytes under their hash with the extension of sourceName
    // ("ride.FIT" gives "fit"); a file already kept is not written again.
    // Returns the kept file's name, or empty with the reason in failure.
    std::string Keep(const std::vector<char>& bytes, std::string_view sourceName,
                     UserText& failure) const;

    // No index yet reads as an empty one.
    IndexRead ReadIndex() const;
    // Reads the index, lets change alter it and writes it back atomically
    // when it changed. An empty text when done, else why not; an unreadable
    // index is never replaced.
    UserText UpdateIndex(const std::function<bool(WorkoutIndex&)>& change) const;

    // The linked activity from its kept file.
    KeptTrack ReadTrack(const WorkoutLink& link) const;

private:
    std::string m_path;
};

} // namespace fellstride::workouts
