#pragma once

// The Log Screen's rows as a Qt table model over LogTable: records are decoded
// once per refill, and only the cells the view asks for (those on screen) are
// formatted.

#include "model/ColumnLayout.h"
#include "model/LogTable.h"
#include "model/SortKey.h"

#include <QAbstractTableModel>

#include <vector>

namespace fellstride {

class LogListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit LogListModel(QObject* parent = nullptr);

    // New columns; the sorted column's header carries the marker when shown.
    void SetColumns(std::vector<ShownColumn> columns);
    // Every record of the log that passes the filters, in store order; no rows
    // without a usable log.
    void Refill(const LogDocument* log, const Filters& filters, const DisplayPrefs* prefs);
    // Sorts the rows by the sort key.
    void Sort();
    // A tap on a column's header: the key of that column (the direction flips
    // when it is already the key's), the marker on it, and the rows sorted.
    void SortByColumn(int column);
    // Bits 0-14 the column id, bit 15 descending; Date ascending until set.
    std::uint16_t SortKey() const { return m_sortKey; }
    // A key to sort by from now on, its column marked; Sort() applies it.
    void SetSortKey(std::uint16_t sortKey);
    // The position of the shown column with that id, or -1.
    int ColumnOf(LogColumnId id) const;
    // Puts the "> Title <" marker on one column (-1: none).
    void SetMarkedColumn(int column);

    LogColumnId ColumnId(int column) const {
        return m_columns[static_cast<std::size_t>(column)].id;
    }
    int RecordIndexOfRow(int row) const { return m_table.RecordIndexOfRow(row); }
    // The rows in their shown order, and the shown columns.
    const LogTable& Table() const { return m_table; }
    const std::vector<ShownColumn>& Columns() const { return m_columns; }
    // The row showing a record, or -1.
    int RowOfRecord(int recordIndex) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    LogTable m_table;
    std::vector<ShownColumn> m_columns;
    int m_markedColumn = -1;
    std::uint16_t m_sortKey = kInitialSortKey;
};

} // namespace fellstride
