/*
 * Shows the log's statistics as a table of one column per configured statistic kind, with a bar
 * chart of one chosen statistic under it, or, in the Equipment frame, a table of equipment rows. A
 * change of the time-frame combo sets m_nMode and calls RefreshSummary, which swaps the column set
 * if needed and then either fills the equipment table or computes rows with ComputeSummary and
 * fills the list and the chart from them. m_rows, m_bSpeed and m_bKm are shared between
 * ComputeRows, FillList and FillChart, so they must run in that order. In the Equipment frame a
 * row's context menu asks for a retirement distance and then refreshes.
 */
#include "ui/CSummaryDlg.h"

#include "model/DisplayPrefs.h"
#include "model/Filters.h"
#include "model/LogDocument.h"
#include "model/SettingsStore.h"
#include "model/SummaryColumns.h"
#include "model/SummaryComputer.h"
#include "model/SummaryFormat.h"
#include "model/SummaryPeriods.h"
#include "model/SummaryRow.h"
#include "platform/qt/ColumnWidth.h"
#include "platform/qt/DialogBuilder.h"
#include "platform/qt/Prompts.h"
#include "platform/settings/QtText.h"
#include "res/SummaryTemplate.h"
#include "ui/ChartStatistic.h"
#include "ui/DistanceChart.h"
#include "ui/EquipmentRetirementPrompts.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTreeWidget>

#include <algorithm>
#include <iterator>

namespace fellstride {

namespace {

// Pixels: the screen's margin, and the most height the chart takes; otherwise
// the list gets twice the chart's share.
constexpr int kMargin = 2;
constexpr int kChartMaxHeight = 240;
constexpr int kListStretch = 2;
// The Equipment frame's columns, wide enough for a long date and "(past)".
constexpr int kEquipmentColumnWidths[kEquipmentColumnCount] = {110, 50, 85, 85, 90, 90, 130};

// Every statistic position in order, 0 to kStatisticPositions - 1, used when there is no settings
// store to read the kinds from.
std::vector<int> DefaultKinds() {
    std::vector<int> kinds;
    for (int kind = 0; kind < kStatisticPositions; ++kind) {
        kinds.push_back(kind);
    }
    return kinds;
}

// The statistic kind the chart selects first, and its only choice when no column is chartable.
constexpr int kDistanceKind = 2;

} // namespace

// The combo's index is set before its signal is connected, so building the screen computes
// nothing; the list stays empty until RefreshSummary or a change of time frame.
CSummaryDlg::CSummaryDlg(const LogContext& log, QWidget* parent)
    : QWidget(parent), m_log(log),
      m_anKinds(log.settings ? ReadStatisticKinds(*log.settings) : DefaultKinds()) {
    QBoxLayout* layout = BuildControls(res::SummaryTemplate(), this);
    m_pTimeFrame = FindControl<QComboBox>(this, res::kSummaryTimeFrameId);
    m_pList = FindControl<QTreeWidget>(this, res::kSummaryListId);
    m_pChart = new DistanceChart(this);
    m_pChart->setMaximumHeight(kChartMaxHeight);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    // Item 0 of the template's layout is the list; with the chart added at stretch 1 below, the
    // list gets two parts of the spare height to the chart's one.
    layout->setStretch(0, kListStretch);
    m_pList->header()->setSectionsMovable(true);
    // Sorting stays off so the list's rows keep the order of m_rows that FillChart walks.
    m_pList->setSortingEnabled(false);
    m_pList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_pList, &QTreeWidget::customContextMenuRequested, this,
            &CSummaryDlg::OnListContextMenu);
    InsertColumns();
    // BuildChartChoice reads m_nColumns and m_anKinds, so it must follow InsertColumns.
    layout->addWidget(BuildChartChoice());
    layout->addWidget(m_pChart, 1);
    m_pTimeFrame->setCurrentIndex(m_nMode);
    connect(m_pTimeFrame, &QComboBox::currentIndexChanged, this, &CSummaryDlg::OnTimeFrameChanged);
}

