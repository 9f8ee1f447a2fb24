#include "model/LogTableCsv.h"

#include "model/CsvWriter.h"
#include "model/LogTable.h"

namespace fellstride {

void WriteLogTableCsv(const LogTable& table, const std::vector<ShownColumn>& columns,
                      std::ostream& out) {
    CsvWriter csv(out);
    for (const ShownColumn& column : columns) {
        csv.Field(column.header);
    }
    csv.EndRow();
    std::string_view bytes;
    for (int row = 0; row < table.RowCount(); ++row) {
        // Sorted rows lie scattered over the table and the file's bytes: asking
        // for the next row's notes now overlaps their cache misses with this row.
        if (row + 1 < table.RowCount() && table.CellAnsiBytes(row + 1, LogColumnId::Notes, bytes)) {
            __builtin_prefetch(bytes.data());
        }
        for (const ShownColumn& column : columns) {
            if (table.CellAnsiBytes(row, column.id, bytes)) {
                csv.AnsiField(bytes);
            } else {
                csv.Field(table.CellText(row, column.id));
            }
        }
        csv.EndRow();
    }
}

} // namespace fellstride
