/*
 * Takes a copy-light picture of a store's records and turns it back into RecordVersion copies for
 * a merge. The constructor shares the store's file buffers, lets records that view them point
 * there, and copies only records with bytes of their own into one buffer. JustRead instead keeps
 * just the run of records as read, when the store still has it. Records() copies the as-read run,
 * then the items, into a RecordSet.
 */
#include "model/RecordSnapshot.h"

#include "store/DataFileStore.h"
#include "store/RawRecord.h"

namespace fellstride {
namespace {

std::vector<const RawRecord*> RecordsInOrder(const RecordTable& table) {
    std::vector<const RawRecord*> records;
    records.reserve(static_cast<std::size_t>(table.RecordCount()));
    for (int position = 0; position < table.RecordCount(); ++position) {
        records.push_back(table.RecordAtPosition(position));
    }
    return records;
}

std::size_t OwnBytesSize(const std::vector<const RawRecord*>& records) {
    std::size_t size = 0;
    for (const RawRecord* record : records) {
        if (!record->IsDataView()) {
            size += record->GetDataSize();
        }
    }
    return size;
}

} // namespace

RecordSnapshot::RecordSnapshot(const DataFileStore& store)
    : m_fileBytes(store.Records().FileBytes()) {
    const std::vector<const RawRecord*> records = RecordsInOrder(store.Records());
    // Reserved whole, so that the items' pointers into it stay valid.
    m_ownBytes.reserve(OwnBytesSize(records));
    m_items.reserve(records.size());
    for (const RawRecord* record : records) {
        Item item{record->GetDataPtr(), record->GetId(), record->GetDataSize(),
                  record->GetCategory(), record->IsPrivate()};
        // A view's bytes are referred to in place. Other bytes are appended to m_ownBytes, and
        // because the reserve came from OwnBytesSize the insert never reallocates, so the pointers
        // given to earlier items stay valid.
        if (item.data != nullptr && !record->IsDataView()) {
            const std::size_t at = m_ownBytes.size();
            m_ownBytes.insert(m_ownBytes.end(), item.data, item.data + item.size);
            item.data = m_ownBytes.data() + at;
        }
        m_items.push_back(item);
    }
}

RecordSnapshot RecordSnapshot::JustRead(const DataFileStore& store) {
    // With no records as read, it falls back to a full pass over the store's records.
    if (store.Records().RecordsAsRead().IsEmpty()) {
        return RecordSnapshot(store);
    }
    RecordSnapshot snapshot;
    snapshot.m_asRead = store.Records().RecordsAsRead();
    return snapshot;
}

RecordSet RecordSnapshot::Records() const {
    RecordSet records;
    // As-read records come first, then the items. A snapshot taken from the read run has no items,
    // so only one part adds anything.
    records.reserve(m_asRead.count + m_items.size());
    m_asRead.ForEach([&records](const FileRecordHeader& header, const std::uint8_t* data) {
        records.push_back(RecordVersion{header.recordId, static_cast<int>(header.category),
                                        (header.attributes & FileRecordHeader::kFilePrivate) != 0,
                                        std::vector<std::uint8_t>(data, data + header.dataLength)});
    });
    for (const Item& item : m_items) {
        records.push_back(
            RecordVersion{item.id, item.category, item.isPrivate,
                          item.data ? std::vector<std::uint8_t>(item.data, item.data + item.size)
                                    : std::vector<std::uint8_t>()});
    }
    return records;
}

} // namespace fellstride