CSummaryDlg::~CSummaryDlg() = default;

// Column widths come from the position, not from the statistic kind shown there.
void CSummaryDlg::InsertColumns() {
    m_nColumns = InsertedStatisticColumns(m_anKinds);
    QStringList titles;
    for (int position = 0; position < m_nColumns; ++position) {
        titles.append(ToQString(StatisticTitle(m_anKinds[static_cast<std::size_t>(position)])));
    }
    m_pList->setColumnCount(m_nColumns);
    m_pList->setHeaderLabels(titles);
    for (int position = 0; position < m_nColumns; ++position) {
        m_pList->headerItem()->setTextAlignment(position, Qt::AlignLeft | Qt::AlignVCenter);
        m_pList->setColumnWidth(position,
                                ScaledColumnWidth(m_pList, StatisticColumnWidth(position)));
    }
}

// Columns for the Equipment frame; their count and widths are fixed, unlike the statistic columns.
void CSummaryDlg::InsertEquipmentColumns() {
    QStringList titles;
    for (int column = 0; column < kEquipmentColumnCount; ++column) {
        titles.append(ToQString(EquipmentColumnTitle(column)));
    }
    m_pList->setColumnCount(kEquipmentColumnCount);
    m_pList->setHeaderLabels(titles);
    for (int column = 0; column < kEquipmentColumnCount; ++column) {
        m_pList->headerItem()->setTextAlignment(column, Qt::AlignLeft | Qt::AlignVCenter);
        m_pList->setColumnWidth(column, ScaledColumnWidth(m_pList, kEquipmentColumnWidths[column]));
    }
}

void CSummaryDlg::UseColumnsOfMode() {
    const bool equipment = m_nMode == kSummaryEquipment;
    // The columns are rebuilt only when the frame moves into or out of Equipment; a change between
    // two time frames keeps them.
    if (equipment == m_bEquipmentColumns) {
        return;
    }
    m_bEquipmentColumns = equipment;
    // The old rows are dropped first, since their cells match the column set being replaced.
    m_pList->clear();
    if (equipment) {
        InsertEquipmentColumns();
    } else {
        InsertColumns();
    }
}

// "Chart:" and the numeric columns of the table, the distance first chosen.
QWidget* CSummaryDlg::BuildChartChoice() {
    m_pChartStatistic = new QComboBox(this);
    m_pChartStatistic->setObjectName(QStringLiteral("chartStatistic"));
    for (int position = 0; position < m_nColumns; ++position) {
        const int kind = m_anKinds[static_cast<std::size_t>(position)];
        // A kind repeated in several columns is offered once, found again by its data.
        if (IsChartableStatistic(kind) && m_pChartStatistic->findData(kind) < 0) {
            m_pChartStatistic->addItem(ToQString(StatisticTitle(kind)), kind);
        }
    }
    if (m_pChartStatistic->count() == 0) {
        m_pChartStatistic->addItem(ToQString(StatisticTitle(kDistanceKind)), kDistanceKind);
    }
    // findData returns -1 when distance is not among the choices; max then selects the first
    // choice.
    m_pChartStatistic->setCurrentIndex(std::max(0, m_pChartStatistic->findData(kDistanceKind)));
    connect(m_pChartStatistic, &QComboBox::currentIndexChanged, this, &CSummaryDlg::FillChart);
    m_pChartChoice = new QWidget(this);
    auto* label = new QLabel(QStringLiteral("Chart:"), m_pChartChoice);
    label->setBuddy(m_pChartStatistic);
    auto* row = new QHBoxLayout(m_pChartChoice);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(label);
    row->addWidget(m_pChartStatistic);
    row->addStretch();
    return m_pChartChoice;
}

