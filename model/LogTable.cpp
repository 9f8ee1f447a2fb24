#include "model/LogTable.h"

#include "model/EntryFormat.h"
#include "model/LiveEntries.h"
#include "model/LogDocument.h"
#include "model/RadixOrder.h"
#include "model/SortKey.h"
#include "model/SortKeyValues.h"
#include "model/TextOrder.h"
#include "platform/core/AnsiText.h"
#include "store/DataFileStore.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>

namespace fellstride {

namespace {

std::string_view FieldBytes(const std::uint8_t* field, std::size_t width) {
    return {reinterpret_cast<const char*>(field), width};
}

const std::u16string kNoName;

static_assert(kMaxNotesChars <= 255, "a row keeps the notes' length in one byte");

} // namespace

void LogTable::Fill(const LogDocument& log, const Filters& filters, const DisplayPrefs* prefs) {
    Fill(log.Store(), filters, prefs, &log.AppInfo());
}

void LogTable::Fill(const DataFileStore& store, const Filters& filters, const DisplayPrefs* prefs,
                    const AppInfoBlock* appInfo) {
    m_rows.clear();
    m_prefs = prefs;
    m_appInfo = appInfo;
    m_fileBytes = store.Records().FileBytes();
    m_ownNotes.clear();
    const LiveEntries entries(store);
    m_rows.reserve(static_cast<std::size_t>(entries.RecordCount()));
    // Rows whose notes are copied, and where: they point there once no more
    // notes are added.
    std::vector<std::pair<std::size_t, std::size_t>> ownNotesAt;
    const CategoryTable* categories = store.Categories();
    for (int position = 0; position < kCategoryPositions; ++position) {
        const Category* found = categories ? categories->GetCategory(position) : nullptr;
        m_categoryNames[static_cast<std::size_t>(position)] =
            found ? found->GetNameText() : std::u16string();
    }
    LogEntry entry(prefs, appInfo);
    for (const LiveEntry& live : entries) {
        std::string_view notes = live.Decode(entry);
        if (!PassesFilters(filters, *live.record, entry)) {
            continue;
        }
        // At most kMaxNotesChars characters are ever shown. The text ends at
        // the first NUL, looked for only when the notes are read: opening the
        // log need not touch them.
        notes = notes.substr(0, kMaxNotesChars);
        if (!live.record->IsDataView()) {
            // Such bytes go with the record's next change.
            ownNotesAt.emplace_back(m_rows.size(), m_ownNotes.size());
            m_ownNotes.append(notes);
        }
        m_rows.push_back({entry.Fixed(), static_cast<std::uint8_t>(notes.size()),
                          live.record->GetCategory(), live.position, notes.data()});
    }
    for (const auto& [row, at] : ownNotesAt) {
        m_rows[row].notes = m_ownNotes.data() + at;
    }
    m_order.resize(m_rows.size());
    std::iota(m_order.begin(), m_order.end(), std::size_t{0});
}

LogTable::Row LogTable::RowOf(const StoredRow& stored) const {
    Row row{LogEntry(m_prefs, m_appInfo), stored.recordIndex, stored.category,
            NotesBytesOf(stored)};
    row.entry.Fixed() = stored.fixed;
    return row;
}

const std::u16string& LogTable::CategoryNameOf(int category) const {
    return category >= 0 && category < kCategoryPositions
               ? m_categoryNames[static_cast<std::size_t>(category)]
               : kNoName;
}

std::string_view LogTable::NotesBytesOf(const StoredRow& row) {
    const std::string_view bytes(row.notes, row.notesLength);
    return bytes.substr(0, bytes.find('\0'));
}

// Notes are nearly all different and long, so they are compared in place
// through their wide characters (the order of the text), a few characters at
// a time, rather than converted to text for every row.
void LogTable::SortByNotes(bool descending) {
    std::vector<std::string_view> notes;
    notes.reserve(m_rows.size());
    for (const StoredRow& row : m_rows) {
        // Cut at their NUL by the order itself, which reads no further than
        // the texts tie.
        notes.emplace_back(row.notes, row.notesLength);
    }
    std::array<char16_t, 256> wide{};
    for (std::size_t byte = 0; byte < wide.size(); ++byte) {
        wide[byte] = AnsiByteToWide(static_cast<unsigned char>(byte));
    }
    m_order = TextOrder(notes, wide, descending);
}

void LogTable::Sort(std::uint16_t sortKey) {
    const LogColumnId columnId = SortColumnOf(sortKey);
    const bool descending = (sortKey & kSortDescending) != 0;
    if (columnId == LogColumnId::Notes) {
        SortByNotes(descending);
        return;
    }
    SortKeyValues keys(columnId, m_rows.size());
    LogEntry entry(m_prefs, m_appInfo);
    for (const StoredRow& row : m_rows) {
        entry.Fixed() = row.fixed;
        keys.Add(row.recordIndex, entry, row.category, CategoryNameOf(row.category));
    }
    std::vector<std::uint64_t> sortKeys = keys.TakeKeys();
    if (descending) {
        // Reversed keys keep rows with equal values in store order.
        for (std::uint64_t& key : sortKeys) {
            key = ~key;
        }
    }
    m_order = RadixOrder(sortKeys);
}

std::u16string LogTable::CellText(int row, LogColumnId columnId) const {
    const Row shown = RowAt(row);
    return FormatColumnText(shown.entry, shown.recordIndex, CategoryNameOf(shown.category),
                            columnId == LogColumnId::Notes ? LogEntry::NotesFromBytes(shown.notes)
                                                           : std::u16string(),
                            columnId);
}

bool LogTable::CellAnsiBytes(int row, LogColumnId columnId, std::string_view& bytes) const {
    const StoredRow& shown = Stored(row);
    switch (columnId) {
    case LogColumnId::Location:
        bytes = FieldBytes(shown.fixed.location, kLocationBytes);
        return true;
    case LogColumnId::Notes:
        bytes = {shown.notes, shown.notesLength};
        return true;
    case LogColumnId::UserField:
        bytes = FieldBytes(shown.fixed.userField, kUserFieldBytes);
        return true;
    default:
        return false;
    }
}

} // namespace fellstride
