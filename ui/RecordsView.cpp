/*
 * Builds the Records screen: an activity combo box above a column of titled sections, personal
 * records first and track bests second. Refresh recomputes m_records from the log context and the
 * chosen activity, then refills both lists. A change of activity runs it again. FillList mirrors
 * m_records row for row, so OpenRecord can map a list row straight back to its record.
 */
#include "ui/RecordsView.h"

#include "model/Filters.h"
#include "model/LogDocument.h"
#include "platform/qt/ColumnWidth.h"
#include "platform/settings/QtText.h"
#include "ui/ActivityChoice.h"
#include "ui/ScreenInput.h"
#include "ui/TrackBestsList.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace fellstride {

namespace {

// Handheld pixels, scaled as the other lists' columns are.
constexpr int kColumnWidths[] = {130, 80, 80, 50};

QTreeWidget* MakeRecordList(QWidget* parent) {
    auto* list = new QTreeWidget(parent);
    list->setObjectName(QStringLiteral("recordsList"));
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setHeaderLabels({RecordsView::tr("Record"), RecordsView::tr("Value"),
                           RecordsView::tr("Date"), RecordsView::tr("Entry")});
    // The loop indexes kColumnWidths by column count, so the array must keep one width per header
    // label.
    for (int column = 0; column < list->columnCount(); ++column) {
        list->setColumnWidth(column, ScaledColumnWidth(list, kColumnWidths[column]));
    }
    list->header()->setStretchLastSection(true);
    return list;
}

} // namespace

RecordsView::RecordsView(const LogContext& log, QWidget* parent) : QWidget(parent), m_log(log) {
    setObjectName(QStringLiteral("recordsView"));
    auto* layout = new QVBoxLayout(this);
    auto* choice = new QHBoxLayout;
    auto* label = new QLabel(tr("&Activity:"), this);
    label->setObjectName(QStringLiteral("activityLabel"));
    m_activity = MakeActivityChoice(this);
    label->setBuddy(m_activity);
    choice->addWidget(label);
    choice->addWidget(m_activity);
    choice->addStretch();
    layout->addLayout(choice);
    m_sections = new QVBoxLayout;
    layout->addLayout(m_sections, 1);
    m_list = MakeRecordList(this);
    AddSection(tr("Personal records"), m_list);
    m_trackBests = new TrackBestsList(this);
    AddSection(tr("Best efforts from tracks"), m_trackBests);
    connect(m_trackBests, &TrackBestsList::entryRequested, this, &RecordsView::entryRequested);
    connect(m_activity, &QComboBox::currentIndexChanged, this, &RecordsView::Refresh);
    connect(m_list, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { OpenRecord(m_list->indexOfTopLevelItem(item)); });
}

void RecordsView::AddSection(const QString& title, QWidget* content) {
    auto* heading = new QLabel(title, this);
    // The heading is named after its content plus Title; recordsList, for example, gives
    // recordsListTitle.
    heading->setObjectName(content->objectName() + QStringLiteral("Title"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    heading->setBuddy(content);
    m_sections->addWidget(heading);
    // Each list gets stretch factor 1, so the lists share the spare height equally while the
    // headings keep their natural size.
    m_sections->addWidget(content, 1);
}

void RecordsView::Refresh() {
    FillActivityChoice(m_activity, m_log.appInfo);
    // Cleared first, so an unloaded log shows an empty list rather than the previous records.
    m_records.clear();
    if (HasEntriesToCount(m_log)) {
        m_records = ComputeRecords(*m_log.document, ScreenInput(m_log), ChosenActivity(m_activity));
        m_trackBests->Fill(*m_log.document);
    } else {
        m_trackBests->clear();
    }
    FillList();
}

void RecordsView::FillList() {
    m_list->clear();
    for (const PersonalRecord& record : m_records) {
        auto* item = new QTreeWidgetItem(m_list);
        item->setText(0, ToTranslatedQString("PersonalRecords", RecordName(record.kind)));
        item->setText(1, QString::fromStdU16String(record.valueText));
        item->setText(2, QString::fromStdU16String(record.dateText));
        if (record.recordIndex >= 0) {
            // Shown one-based, so recordIndex 0 appears as entry 1. A record with a negative index
            // leaves this column blank.
            item->setText(3, QString::number(record.recordIndex + 1));
        }
        item->setToolTip(0, record.recordIndex >= 0 ? tr("Double-click to open the entry")
                                                    : tr("Double-click to list its entries"));
    }
}

void RecordsView::OpenRecord(int row) {
    // Rows outside m_records are ignored.
    if (row < 0 || row >= static_cast<int>(m_records.size())) {
        return;
    }
    const PersonalRecord& record = m_records[static_cast<std::size_t>(row)];
    if (record.recordIndex >= 0) {
        emit entryRequested(record.recordIndex);
    } else {
        // A negative recordIndex marks a record over a period, and first and last bound the range
        // to narrow to.
        emit periodRequested(DateRange{record.first, record.last});
    }
}

} // namespace fellstride
