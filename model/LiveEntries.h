#pragma once

// The log's live entries in store order: every record that is not marked
// deleted and whose bytes hold an entry. Whatever reads the log's entries (the
// Log Screen, the summaries, the lists' use counts, the import's duplicates)
// walks this range, so that an entry counts the same everywhere. Walking it
// allocates nothing and decodes nothing; each reader decodes what it needs.
// The records must not change during a walk.

#include "model/LogEntry.h"
#include "platform/core/LocalDate.h"
#include "store/RawRecord.h"
#include "store/RecordTable.h"

#include <cstddef>
#include <iterator>
#include <span>
#include <string_view>

namespace fellstride {

class DataFileStore;
class LogDocument;

// One live entry: its record and its position among all of the log's records,
// the record index that the log's operations take.
struct LiveEntry {
    const RawRecord* record = nullptr;
    int position = -1;

    // Decodes the entry into entry, which keeps its display and block
    // references; the notes come back as the record's own bytes.
    std::string_view Decode(LogEntry& entry) const {
        std::string_view notes;
        // A live entry's bytes always hold one.
        (void)entry.DecodeRecordView(record->GetDataPtr(), record->GetDataSize(), notes);
        return notes;
    }
    // The entry's date, read without decoding the rest.
    LocalDate Date() const {
        LocalDate date;
        (void)LogEntry::PeekDate(record->GetDataPtr(), record->GetDataSize(), date.year, date.month,
                                 date.day);
        return date;
    }
};

class LiveEntries {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = LiveEntry;
        using difference_type = std::ptrdiff_t;
        using pointer = const LiveEntry*;
        using reference = const LiveEntry&;

        Iterator() = default;
        const LiveEntry& operator*() const { return m_entry; }
        const LiveEntry* operator->() const { return &m_entry; }
        Iterator& operator++() {
            ++m_slot;
            Seek(m_entry.position + 1);
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return m_slot == other.m_slot; }

    private:
        friend class LiveEntries;
        using Slot = const RawRecord* const*;
        Iterator(Slot slot, Slot end) : m_slot(slot), m_end(end) { Seek(0); }
        // Moves to the first live entry from m_slot on, whose record, if there
        // is one, stands at position; or to the end.
        void Seek(int position);

        Slot m_slot = nullptr;
        Slot m_end = nullptr;
        LiveEntry m_entry;
    };

    explicit LiveEntries(const RecordTable& records)
        : m_slots(records.Slots()), m_count(records.RecordCount()) {}
    explicit LiveEntries(const DataFileStore& store);
    // Empty while the log has no store.
    explicit LiveEntries(const LogDocument& log);

    Iterator begin() const { return {m_slots.data(), m_slots.data() + m_slots.size()}; }
    Iterator end() const {
        const auto* last = m_slots.data() + m_slots.size();
        return {last, last};
    }
    // The most entries the range can yield: every record, live or not.
    int RecordCount() const { return m_count; }

private:
    std::span<const RawRecord* const> m_slots;
    int m_count = 0;
};

// The walk goes through the slots rather than the positions, which costs a
// lookup each.
inline void LiveEntries::Iterator::Seek(int position) {
    // How many slots ahead the walk asks for a record's bytes: the entries of
    // a large log lie megabytes apart in all, beyond the caches.
    constexpr std::ptrdiff_t kPrefetchDistance = 16;
    for (; m_slot != m_end; ++m_slot) {
        const RawRecord* record = *m_slot;
        if (record == nullptr) {
            continue;
        }
        if (!record->IsDeleted() &&
            LogEntry::HoldsEntry(record->GetDataPtr(), record->GetDataSize())) {
            if (m_end - m_slot > kPrefetchDistance) {
                if (const RawRecord* ahead = m_slot[kPrefetchDistance]) {
                    __builtin_prefetch(ahead->GetDataPtr());
                }
            }
            m_entry = {record, position};
            return;
        }
        ++position;
    }
    m_entry = {nullptr, position};
}

} // namespace fellstride
