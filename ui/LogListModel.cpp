/*
 * Table model over a LogTable for the log view. Refill resets the model and fills it from the
 * document and filters, and SetColumns chooses which LogColumnIds show. The sort key sets both the
 * row order and which header is marked "> <". SortByColumn steps the key from the clicked column's
 * id and reorders the rows, moving persistent indexes with their records.
 */
#include "ui/LogListModel.h"

#include "model/LogDocument.h"
#include "ui/ProgramWords.h"

#include <unordered_map>

namespace fellstride {

LogListModel::LogListModel(QObject* parent) : QAbstractTableModel(parent) {}

void LogListModel::SetColumns(std::vector<ShownColumn> columns) {
    beginResetModel();
    m_columns = std::move(columns);
    // The marked column is worked out again because the sorted column may have moved or be absent
    // (-1).
    m_markedColumn = ColumnOf(SortColumnOf(m_sortKey));
    endResetModel();
}

void LogListModel::SetSortKey(std::uint16_t sortKey) {
    m_sortKey = sortKey;
    // Setting the key only re-marks the header; the rows are reordered only by Sort.
    SetMarkedColumn(ColumnOf(SortColumnOf(sortKey)));
}

int LogListModel::ColumnOf(LogColumnId id) const {
    for (std::size_t column = 0; column < m_columns.size(); ++column) {
        if (m_columns[column].id == id) {
            return static_cast<int>(column);
        }
    }
    return -1;
}

void LogListModel::Refill(const LogDocument* log, const Filters& filters,
                          const DisplayPrefs* prefs) {
    beginResetModel();
    // The table is emptied first, so an absent or unusable log shows no rows.
    m_table = LogTable();
    if (log != nullptr && log->IsUsable()) {
        m_table.Fill(*log, filters, prefs);
    }
    endResetModel();
}

void LogListModel::SortByColumn(int column) {
    if (column < 0 || column >= columnCount()) {
        return;
    }
    SetMarkedColumn(column);
    // The column's own id, not a match of its header text: a custom field label
    // that begins like another column's title still sorts the custom field.
    m_sortKey = NextSortKey(m_sortKey, ColumnId(column));
    Sort();
}

void LogListModel::Sort() {
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The selection and current row follow their records to their new rows.
    const QModelIndexList before = persistentIndexList();
    // The record index of each persistent row, taken before the sort changes row numbers.
    std::vector<int> records;
    records.reserve(static_cast<std::size_t>(before.size()));
    for (const QModelIndex& index : before) {
        records.push_back(m_table.RecordIndexOfRow(index.row()));
    }
    m_table.Sort(m_sortKey);
    std::unordered_map<int, int> rowOfRecord;
    for (int row = 0; row < m_table.RowCount(); ++row) {
        // Maps each record index to its new row, so that each remembered record can be looked up
        // below.
        rowOfRecord.emplace(m_table.RecordIndexOfRow(row), row);
    }
    QModelIndexList after;
    after.reserve(before.size());
    for (qsizetype i = 0; i < before.size(); ++i) {
        after.append(
            index(rowOfRecord.at(records[static_cast<std::size_t>(i)]), before[i].column()));
    }
    // Example: a selected record at row 0 that sorts to row 7 has its persistent index moved to
    // row 7 in the same column.
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void LogListModel::SetMarkedColumn(int column) {
    m_markedColumn = column;
    // Every header is redrawn, since both the old and the new marked column change text.
    if (!m_columns.empty()) {
        emit headerDataChanged(Qt::Horizontal, 0, static_cast<int>(m_columns.size()) - 1);
    }
}

// A linear search; -1 when the record has no row, for instance when it is filtered out.
int LogListModel::RowOfRecord(int recordIndex) const {
    for (int row = 0; row < m_table.RowCount(); ++row) {
        if (m_table.RecordIndexOfRow(row) == recordIndex) {
            return row;
        }
    }
    return -1;
}

int LogListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_table.RowCount();
}

int LogListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant LogListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) {
        return {};
    }
    const LogColumnId column = ColumnId(index.column());
    const std::u16string text = m_table.CellText(index.row(), column);
    // Columns that hold program words are shown translated; all others show as stored.
    return ShowsProgramWords(column) ? TranslatedProgramWords(text)
                                     : QString::fromStdU16String(text);
}

QVariant LogListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 ||
        section >= static_cast<int>(m_columns.size())) {
        return {};
    }
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    const ShownColumn& shown = m_columns[static_cast<std::size_t>(section)];
    const QString title = LogColumnTitle(shown.id, shown.header);
    // The marked column's title is framed as "> title <".
    return section == m_markedColumn ? QStringLiteral("> ") + title + QStringLiteral(" <") : title;
}

} // namespace fellstride
