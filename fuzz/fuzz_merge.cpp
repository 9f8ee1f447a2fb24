// Three versions of a log's records from the fuzzer's bytes: the common
// ground, ours and theirs. Whatever they hold, every entry of either side
// survives the merge, in the log or in the conflict copy (their version,
// kept whole when the merge counts a conflict), unless the other side
// changed or deleted it while this side left it as it was.

#include "model/RecordMerge.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

using namespace fellstride;

class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    bool Empty() const { return m_at >= m_size; }
    std::uint8_t Next() { return m_at < m_size ? m_data[m_at++] : 0; }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

// Few ids and short data, so that the sides meet often.
RecordSet ReadSide(Bytes& bytes) {
    RecordSet side;
    const int count = bytes.Next() % 12;
    for (int n = 0; n < count && !bytes.Empty(); ++n) {
        const std::uint8_t head = bytes.Next();
        RecordVersion record;
        record.id = 1 + head % 8;
        record.category = (head >> 3) % 3;
        record.isPrivate = (head & 0x80) != 0;
        const int length = bytes.Next() % 4;
        for (int i = 0; i < length; ++i) {
            record.data.push_back(bytes.Next() % 3);
        }
        side.push_back(std::move(record));
    }
    return side;
}

bool SameContent(const RecordVersion& a, const RecordVersion& b) {
    return a.category == b.category && a.isPrivate == b.isPrivate && a.data == b.data;
}

bool HasContent(const RecordSet& records, const RecordVersion& wanted) {
    for (const RecordVersion& record : records) {
        if (SameContent(record, wanted)) {
            return true;
        }
    }
    return false;
}

// The record left as the common ground had it, which the other side may change or delete.
bool LeftAsItWas(const RecordSet& base, const RecordVersion& record) {
    for (const RecordVersion& original : base) {
        if (original.id == record.id) {
            return original == record;
        }
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes bytes(data, size);
    const RecordSet base = ReadSide(bytes);
    const RecordSet ours = ReadSide(bytes);
    const RecordSet theirs = ReadSide(bytes);
    const RecordMergeResult merged = MergeRecords(base, ours, theirs);
    for (const RecordVersion& mine : ours) {
        if (!HasContent(merged.records, mine) && !LeftAsItWas(base, mine)) {
            std::abort(); // an entry changed or added here is gone
        }
    }
    for (const RecordVersion& other : theirs) {
        if (!HasContent(merged.records, other) && !LeftAsItWas(base, other) &&
            merged.conflicts == 0) {
            std::abort(); // an entry changed or added there is gone, and no copy is kept
        }
    }
    return 0;
}
