#pragma once

// Which entry's workout is kept in which file: one link per entry, by the
// record id the data file gives it (which an edit and a merge keep), to the
// kept file, the activity's place among the file's activities and its start.
// The data file cannot hold these, so the index is a text file of its own in
// the kept files' folder:
//
//   fellstride workouts 1
//   17 3a7b...e1.fit 0 1714564800
//
// one line per link: record id, file name, activity index, start in seconds
// since 1970 UTC.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fellstride::workouts {

struct WorkoutLink {
    std::uint32_t recordId = 0;
    // The kept file's name in the folder: its hash and the import's extension.
    std::string file;
    int activityIndex = 0;
    std::int64_t startUtcSeconds = 0;

    bool operator==(const WorkoutLink&) const = default;
};

class WorkoutIndex {
public:
    // nullptr when the record has no link.
    const WorkoutLink* Find(std::uint32_t recordId) const;
    // Adds the link, replacing one of the same record.
    void Link(const WorkoutLink& link);
    // Drops every link whose record is not among liveIds; true when one went.
    bool KeepOnly(const std::vector<std::uint32_t>& liveIds);
    const std::vector<WorkoutLink>& Links() const { return m_links; }

    std::string Text() const;
    // Reads the text Text writes. Lines it cannot read are left out and
    // counted in skipped; a text without the first line is no index (false).
    bool Parse(std::string_view text, int* skipped = nullptr);

    // A kept file name the index may hold: hexadecimal digits, then at most
    // one short extension, so that a changed index never names a file outside
    // the folder.
    static bool IsKeptFileName(std::string_view name);
    static constexpr std::size_t kMaxExtension = 8;

private:
    std::vector<WorkoutLink> m_links;
};

} // namespace fellstride::workouts
