#pragma once

// Merging two versions of a log that went apart from one version both were
// read from: ours (the open log) and theirs (what another program, such as a
// sync tool, left in the file). Records are matched by their unique id.

#include <cstdint>
#include <vector>

namespace fellstride {

// One record as far as a merge compares it; the attribute flags are left out,
// since every save rewrites them.
struct RecordVersion {
    std::uint32_t id = 0;
    int category = 0;
    bool isPrivate = false;
    std::vector<std::uint8_t> data;

    bool operator==(const RecordVersion&) const = default;
};

using RecordSet = std::vector<RecordVersion>; // in store order

struct RecordMergeResult {
    // Ours in our order, then what only they added.
    RecordSet records;
    // Their additions, changes and deletions that went into the log.
    int takenFromTheirs = 0;
    // Records both sides changed differently: ours stays, theirs is lost
    // unless the caller keeps their version of the file.
    int conflicts = 0;
};

// What only one side changed or added survives; what both changed the same
// way is kept once. A record both sides added under the same id is kept
// twice, theirs under a new id.
RecordMergeResult MergeRecords(const RecordSet& base, const RecordSet& ours,
                               const RecordSet& theirs);

} // namespace fellstride
