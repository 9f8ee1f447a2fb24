#pragma once

// The "Goals" page: up to kMaxGoals goals, each a distance or a duration per
// week, month or year, for every activity or one. Distances are typed in the
// statistics unit and durations in hours; the settings keep km and seconds.

#include "dialogs/PreferencesDialog.h"
#include "model/Goal.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QToolButton>

#include <array>
#include <vector>

class QGridLayout;
class QPushButton;
class QScrollArea;

namespace fellstride {

struct AppInfoBlock;

class GoalsPrefsPage final : public PreferencePage {
    Q_OBJECT
public:
    GoalsPrefsPage(const AppInfoBlock& appInfo, SettingsStore& settings, QWidget* parent = nullptr);

    // The goals as the controls stand, targets in km or seconds.
    std::vector<Goal> Goals() const;
    void ShowGoals(const std::vector<Goal>& goals);
    // A row for a new goal: 0 km a week for every activity.
    void AddGoal();
    void RemoveGoal(int row);
    int GoalRows() const { return static_cast<int>(m_rows.size()); }
    QPushButton* AddButton() const { return m_add; }

private:
    struct Row {
        QComboBox* measure = nullptr;
        QComboBox* period = nullptr;
        QComboBox* activity = nullptr;
        QDoubleSpinBox* target = nullptr;
        QToolButton* remove = nullptr;

        // In the order they stand in.
        std::array<QWidget*, 5> Controls() const {
            return {measure, target, period, activity, remove};
        }
    };

    void AddRow(const Goal& goal);
    void ShowUnit(const Row& row) const;
    void PlaceRows();

    const AppInfoBlock& m_appInfo;
    // The statistics unit when the page was loaded.
    bool m_km = true;
    std::vector<Row> m_rows;
    QScrollArea* m_scroll = nullptr;
    QGridLayout* m_grid = nullptr;
    QPushButton* m_add = nullptr;
};

} // namespace fellstride
