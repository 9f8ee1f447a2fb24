/*
 * Shows one row per goal, each with a name label, a progress bar and a status label, in a grid
 * that is rebuilt on every Refresh. Refresh discards the previous widgets, then works out progress
 * from the document, the stored goals, the week-start setting and the screen's today. It adds the
 * rows and hides the widget when no progress results.
 */
#include "ui/GoalBars.h"

#include "model/AppInfoBlock.h"
#include "model/DisplayPrefs.h"
#include "model/GoalSettings.h"
#include "model/LogDocument.h"
#include "model/SettingsStore.h"
#include "platform/settings/QtText.h"
#include "ui/ScreenInput.h"

#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>

#include <algorithm>
#include <cmath>

namespace fellstride {

namespace {

// Bar resolution: the done/target share maps onto 0..1000, so the bar moves in tenths of a
// percent.
constexpr int kBarSteps = 1000;

} // namespace

GoalBars::GoalBars(const LogContext& log, QWidget* parent) : QWidget(parent), m_log(log) {
    setObjectName(QStringLiteral("goalBars"));
    m_grid = new QGridLayout(this);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setColumnStretch(1, 1);
    // Hidden until a Refresh finds progress to show.
    hide();
}

void GoalBars::Refresh() {
    // takeAt(0) repeated until empty removes every item; each row's widget is deleted as well, or
    // the old labels and bars would stay as children.
    while (QLayoutItem* item = m_grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_progress.clear();
    // Without settings or entries to count, the progress stays empty and the widget hides below.
    if (m_log.settings != nullptr && HasEntriesToCount(m_log)) {
        m_progress =
            ComputeGoalProgress(*m_log.document, ReadGoals(*m_log.settings),
                                m_log.settings->Read(setting::WeekStarts), ScreenToday(m_log));
    }
    const bool km = m_log.prefs != nullptr && m_log.prefs->SummaryInKm();
    for (int row = 0; row < static_cast<int>(m_progress.size()); ++row) {
        AddRow(row, m_progress[static_cast<std::size_t>(row)], km);
    }
    setVisible(!m_progress.empty());
}

QString GoalBars::GoalName(const Goal& goal) const {
    // A negative activity, a missing app info block or an empty name all read as "All activities".
    const std::u16string activity = goal.activity >= 0 && m_log.appInfo != nullptr
                                        ? m_log.appInfo->ActivityName(goal.activity)
                                        : std::u16string();
    const QString who =
        activity.empty() ? tr("All activities") : QString::fromStdU16String(activity);
    const bool distance = goal.measure == GoalMeasure::Distance;
    switch (goal.period) {
    case GoalPeriod::Week:
        return distance ? tr("%1, distance this week").arg(who)
                        : tr("%1, duration this week").arg(who);
    case GoalPeriod::Month:
        return distance ? tr("%1, distance this month").arg(who)
                        : tr("%1, duration this month").arg(who);
    case GoalPeriod::Year:
        break;
    }
    return distance ? tr("%1, distance this year").arg(who) : tr("%1, duration this year").arg(who);
}

void GoalBars::AddRow(int row, const GoalProgress& progress, bool km) {
    // Numbering rows from 1 gives each widget its own object name: goalName1, goalProgress1,
    // goalStatus1, and so on.
    const QString n = QString::number(row + 1);
    auto* name = new QLabel(GoalName(progress.goal), this);
    name->setObjectName(QStringLiteral("goalName") + n);
    auto* bar = new QProgressBar(this);
    bar->setObjectName(QStringLiteral("goalProgress") + n);
    bar->setRange(0, kBarSteps);
    bar->setTextVisible(false);
    // Example: 31.2 done of a 40 target gives a share of 0.78 and a bar value of 780. Anything
    // over target is clamped to 1000, and a target of 0 or less shows an empty bar.
    const double share = progress.goal.target > 0.0 ? progress.done / progress.goal.target : 0.0;
    bar->setValue(static_cast<int>(std::lround(std::clamp(share, 0.0, 1.0) * kBarSteps)));
    auto* status = new QLabel(ToQString(GoalStatusText(progress, km)), this);
    status->setObjectName(QStringLiteral("goalStatus") + n);
    // The bar's own text is hidden, so it carries the name and status for screen readers and the
    // status as a tooltip.
    bar->setAccessibleName(name->text());
    bar->setAccessibleDescription(status->text());
    bar->setToolTip(status->text());
    m_grid->addWidget(name, row, 0);
    m_grid->addWidget(bar, row, 1);
    m_grid->addWidget(status, row, 2);
}

} // namespace fellstride