// A kind not among the chart's choices leaves the selection unchanged.
void CSummaryDlg::SetChartStatistic(int kind) {
    const int index = m_pChartStatistic->findData(kind);
    if (index >= 0) {
        m_pChartStatistic->setCurrentIndex(index);
    }
}

// The kind stored as the current choice's data, not its index.
int CSummaryDlg::ChartStatistic() const {
    return m_pChartStatistic->currentData().toInt();
}

void CSummaryDlg::SetMode(int mode) {
    m_pTimeFrame->setCurrentIndex(mode);
}

void CSummaryDlg::OnTimeFrameChanged(int index) {
    // The combo reports -1 when it has no current item; that keeps the mode and the shown rows.
    if (index < 0) {
        return;
    }
    m_nMode = index;
    RefreshSummary();
}

void CSummaryDlg::RefreshSummary() {
    UseColumnsOfMode();
    // The chart and its choice are hidden in the Equipment frame and shown again in every other
    // frame.
    m_pChart->setVisible(m_nMode != kSummaryEquipment);
    m_pChartChoice->setVisible(m_nMode != kSummaryEquipment);
    if (m_nMode == kSummaryEquipment) {
        ShowEquipment();
        return;
    }
    ReportUnhandledKinds();
    ComputeRows();
    FillList();
    FillChart();
}

// Once for the screen: the settings it was built from do not change, and one
// bad setting is one message, not one per row and refresh.
void CSummaryDlg::ReportUnhandledKinds() {
    if (m_bReportedKinds) {
        return;
    }
    // Set before any message is shown, so a refresh that runs while a message is open does not
    // report again.
    m_bReportedKinds = true;
    // One message for each unhandled position; which position it is does not change the text.
    for ([[maybe_unused]] int position : UnhandledStatisticPositions(m_anKinds)) {
        AppPrompts().Message(this, ToQString(kUnhandledStatisticText),
                             ToQString(kUnhandledStatisticCaption), Prompts::Icon::None,
                             Prompts::Buttons::Ok);
    }
}

void CSummaryDlg::ComputeRows() {
    m_rows.clear();
    m_equipment.clear();
    m_bSpeed = false;
    // Units follow the preferences even with no log loaded, so an empty chart still gets its unit;
    // a loaded log takes them from the summary instead.
    m_bKm = m_log.prefs != nullptr && m_log.prefs->SummaryInKm();
    if (m_log.document == nullptr || !m_log.document->IsLoaded()) {
        return;
    }
    SummaryInput input;
    input.appInfo = m_log.appInfo;
    input.prefs = m_log.prefs ? *m_log.prefs : DisplayPrefs{};
    input.filters = m_log.filters ? *m_log.filters : Filters{};
    input.weekStarts =
        m_log.settings ? m_log.settings->ReadSettingNumber(SettingId::WeekStarts) : 0;
    // The clock used when the context has none; it lives only for this call.
    const SystemClock systemClock;
    Summary summary =
        ComputeSummary(*m_log.document, input, m_nMode, m_log.clock ? *m_log.clock : systemClock);
    m_rows = std::move(summary.rows);
    m_bSpeed = summary.showsSpeed;
    m_bKm = summary.inKm;
}

void CSummaryDlg::FillList() {
    m_pList->clear();
    for (const SummaryRow& row : m_rows) {
        auto* item = new QTreeWidgetItem;
        for (int position = 0; position < m_nColumns; ++position) {
            const auto text = FormatStatistic(row, m_anKinds[static_cast<std::size_t>(position)],
                                              m_bSpeed, m_bKm);
            // A statistic that has no text for this row leaves its cell empty.
            if (text) {
                item->setText(position, QString::fromStdU16String(*text));
            }
        }
        m_pList->addTopLevelItem(item);
    }
}

