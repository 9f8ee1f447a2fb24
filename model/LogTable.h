#pragma once

// The rows of the Log Screen: every record that passes the filters, decoded
// once per refill, in an order chosen by the sort key. The list widget and the
// command line both read it. Notes stay 8-bit in one shared buffer and become
// text only when a row shows them or the sort needs them, which keeps a refill
// of the largest log to one pass without a text conversion per row.

#include "model/Filters.h"
#include "model/LogColumn.h"
#include "model/LogEntry.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace fellstride {

class CPcMgr;
class LogDocument;
struct AppInfoBlock;
struct DisplayPrefs;

class LogTable {
public:
    struct Row {
        LogEntry entry;
        int recordIndex;
        std::uint32_t notesOffset; // into the table's notes buffer
        std::uint32_t notesLength;
        int category; // the record's category number
    };

    // Decodes every record of the store in store order and keeps those that
    // pass the filters. The entries refer to prefs and appInfo, which must
    // outlive the table. The rows are in store order until Sort.
    void Fill(const CPcMgr& store, const Filters& filters, const DisplayPrefs* prefs,
              const AppInfoBlock* appInfo);
    // The same over the open log's records and program block.
    void Fill(const LogDocument& log, const Filters& filters, const DisplayPrefs* prefs);

    // Orders the rows by the column in bits 0-14 of the key, descending with
    // bit 15. Rows with equal values keep store order in both directions.
    void Sort(std::uint16_t sortKey);

    int RowCount() const { return static_cast<int>(m_order.size()); }
    const Row& RowAt(int row) const { return m_rows[m_order[static_cast<std::size_t>(row)]]; }
    int RecordIndexOfRow(int row) const { return RowAt(row).recordIndex; }
    // The Log Screen text of one cell, formatted on demand.
    std::u16string CellText(int row, LogColumnId columnId) const;
    // For the columns that show stored text as it stands (location, notes and
    // the custom field): the cell's Windows-1252 bytes, whose text up to the
    // first NUL is the cell's text. False for every other column.
    bool CellAnsiBytes(int row, LogColumnId columnId, std::string_view& bytes) const;

private:
    std::u16string NotesOf(const Row& row) const;
    std::string_view NotesBytesOf(const Row& row) const;
    void SortByNotes(bool descending);
    const std::u16string& CategoryNameOf(const Row& row) const;

    static constexpr int kCategoryPositions = 16;
    std::array<std::u16string, kCategoryPositions> m_categoryNames; // empty: no category
    std::string m_notesBytes;
    std::vector<Row> m_rows;          // store order
    std::vector<std::size_t> m_order; // display order, indexes into m_rows
};

} // namespace fellstride
