#pragma once

// The records of a log as they stood at one moment, such as when the file was
// read or saved: the common ground of a later merge. Taken on every open and
// save, so it costs next to nothing: just after a read it holds the file's
// bytes as read and nothing else; later, records still in those bytes are
// referred to there (the bytes are held, and never change), and only records
// with bytes of their own are copied, into one buffer.

#include "model/RecordMerge.h"
#include "store/FileRecordRun.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace fellstride {

class DataFileStore;

class RecordSnapshot {
public:
    RecordSnapshot() = default;
    // The store's records in store order.
    explicit RecordSnapshot(const DataFileStore& store);
    // The same, for a store that has just read its file: the records as read
    // when the store still has them, without a pass over them.
    static RecordSnapshot JustRead(const DataFileStore& store);
    // Moved only: the items point into the buffer this snapshot owns.
    RecordSnapshot(RecordSnapshot&&) = default;
    RecordSnapshot& operator=(RecordSnapshot&&) = default;
    RecordSnapshot(const RecordSnapshot&) = delete;
    RecordSnapshot& operator=(const RecordSnapshot&) = delete;

    // The records as copies, for a merge.
    RecordSet Records() const;

private:
    // 24 bytes in this order.
    struct Item {
        const std::uint8_t* data = nullptr;
        std::uint32_t id = 0;
        std::uint32_t size = 0;
        int category = 0;
        bool isPrivate = false;
    };

    FileRecordRun m_asRead; // when set, the records; the items are empty
    std::vector<Item> m_items;
    std::vector<std::shared_ptr<const std::uint8_t[]>> m_fileBytes;
    std::vector<std::uint8_t> m_ownBytes;
};

} // namespace fellstride
