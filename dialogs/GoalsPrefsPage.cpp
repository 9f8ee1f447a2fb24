/*
 * Builds the Goals preferences page as a scrolling grid with one row of five controls per goal and
 * an Add Goal button below. The load binding reads the statistics distance unit into m_km and then
 * rebuilds the rows from the stored goals. The save binding reads the rows back through Goals()
 * and writes them. Loading and removing both delete every row widget and rebuild the rows through
 * AddRow and PlaceRows, so rows are renumbered and placed afresh each time. Targets convert
 * between stored km or seconds and the shown miles, km or hours, using the m_km fixed at load.
 */
#include "dialogs/GoalsPrefsPage.h"

#include "model/AppInfoBlock.h"
#include "model/ExactDistance.h"
#include "model/GoalSettings.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace fellstride {

namespace {

constexpr double kSecondsPerHour = 3600.0;
// Stored distances are in km: a value typed in miles is multiplied by this ratio of the two exact
// distances, and a stored km value is divided by it for display.
constexpr double kKmPerMile = static_cast<double>(kExactMile) / static_cast<double>(kExactKm);
// The upper bound of every target spin box, in the shown unit.
constexpr double kMostTarget = 100000.0;

// Creates a named combo box whose horizontal size policy keeps it no narrower than its items need.
QComboBox* MakeChoice(const QString& name, const QStringList& items, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->addItems(items);
    box->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    return box;
}

} // namespace

GoalsPrefsPage::GoalsPrefsPage(const AppInfoBlock& appInfo, SettingsStore& settings,
                               QWidget* parent)
    : PreferencePage(settings, parent), m_appInfo(appInfo) {
    auto* layout = new QVBoxLayout(this);
    auto* about = new QLabel(tr("Each goal shows its progress on the Summary Screen."), this);
    about->setObjectName(QStringLiteral("goalsAbout"));
    about->setWordWrap(true);
    layout->addWidget(about);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("goalsScroll"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* rows = new QWidget(m_scroll);
    rows->setObjectName(QStringLiteral("goalRows"));
    m_grid = new QGridLayout(rows);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_scroll->setWidget(rows);
    layout->addWidget(m_scroll, 1);
    m_add = new QPushButton(tr("&Add Goal"), this);
    m_add->setObjectName(QStringLiteral("addGoal"));
    connect(m_add, &QPushButton::clicked, this, &GoalsPrefsPage::AddGoal);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_add);
    buttons->addStretch();
    layout->addLayout(buttons);
    Bindings().Bind(
        [this] {
            // m_km must be set before ShowGoals, because AddRow converts each stored target with
            // it. A StatDistFmt of 1 means km and any other value means miles.
            m_km = Bindings().Settings().Read(setting::StatDistFmt) == 1;
            ShowGoals(ReadGoals(Bindings().Settings()));
        },
        [this] { WriteGoals(Bindings().Settings(), Goals()); });
}

void GoalsPrefsPage::ShowGoals(const std::vector<Goal>& goals) {
    // Deleting each control also takes it out of the grid and drops the connections AddRow made on
    // it, so no lambda is left pointing at a dead row.
    for (const Row& row : m_rows) {
        for (QWidget* control :
             {static_cast<QWidget*>(row.measure), static_cast<QWidget*>(row.period),
              static_cast<QWidget*>(row.activity), static_cast<QWidget*>(row.target),
              static_cast<QWidget*>(row.remove)}) {
            delete control;
        }
    }
    m_rows.clear();
    for (const Goal& goal : goals) {
        AddRow(goal);
    }
    PlaceRows();
}

void GoalsPrefsPage::AddGoal() {
    // Only the grid grows here: existing rows keep their widgets and typed values, unlike
    // RemoveGoal, which rebuilds them all.
    AddRow(Goal{});
    PlaceRows();
    m_rows.back().target->setFocus();
}

void GoalsPrefsPage::RemoveGoal(int row) {
    // An index outside 0..GoalRows()-1 is ignored.
    if (row < 0 || row >= GoalRows()) {
        return;
    }
    // Removal round-trips every row through Goals() and ShowGoals, so the remaining rows are
    // rebuilt and renumbered from 1. For example, removing the first of three rows makes the old
    // second row the new goalMeasure1 row.
    std::vector<Goal> goals = Goals();
    goals.erase(goals.begin() + row);
    ShowGoals(goals);
}

