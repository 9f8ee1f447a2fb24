#include "model/LogTable.h"

#include "model/EntryFormat.h"
#include "model/RadixOrder.h"
#include "model/SortKey.h"
#include "model/SortKeyValues.h"
#include "store/CPcMgr.h"

#include <algorithm>
#include <numeric>

namespace fellstride {

namespace {

constexpr int kNotesColumn = 6;
const std::u16string kNoName;

} // namespace

void LogTable::Fill(const CPcMgr& store, const Filters& filters, const DisplayPrefs* prefs,
                    const AppInfoBlock* appInfo) {
    m_rows.clear();
    m_notesBytes.clear();
    std::uint32_t count = 0;
    store.GetRecordCount(count);
    m_rows.reserve(count);
    const CPCategoryMgr* categories = store.GetCategoryMgr();
    for (int position = 0; position < kCategoryPositions; ++position) {
        const Category* found = categories ? categories->GetCategory(position) : nullptr;
        m_categoryNames[static_cast<std::size_t>(position)] =
            found ? found->GetNameText() : std::u16string();
    }
    for (int k = 0; k < static_cast<int>(count); ++k) {
        const RawRecord* record = store.RecordAtPosition(k);
        if (record == nullptr) {
            continue;
        }
        Row row{k, LogEntry(prefs, appInfo), 0, 0, record->GetCategory()};
        std::string_view notes;
        if (!row.entry.DecodeRecordView(record->GetDataPtr(), record->GetDataSize(), notes) ||
            !PassesFilters(filters, *record, row.entry)) {
            continue;
        }
        row.notesOffset = static_cast<std::uint32_t>(m_notesBytes.size());
        row.notesLength = static_cast<std::uint32_t>(notes.size());
        m_notesBytes.append(notes);
        m_rows.push_back(row);
    }
    m_order.resize(m_rows.size());
    std::iota(m_order.begin(), m_order.end(), std::size_t{0});
}

std::u16string LogTable::NotesOf(const Row& row) const {
    return LogEntry::NotesFromBytes(
        std::string_view(m_notesBytes).substr(row.notesOffset, row.notesLength));
}

const std::u16string& LogTable::CategoryNameOf(const Row& row) const {
    return row.category >= 0 && row.category < kCategoryPositions
               ? m_categoryNames[static_cast<std::size_t>(row.category)]
               : kNoName;
}

void LogTable::Sort(std::uint16_t sortKey) {
    const int columnId = sortKey & kSortColumnMask;
    const bool descending = (sortKey & kSortDescending) != 0;
    SortKeyValues keys(columnId);
    for (const Row& row : m_rows) {
        keys.Add(row.recordIndex, row.entry,
                 columnId == kNotesColumn ? NotesOf(row) : std::u16string(), CategoryNameOf(row));
    }
    std::vector<std::uint64_t> sortKeys = keys.Keys();
    if (descending) {
        // Reversed keys keep rows with equal values in store order.
        for (std::uint64_t& key : sortKeys) {
            key = ~key;
        }
    }
    m_order = RadixOrder(sortKeys);
}

std::u16string LogTable::CellText(int row, int columnId) const {
    const Row& shown = RowAt(row);
    return FormatColumnText(shown.entry, shown.recordIndex, CategoryNameOf(shown),
                            columnId == kNotesColumn ? NotesOf(shown) : std::u16string(), columnId);
}

} // namespace fellstride
