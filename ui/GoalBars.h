#pragma once

// The goals' progress over the Summary Screen's table: for each goal of the
// settings, its name, a bar of what is done of its target in the current
// week, month or year, and whether the pace so far reaches it ("on track:
// 31.2 of 40 km, 3 days left"). Hidden while there are no goals.

#include "model/GoalProgress.h"
#include "ui/LogContext.h"

#include <QWidget>

#include <vector>

class QGridLayout;

namespace fellstride {

class GoalBars : public QWidget {
    Q_OBJECT
public:
    GoalBars(const LogContext& log, QWidget* parent);

    // Reads the goals and works out their progress on today's date.
    void Refresh();
    const std::vector<GoalProgress>& Progress() const { return m_progress; }

private:
    QString GoalName(const Goal& goal) const;
    void AddRow(int row, const GoalProgress& progress, bool km);

    LogContext m_log;
    QGridLayout* m_grid = nullptr;
    std::vector<GoalProgress> m_progress;
};

} // namespace fellstride
