/*
 * Builds the Summary Screen from a control template: the goal bars, a time-frame combo, and a
 * table that shares a vertical splitter with a bar chart of one chosen column. A change of time
 * frame sets m_mode and calls RefreshSummary. RefreshSummary swaps the table's columns when the
 * view enters or leaves the Equipment frame, then either fills equipment rows or computes the
 * period rows once. Those period rows are then fed to both FillList and FillChart. When a settings
 * store is given, the splitter's proportions and the charted statistic are read from it and
 * written back on each change.
 */
#include "ui/SummaryView.h"

#include "model/DisplayPrefs.h"
#include "model/Filters.h"
#include "model/LiveEntries.h"
#include "model/LogDocument.h"
#include "model/LogItemFile.h"
#include "model/SettingsStore.h"
#include "model/SummaryColumns.h"
#include "model/SummaryComputer.h"
#include "model/SummaryFormat.h"
#include "model/SummaryPeriods.h"
#include "model/SummaryRow.h"
#include "platform/core/FileError.h"
#include "platform/core/ProgramIdentity.h"
#include "platform/core/Utf8.h"
#include "platform/qt/ColumnWidth.h"
#include "platform/qt/DialogBuilder.h"
#include "platform/qt/Prompts.h"
#include "platform/settings/QtText.h"
#include "res/SummaryTemplate.h"
#include "ui/ChartStatistic.h"
#include "ui/CommandActions.h"
#include "ui/DistanceChart.h"
#include "ui/EquipmentRetirementPrompts.h"
#include "ui/GoalBars.h"
#include "ui/ProgramWords.h"
#include "ui/ScreenInput.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QTreeWidget>

#include <algorithm>
#include <iterator>

