#pragma once

// The Trends screen: weekly or monthly totals of a statistic (distance,
// duration, count or average pace) over the last 12 months, the last 5 years
// or the whole log, as bars; and below them this year's running total beside
// last year's. The filters apply; tooltips give the exact values.

#include "model/Trend.h"
#include "ui/LogContext.h"

#include <QWidget>

class QComboBox;

namespace fellstride {

class DistanceChart;
class RunningTotalChart;

class TrendsView : public QWidget {
    Q_OBJECT
public:
    TrendsView(const LogContext& log, QWidget* parent);

    // Recomputes the trend from the log and the chosen statistic, periods and span.
    void Refresh();

    QComboBox* Statistic() const { return m_statistic; }
    QComboBox* Bucket() const { return m_bucket; }
    QComboBox* Span() const { return m_span; }
    DistanceChart* Periods() const { return m_periods; }
    RunningTotalChart* Running() const { return m_running; }
    TrendRequest Request() const;

private:
    QWidget* BuildChoices();
    void FillCharts(const Trend& trend, const TrendRequest& request, bool km);

    LogContext m_log;
    QComboBox* m_statistic = nullptr;
    QComboBox* m_bucket = nullptr;
    QComboBox* m_span = nullptr;
    DistanceChart* m_periods = nullptr;
    RunningTotalChart* m_running = nullptr;
};

} // namespace fellstride