// Bars named like the table's rows, oldest first; none when no entry counts.
// The overview's periods, from a week to the whole log, each get their own scale.
void CSummaryDlg::FillChart() {
    const int kind = ChartStatistic();
    std::vector<DistanceChart::Bar> bars;
    // With no row holding an entry, the chart gets an empty list of bars rather than a row of zero
    // bars.
    const bool anyEntry = std::any_of(m_rows.begin(), m_rows.end(),
                                      [](const SummaryRow& row) { return row.entryCount > 0; });
    if (anyEntry) {
        bars.reserve(m_rows.size());
        // Walks m_rows from its end; for three rows i takes 2, 1, 0, and an empty vector ends at
        // once without wrapping the unsigned index.
        for (std::size_t i = m_rows.size(); i-- > 0;) {
            const SummaryRow& row = m_rows[i];
            bars.push_back({QString::fromStdU16String(row.label), ChartValue(row, kind, m_bSpeed),
                            QString::fromStdU16String(
                                FormatStatistic(row, kind, m_bSpeed, m_bKm).value_or(u""))});
        }
    }
    m_pChart->SetBars(std::move(bars), ChartTitle(kind, m_bSpeed, m_bKm),
                      m_nMode == kSummaryOverview);
}

// Unlike ComputeRows, this needs the settings store as well as the document; without either the
// table stays empty.
void CSummaryDlg::ShowEquipment() {
    m_rows.clear();
    m_equipment.clear();
    m_pList->clear();
    if (m_log.document == nullptr || m_log.settings == nullptr) {
        return;
    }
    SummaryInput input;
    input.appInfo = m_log.appInfo;
    input.prefs = m_log.prefs ? *m_log.prefs : DisplayPrefs{};
    input.filters = m_log.filters ? *m_log.filters : Filters{};
    EquipmentSummary summary = ComputeEquipmentSummary(*m_log.document, input, *m_log.settings);
    m_equipment = std::move(summary.rows);
    m_bKm = summary.inKm;
    for (const EquipmentRow& row : m_equipment) {
        auto* item = new QTreeWidgetItem;
        for (int column = 0; column < kEquipmentColumnCount; ++column) {
            item->setText(column, ToQString(FormatEquipmentCell(row, column, m_bKm)));
        }
        // A retired item's whole row is bold, using column 0's font for every column.
        if (row.retired) {
            QFont font = item->font(0);
            font.setBold(true);
            for (int column = 0; column < kEquipmentColumnCount; ++column) {
                item->setFont(column, font);
            }
        }
        m_pList->addTopLevelItem(item);
    }
}

// Row is the index into m_equipment; out of range, another frame, no settings or a declined prompt
// all return false without refreshing.
bool CSummaryDlg::SetRetirementDistance(int row) {
    if (m_nMode != kSummaryEquipment || m_log.settings == nullptr || row < 0 ||
        row >= static_cast<int>(m_equipment.size())) {
        return false;
    }
    if (!AskRetirementDistance(this, *m_log.settings, m_equipment[static_cast<std::size_t>(row)],
                               m_bKm)) {
        return false;
    }
    // The refresh rebuilds m_equipment, so row indexes taken before it may no longer match.
    RefreshSummary();
    return true;
}

void CSummaryDlg::OnListContextMenu(const QPoint& point) {
    QTreeWidgetItem* item = m_pList->itemAt(point);
    if (m_nMode != kSummaryEquipment || item == nullptr) {
        return;
    }
    // The row is taken once, when the menu opens; SetRetirementDistance checks the mode and bounds
    // again when the action fires.
    const int row = m_pList->indexOfTopLevelItem(item);
    QMenu menu(this);
    QAction* action = menu.addAction(ToQString(res::kSetRetirementDistanceText));
    action->setObjectName(QString::number(res::kCmdSetRetirementDistance));
    connect(action, &QAction::triggered, this, [this, row] { SetRetirementDistance(row); });
    // exec blocks until the menu closes, so the menu and its action can live on the stack.
    menu.exec(m_pList->viewport()->mapToGlobal(point));
}

} // namespace fellstride
