#pragma once

// The records of a data file as it was read, in the store's kept copy of the
// file's bytes: headers and data one after the other. Holding the run keeps
// the bytes, which never change, so it describes the file as read for as long
// as it is held, whatever happens to the store's records since.

#include "store/FileRecordHeader.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace fellstride {

struct FileRecordRun {
    std::shared_ptr<const std::uint8_t[]> bytes;
    std::uint32_t count = 0; // entries, each a header and its data

    bool IsEmpty() const { return bytes == nullptr; }

    // Calls visit(header, data) for each entry in file order; the entries were
    // checked when they were read.
    template <typename Visit> void ForEach(Visit visit) const {
        std::size_t at = 0;
        for (std::uint32_t entry = 0; entry < count; ++entry) {
            FileRecordHeader header = FileRecordHeader::Decode(bytes.get() + at);
            header.dataLength = header.entrySize - FileRecordHeader::kSize;
            visit(header, bytes.get() + at + FileRecordHeader::kSize);
            at += header.entrySize;
        }
    }
};

} // namespace fellstride
