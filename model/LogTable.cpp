#include "model/LogTable.h"

#include "model/EntryFormat.h"
#include "model/SortKey.h"
#include "model/SortKeyValues.h"
#include "store/CPcMgr.h"

#include <algorithm>
#include <numeric>

namespace fellstride {

namespace {

std::u16string CategoryName(const CPcMgr& store, int category) {
    const CPCategoryMgr* categories = store.GetCategoryMgr();
    const Category* found = categories != nullptr ? categories->GetCategory(category) : nullptr;
    return found != nullptr ? found->GetNameText() : std::u16string();
}

} // namespace

void LogTable::Fill(const CPcMgr& store, const Filters& filters, const DisplayPrefs* prefs,
                    const AppInfoBlock* appInfo) {
    m_rows.clear();
    std::uint32_t count = 0;
    store.GetRecordCount(count);
    m_rows.reserve(count);
    for (int k = 0; k < static_cast<int>(count); ++k) {
        const RawRecord* record = store.RecordAtPosition(k);
        if (record == nullptr) {
            continue;
        }
        Row row{k, LogEntry(prefs, appInfo), {}, {}};
        if (!row.entry.DecodeRecordBytes(record->GetDataPtr(), record->GetDataSize(), &row.notes) ||
            !PassesFilters(filters, *record, row.entry)) {
            continue;
        }
        row.categoryName = CategoryName(store, record->GetCategory());
        m_rows.push_back(std::move(row));
    }
    m_order.resize(m_rows.size());
    std::iota(m_order.begin(), m_order.end(), std::size_t{0});
}

void LogTable::Sort(std::uint16_t sortKey) {
    const int columnId = sortKey & kSortColumnMask;
    const bool descending = (sortKey & kSortDescending) != 0;
    SortKeyValues keys(columnId);
    for (const Row& row : m_rows) {
        keys.Add(row.recordIndex, row.entry, row.notes, row.categoryName);
    }
    std::iota(m_order.begin(), m_order.end(), std::size_t{0});
    std::stable_sort(m_order.begin(), m_order.end(), [&](std::size_t a, std::size_t b) {
        const int order = keys.Compare(a, b);
        return descending ? order > 0 : order < 0;
    });
}

std::u16string LogTable::CellText(int row, int columnId) const {
    const Row& shown = RowAt(row);
    return FormatColumnText(shown.entry, shown.recordIndex, shown.categoryName, shown.notes,
                            columnId);
}

} // namespace fellstride