namespace fellstride {

namespace {

// Pixels: the screen's margin; the list gets twice the chart's share at first.
constexpr int kMargin = 2;
constexpr int kListStretch = 2;
// Any length: the splitter parts its height in proportion.
constexpr int kSplitterUnit = 1000;
// The key under which this screen's splitter state is stored within setting::SplitterState.
constexpr std::u16string_view kSplitterName = u"Summary";
// The Equipment frame's columns, wide enough for a long date and "(past)".
constexpr int kEquipmentColumnWidths[kEquipmentColumnCount] = {110, 50, 85, 85, 90, 90, 130};

// The statistic columns used when no settings store is given: every position from 0 up to
// kStatisticPositions, in order.
std::vector<int> DefaultKinds() {
    std::vector<int> kinds;
    for (int kind = 0; kind < kStatisticPositions; ++kind) {
        kinds.push_back(kind);
    }
    return kinds;
}

// The columns keep their width unless a cell needs more: a unit or a word can be
// longer in the program's language than in English.
void WidenColumnsToCells(QTreeWidget* list) {
    for (int column = 0; column < list->columnCount(); ++column) {
        // The old width is kept and compared with the width the contents need, so a column only
        // grows. For example, 90 px before with 70 px needed stays 90; 90 px before with 120 px
        // needed becomes 120.
        const int width = list->columnWidth(column);
        list->resizeColumnToContents(column);
        list->setColumnWidth(column, std::max(width, list->columnWidth(column)));
    }
}

} // namespace

// m_kinds is set in the initializer because InsertColumns and BuildChartChoice read it in the
// body. Columns are inserted before PutChartBesideList, so the chart choice sees m_columns. The
// time-frame connection is made after the initial index is set, so that setting the index cannot
// start a refresh before the view is complete.
SummaryView::SummaryView(const LogContext& log, QWidget* parent)
    : QWidget(parent), m_log(log),
      m_kinds(log.settings ? ReadStatisticKinds(*log.settings) : DefaultKinds()) {
    QBoxLayout* layout = BuildControls(res::SummaryTemplate(), this);
    m_timeFrame = FindControl<QComboBox>(this, res::kSummaryTimeFrameId);
    m_timeFrame->setAccessibleName(tr("Time frame"));
    m_list = FindControl<QTreeWidget>(this, res::kSummaryListId);
    m_list->setAccessibleName(tr("Summary"));
    m_chart = new DistanceChart(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    // Headers may be dragged to reorder columns. Sorting stays off so the rows keep the order in
    // which the summary computes them.
    m_list->header()->setSectionsMovable(true);
    m_list->setSortingEnabled(false);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_list, &QTreeWidget::customContextMenuRequested, this,
            &SummaryView::OnListContextMenu);
    m_commands = new CommandActions(CommandTarget{.summary = this}, this);
    // This menu is shown by OnListContextMenu, and only over equipment rows.
    m_equipmentMenu = m_commands->MakeMenu(CommandMenu::Equipment, QString(), this);
    InsertColumns();
    PutChartBesideList(*layout);
    m_goals = new GoalBars(log, this);
    // Index 0 places the goal bars at the start of the layout, ahead of the controls from the
    // template.
    layout->insertWidget(0, m_goals);
    m_timeFrame->setCurrentIndex(m_mode);
    connect(m_timeFrame, &QComboBox::currentIndexChanged, this, &SummaryView::OnTimeFrameChanged);
}

SummaryView::~SummaryView() = default;

// The table and the chart share the screen as the user last parted them; at
// first the table gets twice the chart's share.
void SummaryView::PutChartBesideList(QBoxLayout& layout) {
    m_splitter = new QSplitter(Qt::Vertical, this);
    m_splitter->setObjectName(QStringLiteral("summarySplitter"));
    m_splitter->setChildrenCollapsible(false);
    // replaceWidget hands back the layout item that held the list, and the caller owns it, so it
    // is deleted here. The list is then reparented into the splitter.
    delete layout.replaceWidget(m_list, m_splitter);
    m_splitter->addWidget(m_list);
    auto* chartPane = new QWidget(m_splitter);
    chartPane->setObjectName(QStringLiteral("chartPane"));
    auto* chartLayout = new QVBoxLayout(chartPane);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    chartLayout->addWidget(BuildChartChoice());
    chartLayout->addWidget(m_chart, 1);
    m_splitter->addWidget(chartPane);
    m_splitter->setStretchFactor(0, kListStretch);
    m_splitter->setStretchFactor(1, 1);
    // The initial sizes are 2000 and 1000. Only their ratio counts, which gives the list two
    // thirds of the height.
    m_splitter->setSizes({kListStretch * kSplitterUnit, kSplitterUnit});
    // A few lines of bars at least: the chart never shrinks to nothing.
    m_chart->setMinimumHeight(fontMetrics().height() * 4);
    if (m_log.settings != nullptr) {
        // Restores the user's last split. When the stored bytes are empty or are not a splitter
        // state, restoreState fails and the sizes set above stay.
        const StoredBytes stored = m_log.settings->Read(setting::SplitterState, kSplitterName);
        m_splitter->restoreState(QByteArray(reinterpret_cast<const char*>(stored.data()),
                                            static_cast<qsizetype>(stored.size())));
        // Each drag of the handle writes the new state at once, so the split is already stored
        // whenever the screen goes away.
        connect(m_splitter, &QSplitter::splitterMoved, this, [this] {
            const QByteArray state = m_splitter->saveState();
            m_log.settings->Write(setting::SplitterState, kSplitterName,
                                  StoredBytes(state.begin(), state.end()));
        });
    }
    // Gives the splitter all the spare height of the outer layout. indexOf returns -1 if the
    // splitter is not in this layout, and then nothing is stretched.
    const int at = layout.indexOf(m_splitter);
    if (at >= 0) {
        layout.setStretch(at, 1);
    }
}

void SummaryView::InsertColumns() {
    // InsertedStatisticColumns decides how many of m_kinds become columns. Titles and widths then
    // follow position by position, and each width passes through ScaledColumnWidth.
    m_columns = InsertedStatisticColumns(m_kinds);
    QStringList titles;
    for (int position = 0; position < m_columns; ++position) {
        titles.append(StatisticName(m_kinds[static_cast<std::size_t>(position)]));
    }
    m_list->setColumnCount(m_columns);
    m_list->setHeaderLabels(titles);
    for (int position = 0; position < m_columns; ++position) {
        m_list->headerItem()->setTextAlignment(position, Qt::AlignLeft | Qt::AlignVCenter);
        m_list->setColumnWidth(position, ScaledColumnWidth(m_list, StatisticColumnWidth(position)));
    }
}

void SummaryView::InsertEquipmentColumns() {
    QStringList titles;
    for (int column = 0; column < kEquipmentColumnCount; ++column) {
        // The equipment titles are translated in the "Statistic" context, the same context as the
        // statistic names.
        titles.append(ToTranslatedQString("Statistic", EquipmentColumnTitle(column)));
    }
    m_list->setColumnCount(kEquipmentColumnCount);
    m_list->setHeaderLabels(titles);
    for (int column = 0; column < kEquipmentColumnCount; ++column) {
        m_list->headerItem()->setTextAlignment(column, Qt::AlignLeft | Qt::AlignVCenter);
        m_list->setColumnWidth(column, ScaledColumnWidth(m_list, kEquipmentColumnWidths[column]));
    }
}

void SummaryView::UseColumnsOfMode() {
    const bool equipment = m_mode == kSummaryEquipment;
    // Columns are rebuilt only when the view crosses between the equipment frame and a period
    // frame. Switching from weekly to monthly keeps the columns, including any widths the user
    // dragged.
    if (equipment == m_equipmentColumns) {
        return;
    }
    m_equipmentColumns = equipment;
    // Rows are dropped before the columns change, because their cells follow the old column
    // layout.
    m_list->clear();
    if (equipment) {
        InsertEquipmentColumns();
    } else {
        InsertColumns();
    }
}

// "Chart:" and the numeric columns of the table, the distance first chosen.
QWidget* SummaryView::BuildChartChoice() {
    m_chartStatistic = new QComboBox(this);
    m_chartStatistic->setObjectName(QStringLiteral("chartStatistic"));
    for (int position = 0; position < m_columns; ++position) {
        const int kind = m_kinds[static_cast<std::size_t>(position)];
        // Each chartable kind is listed once, even if several columns show it, with the kind
        // stored as item data.
        if (IsChartableStatistic(kind) && m_chartStatistic->findData(kind) < 0) {
            m_chartStatistic->addItem(StatisticName(kind), kind);
        }
    }
    const int distance = kStatDistance;
    // If no column is chartable, distance alone is offered, so the chart always has a statistic to
    // show.
    if (m_chartStatistic->count() == 0) {
        m_chartStatistic->addItem(StatisticName(distance), distance);
    }
    // The statistic chosen last time, while the table still shows it.
    const int remembered =
        m_log.settings ? m_log.settings->Read(setting::ChartStatistic) : distance;
    int shown = m_chartStatistic->findData(remembered);
    if (shown < 0) {
        // A remembered kind that is no longer offered falls back to distance. If distance is not
        // offered either, findData gives -1 and max turns that into the first item.
        shown = std::max(0, m_chartStatistic->findData(distance));
    }
    m_chartStatistic->setCurrentIndex(shown);
    // The connection is made after the initial index is set, so building the choice neither writes
    // the setting nor draws a chart before any rows exist.
    connect(m_chartStatistic, &QComboBox::currentIndexChanged, this, [this] {
        if (m_log.settings != nullptr) {
            m_log.settings->Write(setting::ChartStatistic, ChartStatistic());
        }
        FillChart();
    });
    m_chartChoice = new QWidget(this);
    // The ampersand makes Alt+H move the focus to the buddy combo.
    auto* label = new QLabel(tr("C&hart:"), m_chartChoice);
    label->setBuddy(m_chartStatistic);
    auto* row = new QHBoxLayout(m_chartChoice);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(label);
    row->addWidget(m_chartStatistic);
    row->addStretch();
    return m_chartChoice;
}

void SummaryView::SetChartStatistic(int kind) {
    const int index = m_chartStatistic->findData(kind);
    // An unknown kind is ignored. An accepted kind goes through the same signal as a user's
    // choice, so it is saved and redrawn.
    if (index >= 0) {
        m_chartStatistic->setCurrentIndex(index);
    }
}

int SummaryView::ChartStatistic() const {
    // The item data holds the kind, so the result does not depend on the translated display text.
    return m_chartStatistic->currentData().toInt();
}

void SummaryView::SetMode(SummaryMode mode) {
    // The combo's index equals the mode's value. The refresh happens through OnTimeFrameChanged,
    // and only if the index actually changes.
    m_timeFrame->setCurrentIndex(mode);
}

void SummaryView::OnTimeFrameChanged(int index) {
    // The combo reports -1 when it has no current item, and that index names no mode.
    if (index < 0) {
        return;
    }
    m_mode = static_cast<SummaryMode>(index);
    RefreshSummary();
}

void SummaryView::RefreshSummary() {
    // The goal bars refresh in every frame, the Equipment frame included.
    m_goals->Refresh();
    UseColumnsOfMode();
    m_chart->setVisible(m_mode != kSummaryEquipment);
    m_chartChoice->setVisible(m_mode != kSummaryEquipment);
    if (m_mode == kSummaryEquipment) {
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
void SummaryView::ReportUnhandledKinds() {
    if (m_reportedKinds) {
        return;
    }
    m_reportedKinds = true;
    // Each unhandled position shows the same message once; the position itself is not used.
    for ([[maybe_unused]] int position : UnhandledStatisticPositions(m_kinds)) {
        AppPrompts().Message(this, ToTranslatedQString("Statistic", kUnhandledStatisticText),
                             ToTranslatedQString("Statistic", kUnhandledStatisticCaption),
                             Prompts::Icon::None, Prompts::Buttons::Ok);
    }
}

void SummaryView::ComputeRows() {
    m_rows.clear();
    m_equipment.clear();
    m_speed = false;
    // The unit is set before the empty check, so the title of an empty chart still uses the
    // preferred unit.
    m_km = m_log.prefs != nullptr && m_log.prefs->SummaryInKm();
    if (!HasEntriesToCount(m_log)) {
        // With nothing to count, the rows stay empty, which FillChart turns into the empty-chart
        // message.
        return;
    }
    // When the context has no filters, a default-constructed Filters is used.
    Summary summary = ComputeWith(m_log.filters ? *m_log.filters : Filters{});
    m_rows = std::move(summary.rows);
    m_speed = summary.showsSpeed;
    m_km = summary.inKm;
}

Summary SummaryView::ComputeWith(const Filters& filters) const {
    SummaryInput input = ScreenInput(m_log);
    input.filters = filters;
    // A local SystemClock stands in when the context supplies no clock; it lives until
    // ComputeSummary returns.
    const SystemClock systemClock;
    return ComputeSummary(*m_log.document, input, m_mode, m_log.clock ? *m_log.clock : systemClock);
}

// Why no bar is drawn: an empty log, filters that hide every entry of these
// periods, or periods that hold none.
QString SummaryView::EmptyChartText() const {
    const bool loaded = m_log.document != nullptr && m_log.document->IsLoaded();
    // An unloaded or missing document counts as a log with no entries.
    if (!loaded || LiveEntries(*m_log.document).begin() == LiveEntries(*m_log.document).end()) {
        return tr("The log has no entries yet.");
    }
    if (m_log.filters != nullptr && !m_log.filters->ShowsAll()) {
        // Recomputes the same periods without filters. If any period then holds entries, the
        // filters are the cause. This second computation runs only when the chart is empty and
        // filters are active.
        const std::vector<SummaryRow> all = ComputeWith(Filters{}).rows;
        if (std::any_of(all.begin(), all.end(),
                        [](const SummaryRow& row) { return row.entryCount > 0; })) {
            return tr("The filters hide every entry of these periods.");
        }
    }
    switch (m_mode) {
    case kSummaryWeekly:
        return tr("No entries in these weeks.");
    case kSummaryMonthly:
        return tr("No entries in these months.");
    default:
        return tr("No entries in these periods.");
    }
}

void SummaryView::FillList() {
    m_list->clear();
    for (const SummaryRow& row : m_rows) {
        auto* item = new QTreeWidgetItem;
        for (int position = 0; position < m_columns; ++position) {
            const int kind = m_kinds[static_cast<std::size_t>(position)];
            // A kind for which FormatStatistic gives no text leaves its cell blank.
            if (const auto text = FormatStatistic(row, kind, m_speed, m_km)) {
                // The period column shows PeriodName, not the formatted text; all other cells pass
                // through TranslatedProgramWords.
                item->setText(position, kind == kStatTimePeriod ? PeriodName(row)
                                                                : TranslatedProgramWords(*text));
            }
        }
        m_list->addTopLevelItem(item);
    }
    WidenColumnsToCells(m_list);
}

// Bars named like the table's rows, oldest first; none when no entry counts.
// The overview's periods, from a week to the whole log, each get their own scale.
void SummaryView::FillChart() {
    const int kind = ChartStatistic();
    std::vector<DistanceChart::Bar> bars;
    // If no period holds an entry, no bars are built at all, even though rows exist.
    const bool anyEntry = std::any_of(m_rows.begin(), m_rows.end(),
                                      [](const SummaryRow& row) { return row.entryCount > 0; });
    if (anyEntry) {
        bars.reserve(m_rows.size());
        // The condition tests i before decrementing it, so the unsigned index runs from size-1
        // down to 0 without wrapping below zero. The bars therefore come out in the reverse of
        // m_rows' order.
        for (std::size_t i = m_rows.size(); i-- > 0;) {
            const SummaryRow& row = m_rows[i];
            bars.push_back(
                {PeriodName(row), ChartValue(row, kind, m_speed),
                 TranslatedProgramWords(FormatStatistic(row, kind, m_speed, m_km).value_or(u""))});
        }
    }
    // The message is passed only when there are no bars; otherwise an empty string is passed.
    m_chart->SetBars(std::move(bars), ChartTitle(kind, m_speed, m_km), m_mode == kSummaryOverview,
                     anyEntry ? QString() : EmptyChartText());
}

void SummaryView::ShowEquipment() {
    // Period rows are cleared so that Rows() is empty while equipment is shown.
    m_rows.clear();
    m_equipment.clear();
    m_list->clear();
    // Without a document or an item store, the list stays empty.
    if (m_log.document == nullptr || m_log.items == nullptr) {
        return;
    }
    const SettingsStore items(*m_log.items);
    EquipmentSummary summary = ComputeEquipmentSummary(*m_log.document, ScreenInput(m_log), items);
    m_equipment = std::move(summary.rows);
    m_km = summary.inKm;
    for (const EquipmentRow& row : m_equipment) {
        auto* item = new QTreeWidgetItem;
        for (int column = 0; column < kEquipmentColumnCount; ++column) {
            // The first column is the item's name, the user's own text.
            const std::u16string text = FormatEquipmentCell(row, column, m_km);
            item->setText(column, column == 0 ? ToQString(text) : TranslatedProgramWords(text));
        }
        if (row.retired) {
            // A retired item is bold in every column, using column 0's font as the base.
            QFont font = item->font(0);
            font.setBold(true);
            for (int column = 0; column < kEquipmentColumnCount; ++column) {
                item->setFont(column, font);
            }
        }
        m_list->addTopLevelItem(item);
    }
    WidenColumnsToCells(m_list);
}

bool SummaryView::SetRetirementDistance(int row) {
    // Rejects calls outside the Equipment frame and rows outside m_equipment, such as the -1 that
    // ContextRow holds before any menu has been opened.
    if (m_mode != kSummaryEquipment || m_log.items == nullptr || row < 0 ||
        row >= static_cast<int>(m_equipment.size())) {
        return false;
    }
    SettingsStore items(*m_log.items);
    if (!AskRetirementDistance(this, items, m_equipment[static_cast<std::size_t>(row)], m_km)) {
        return false;
    }
    // A confirmed dialog can still leave a failed write in LastError. The warning names the
    // equipment file beside the log, and the method still refreshes and returns true.
    if (m_log.items->LastError().Failed()) {
        const std::string path = LogItemFile::PathBeside(ToUtf8(m_log.document->FilePath()));
        AppPrompts().Message(
            this,
            tr("The retirement distance could not be saved.\n%1")
                .arg(ToQString(DescribeFileErrorText(m_log.items->LastError(), path,
                                                     FS_TR("FileError", "equipment file")))),
            ToQString(kDisplayName), Prompts::Icon::Warning, Prompts::Buttons::Ok);
    }
    RefreshSummary();
    return true;
}

void SummaryView::OnListContextMenu(const QPoint& point) {
    QTreeWidgetItem* item = m_list->itemAt(point);
    if (m_mode != kSummaryEquipment || item == nullptr) {
        return;
    }
    // The row is stored before exec, so commands triggered from the menu can read it through
    // ContextRow.
    m_contextRow = m_list->indexOfTopLevelItem(item);
    m_equipmentMenu->exec(m_list->viewport()->mapToGlobal(point));
}

} // namespace fellstride
