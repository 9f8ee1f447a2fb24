#include "model/RecordMerge.h"

#include <algorithm>
#include <unordered_map>

namespace fellstride {
namespace {

using ById = std::unordered_map<std::uint32_t, const RecordVersion*>;

ById IndexById(const RecordSet& records) {
    ById index;
    for (const RecordVersion& record : records) {
        index.emplace(record.id, &record);
    }
    return index;
}

const RecordVersion* Find(const ById& index, std::uint32_t id) {
    const auto found = index.find(id);
    return found != index.end() ? found->second : nullptr;
}

std::uint32_t MaxId(const RecordSet& records, std::uint32_t from) {
    for (const RecordVersion& record : records) {
        from = std::max(from, record.id);
    }
    return from;
}

// Our record against base and theirs; adds their version to clashes when both
// added a record under the same id.
void MergeOurs(const RecordVersion& mine, const RecordVersion* base, const RecordVersion* other,
               RecordMergeResult& result, RecordSet& clashes) {
    if (base == nullptr) {
        result.records.push_back(mine);
        if (other != nullptr && *other != mine) {
            clashes.push_back(*other);
        }
        return;
    }
    if (other == nullptr) {
        if (mine == *base) {
            ++result.takenFromTheirs; // they deleted it
        } else {
            ++result.conflicts; // we changed what they deleted
            result.records.push_back(mine);
        }
        return;
    }
    if (mine == *base && *other != *base) {
        ++result.takenFromTheirs;
        result.records.push_back(*other);
        return;
    }
    if (*other != *base && *other != mine) {
        ++result.conflicts;
    }
    result.records.push_back(mine);
}

} // namespace

RecordMergeResult MergeRecords(const RecordSet& base, const RecordSet& ours,
                               const RecordSet& theirs) {
    const ById baseIndex = IndexById(base);
    const ById ourIndex = IndexById(ours);
    const ById theirIndex = IndexById(theirs);
    RecordMergeResult result;
    RecordSet clashes;
    for (const RecordVersion& mine : ours) {
        if (Find(ourIndex, mine.id) != &mine) {
            result.records.push_back(mine); // a second record under one id stays as it is
            continue;
        }
        MergeOurs(mine, Find(baseIndex, mine.id), Find(theirIndex, mine.id), result, clashes);
    }
    for (const RecordVersion& other : theirs) {
        if (Find(theirIndex, other.id) != &other) {
            // A second record under one id, which a foreign file may hold:
            // theirs under a new id, unless we hold it as it is.
            if (std::find(ours.begin(), ours.end(), other) == ours.end()) {
                clashes.push_back(other);
            }
            continue;
        }
        if (Find(ourIndex, other.id) != nullptr) {
            continue;
        }
        const RecordVersion* original = Find(baseIndex, other.id);
        if (original == nullptr) {
            ++result.takenFromTheirs;
            result.records.push_back(other);
        } else if (*original != other) {
            ++result.conflicts; // they changed what we deleted
        }
    }
    std::uint32_t nextId = MaxId(theirs, MaxId(ours, MaxId(base, 0)));
    for (RecordVersion& added : clashes) {
        added.id = ++nextId;
        ++result.takenFromTheirs;
        result.records.push_back(std::move(added));
    }
    return result;
}

} // namespace fellstride
