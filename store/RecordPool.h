#pragma once

// Where the store's records live: in blocks that never move, so that a record
// keeps its address while it is stored, and a whole file's records cost one
// allocation instead of one each. A record given back is reused by the next.

#include "store/RawRecord.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace fellstride {

class RecordPool {
public:
    // Makes room for count more records in one block; false when out of memory.
    bool Reserve(std::size_t count);
    // A record in its initial state; nullptr when out of memory.
    RawRecord* Take();
    // Frees the record's data and keeps it for the next Take.
    void Give(RawRecord* record);
    // Destroys every record, taken or not.
    void Clear();

private:
    std::size_t Available() const;

    std::vector<std::unique_ptr<RawRecord[]>> m_blocks;
    RawRecord* m_next = nullptr; // the unused rest of the newest block
    RawRecord* m_end = nullptr;
    std::vector<RawRecord*> m_given;
};

} // namespace fellstride