void GoalsPrefsPage::AddRow(const Goal& goal) {
    QWidget* owner = m_grid->parentWidget();
    // Object-name suffix is the row's 1-based position, so the third row gets goalTarget3,
    // goalPeriod3 and so on.
    const QString n = QString::number(m_rows.size() + 1);
    Row row;
    // In the order of GoalMeasure and GoalPeriod.
    row.measure =
        MakeChoice(QStringLiteral("goalMeasure") + n, {tr("Distance"), tr("Duration")}, owner);
    row.period = MakeChoice(QStringLiteral("goalPeriod") + n,
                            {tr("per week"), tr("per month"), tr("per year")}, owner);
    row.activity = MakeChoice(QStringLiteral("goalActivity") + n, {tr("All activities")}, owner);
    // Item 0 carries -1 for every activity. Each named activity carries its own index, and unnamed
    // ones get no item, so combo index and activity index differ as soon as one name is blank.
    row.activity->setItemData(0, -1);
    for (int activity = 0; activity < kActivityCount; ++activity) {
        const std::u16string name = m_appInfo.ActivityName(activity);
        if (!name.empty()) {
            row.activity->addItem(QString::fromStdU16String(name), activity);
        }
    }
    row.target = new QDoubleSpinBox(owner);
    row.target->setObjectName(QStringLiteral("goalTarget") + n);
    row.target->setRange(0.0, kMostTarget);
    row.target->setDecimals(1);
    row.remove = new QToolButton(owner);
    row.remove->setObjectName(QStringLiteral("removeGoal") + n);
    row.remove->setText(tr("Remove"));
    row.remove->setToolTip(tr("Remove this goal"));

    row.measure->setCurrentIndex(static_cast<int>(goal.measure));
    row.period->setCurrentIndex(static_cast<int>(goal.period));
    // findData gives -1 when the goal's activity has no item because its name is now empty. max
    // turns that into item 0, so such a goal shows, and is saved back, as every activity.
    row.activity->setCurrentIndex(std::max(0, row.activity->findData(goal.activity)));
    ShowUnit(row);
    const bool distance = goal.measure == GoalMeasure::Distance;
    // For example, a stored duration of 5400 s shows as 1.5 h. The box keeps one decimal, so
    // Goals() returns the shown value converted back rather than the stored one.
    row.target->setValue(distance ? goal.target / (m_km ? 1.0 : kKmPerMile)
                                  : goal.target / kSecondsPerHour);
    // Changing the measure only swaps the suffix; the typed number stays as it is.
    connect(row.measure, &QComboBox::currentIndexChanged, this, [this, measure = row.measure] {
        for (const Row& each : m_rows) {
            if (each.measure == measure) {
                ShowUnit(each);
            }
        }
    });
    // The lambdas capture the widget, not the row index, and search m_rows when fired, because
    // RemoveGoal rebuilds the rows and a captured index could then point at another row.
    connect(row.remove, &QToolButton::clicked, this, [this, remove = row.remove] {
        for (std::size_t k = 0; k < m_rows.size(); ++k) {
            if (m_rows[k].remove == remove) {
                RemoveGoal(static_cast<int>(k));
                return;
            }
        }
    });
    m_rows.push_back(row);
}

void GoalsPrefsPage::ShowUnit(const Row& row) const {
    // Reads the combo rather than a Goal, so the same code serves a new row and a later measure
    // change.
    if (row.measure->currentIndex() == static_cast<int>(GoalMeasure::Duration)) {
        row.target->setSuffix(tr(" h", "hours"));
    } else {
        row.target->setSuffix(m_km ? tr(" km") : tr(" mi"));
    }
}

void GoalsPrefsPage::PlaceRows() {
    for (int k = 0; k < GoalRows(); ++k) {
        const Row& row = m_rows[static_cast<std::size_t>(k)];
        int column = 0;
        for (QWidget* control : row.Controls()) {
            m_grid->addWidget(control, k, column++);
        }
        // Shown now rather than after the layout's queued show, so that the
        // width below counts them.
        for (QWidget* control : row.Controls()) {
            control->show();
        }
    }
    // Stretch on the row below the last one keeps the rows at the top of the scroll area. Column
    // 3, the activity box, takes any spare width.
    m_grid->setRowStretch(GoalRows(), 1);
    m_grid->setColumnStretch(3, 1);
    m_add->setEnabled(GoalRows() < kMaxGoals);
    // The rows scroll up and down only: the page is as wide as a row.
    m_scroll->setMinimumWidth(m_grid->totalMinimumSize().width() +
                              m_scroll->verticalScrollBar()->sizeHint().width());
}

std::vector<Goal> GoalsPrefsPage::Goals() const {
    std::vector<Goal> goals;
    for (const Row& row : m_rows) {
        Goal goal;
        // The casts rely on the combo items standing in enum order, as AddRow creates them.
        goal.measure = static_cast<GoalMeasure>(row.measure->currentIndex());
        goal.period = static_cast<GoalPeriod>(row.period->currentIndex());
        // Item 0's -1 means every activity.
        goal.activity = row.activity->currentData().toInt();
        const double typed = row.target->value();
        // For example, 10.0 typed in miles is stored as 10 × kKmPerMile km, and 2.5 typed in hours
        // is stored as 9000 s.
        goal.target = goal.measure == GoalMeasure::Distance ? typed * (m_km ? 1.0 : kKmPerMile)
                                                            : typed * kSecondsPerHour;
        goals.push_back(goal);
    }
    return goals;
}

} // namespace fellstride
