#pragma once

// The rows of the Log Screen: every record that passes the filters, decoded
// once per refill, in an order chosen by the sort key. The list widget and the
// command line both read it. A row keeps the fixed part of its entry and refers
// to its notes where they stand: in the file's bytes as read, which the table
// holds so that they outlive any edit, reload or merge of the log, or (for a
// record changed since) in one buffer of the table's own. Notes become text
// only when a row shows them or the sort needs them, so a refill of the largest
// log is one pass without an allocation or a text conversion per row.

#include "model/Filters.h"
#include "model/LogColumn.h"
#include "model/LogEntry.h"
#include "store/CategoryTable.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fellstride {

class DataFileStore;
class LogDocument;
struct AppInfoBlock;
struct DisplayPrefs;

class LogTable {
public:
    struct Row {
        LogEntry entry;
        int recordIndex;
        int category;           // the record's category number
        std::string_view notes; // the shown part of the notes' 8-bit bytes
    };

    // Decodes every record of the store in store order and keeps those that
    // pass the filters. The entries refer to prefs and appInfo, which must
    // outlive the table. The rows are in store order until Sort.
    void Fill(const DataFileStore& store, const Filters& filters, const DisplayPrefs* prefs,
              const AppInfoBlock* appInfo);
    // The same over the open log's records and program block.
    void Fill(const LogDocument& log, const Filters& filters, const DisplayPrefs* prefs);

    // Orders the rows by the column in bits 0-14 of the key, descending with
    // bit 15. Rows with equal values keep store order in both directions.
    void Sort(std::uint16_t sortKey);

    int RowCount() const { return static_cast<int>(m_order.size()); }
    Row RowAt(int row) const { return RowOf(Stored(row)); }
    int RecordIndexOfRow(int row) const { return Stored(row).recordIndex; }
    // The Log Screen text of one cell, formatted on demand.
    std::u16string CellText(int row, LogColumnId columnId) const;
    // For the columns that show stored text as it stands (location, notes and
    // the custom field): the cell's Windows-1252 bytes, whose text up to the
    // first NUL is the cell's text. False for every other column.
    bool CellAnsiBytes(int row, LogColumnId columnId, std::string_view& bytes) const;

private:
    // A row as kept: the refill of the largest log writes 2 MB of them.
    struct StoredRow {
        EntryFixedPart fixed;
        std::uint8_t notesLength; // at most kMaxNotesChars; the text ends at a NUL
        int category;
        int recordIndex;
        const char* notes;
    };

    const StoredRow& Stored(int row) const {
        return m_rows[m_order[static_cast<std::size_t>(row)]];
    }
    Row RowOf(const StoredRow& stored) const;
    // The shown part of the notes: up to the first NUL.
    static std::string_view NotesBytesOf(const StoredRow& row);
    void SortByNotes(bool descending);
    const std::u16string& CategoryNameOf(int category) const;

    std::array<std::u16string, kCategoryPositions> m_categoryNames; // empty: no category
    const DisplayPrefs* m_prefs = nullptr;
    const AppInfoBlock* m_appInfo = nullptr;
    // The file's bytes as read, where the notes of unchanged records stand.
    std::vector<std::shared_ptr<const std::uint8_t[]>> m_fileBytes;
    // The notes of records changed since the file was read.
    std::string m_ownNotes;
    std::vector<StoredRow> m_rows;    // store order
    std::vector<std::size_t> m_order; // display order, indexes into m_rows
};

} // namespace fellstride
