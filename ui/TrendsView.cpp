/*
 * Builds the Trends screen from three choice boxes and two charts. Any change of statistic, bucket
 * or span calls Refresh, which turns the box indices into a TrendRequest, computes a Trend from
 * the log when it has entries to count, and hands it to FillCharts. FillCharts turns each period
 * into a bar with a date label, a height scaled for the axis and a tooltip text, then gives this
 * year's and last year's running totals to the lower chart with the same text formatting. The box
 * items must stay in enum order, since indices are cast straight to the enums.
 */
#include "ui/TrendsView.h"

#include "model/LogDocument.h"
#include "model/TimeFormat.h"
#include "ui/DistanceChart.h"
#include "ui/RunningTotalChart.h"
#include "ui/ScreenInput.h"

#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

#include <cmath>

namespace fellstride {

namespace {

constexpr double kSecondsPerHour = 3600.0;
constexpr double kSecondsPerMinute = 60.0;

QString Clock(double seconds) {
    // Rounds to whole seconds before FormatClock writes it, so 125.6 becomes 126.
    return QString::fromStdU16String(FormatClock(static_cast<std::uint32_t>(std::lround(seconds))));
}

// A value as the tooltips write it.
QString ValueText(TrendStatistic statistic, double value, bool km) {
    switch (statistic) {
    case TrendStatistic::Count:
        // %n chooses the plural form from the rounded count, e.g. 2.6 counts as 3.
        return TrendsView::tr("%n entries", nullptr, static_cast<int>(std::lround(value)));
    case TrendStatistic::Distance:
        return km ? TrendsView::tr("%1 km").arg(value, 0, 'f', 1)
                  : TrendsView::tr("%1 mi").arg(value, 0, 'f', 1);
    case TrendStatistic::Duration:
        return Clock(value);
    case TrendStatistic::AveragePace:
        // Average pace leaves the switch and is written below.
        break;
    }
    // A zero or negative pace is written as no pace instead of a clock of zero.
    if (value <= 0.0) {
        return TrendsView::tr("no pace");
    }
    return km ? TrendsView::tr("%1 per km").arg(Clock(value))
              : TrendsView::tr("%1 per mile").arg(Clock(value));
}

// The bars' height: durations in hours and paces in minutes, so that the
// axis reads as plain numbers.
float BarHeight(TrendStatistic statistic, double value) {
    switch (statistic) {
    case TrendStatistic::Duration:
        // For example, 5400 s becomes 1.5 on an hours axis, and a pace of 300 s becomes 5 on a
        // minutes axis.
        return static_cast<float>(value / kSecondsPerHour);
    case TrendStatistic::AveragePace:
        return static_cast<float>(value / kSecondsPerMinute);
    default:
        return static_cast<float>(value);
    }
}

QString Title(TrendStatistic statistic, TrendBucket bucket, bool km) {
    const bool weeks = bucket == TrendBucket::Week;
    switch (statistic) {
    case TrendStatistic::Count:
        return weeks ? TrendsView::tr("Entries per week") : TrendsView::tr("Entries per month");
    case TrendStatistic::Distance:
        if (km) {
            return weeks ? TrendsView::tr("Distance (km) per week")
                         : TrendsView::tr("Distance (km) per month");
        }
        return weeks ? TrendsView::tr("Distance (mi) per week")
                     : TrendsView::tr("Distance (mi) per month");
    case TrendStatistic::Duration:
        return weeks ? TrendsView::tr("Duration (hours) per week")
                     : TrendsView::tr("Duration (hours) per month");
    case TrendStatistic::AveragePace:
        break;
    }
    if (km) {
        return weeks ? TrendsView::tr("Average pace (minutes per km) by week")
                     : TrendsView::tr("Average pace (minutes per km) by month");
    }
    return weeks ? TrendsView::tr("Average pace (minutes per mile) by week")
                 : TrendsView::tr("Average pace (minutes per mile) by month");
}

QString PeriodLabel(const TrendPoint& point, TrendBucket bucket) {
    // The period's first day, written as day, month and year for weeks and as month and year for
    // months, in the default locale.
    const QDate first(point.first.year, point.first.month, point.first.day);
    return QLocale().toString(first, bucket == TrendBucket::Week ? QStringLiteral("d MMM yy")
                                                                 : QStringLiteral("MMM yy"));
}

QComboBox* MakeChoice(const char* name, const QStringList& items, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->addItems(items);
    return box;
}

} // namespace

TrendsView::TrendsView(const LogContext& log, QWidget* parent) : QWidget(parent), m_log(log) {
    setObjectName(QStringLiteral("trendsView"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildChoices());
    m_periods = new DistanceChart(this);
    m_periods->setObjectName(QStringLiteral("trendChart"));
    layout->addWidget(m_periods, 3);
    m_running = new RunningTotalChart(this);
    layout->addWidget(m_running, 2);
}

QWidget* TrendsView::BuildChoices() {
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("trendChoices"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    // In the order of TrendStatistic, TrendBucket and TrendSpan.
    m_statistic = MakeChoice(
        "trendStatistic", {tr("Count"), tr("Distance"), tr("Duration"), tr("Average pace")}, bar);
    // Distance is the starting statistic; it is set before the loop below connects the boxes, so
    // construction triggers no Refresh.
    m_statistic->setCurrentIndex(static_cast<int>(TrendStatistic::Distance));
    m_bucket = MakeChoice("trendPeriods", {tr("Weekly"), tr("Monthly")}, bar);
    m_span = MakeChoice("trendSpan", {tr("Last 12 months"), tr("Last 5 years"), tr("All")}, bar);
    const std::pair<QString, QComboBox*> choices[] = {
        {tr("&Statistic:"), m_statistic}, {tr("&Totals:"), m_bucket}, {tr("S&pan:"), m_span}};
    for (const auto& [text, box] : choices) {
        auto* label = new QLabel(text, bar);
        // Label names follow the box names, e.g. trendStatisticLabel.
        label->setObjectName(box->objectName() + QStringLiteral("Label"));
        // The buddy lets the & shortcut in the label's text move focus to its box.
        label->setBuddy(box);
        row->addWidget(label);
        row->addWidget(box);
        // Refresh reads all three boxes again, so one slot serves each of them.
        connect(box, &QComboBox::currentIndexChanged, this, &TrendsView::Refresh);
    }
    row->addStretch();
    return bar;
}

TrendRequest TrendsView::Request() const {
    // Each index becomes an enum value unchecked, which holds only while BuildChoices lists its
    // items in enum order.
    return {static_cast<TrendStatistic>(m_statistic->currentIndex()),
            static_cast<TrendBucket>(m_bucket->currentIndex()),
            static_cast<TrendSpan>(m_span->currentIndex())};
}

void TrendsView::Refresh() {
    const TrendRequest request = Request();
    const SummaryInput input = ScreenInput(m_log);
    Trend trend;
    // Without entries an empty Trend goes on to FillCharts, so the charts are refilled with
    // nothing rather than keeping earlier data.
    if (HasEntriesToCount(m_log)) {
        trend = ComputeTrend(*m_log.document, input, request, ScreenToday(m_log));
    }
    // Distances and paces follow the summary's km or mile preference.
    FillCharts(trend, request, input.prefs.SummaryInKm());
}

void TrendsView::FillCharts(const Trend& trend, const TrendRequest& request, bool km) {
    std::vector<DistanceChart::Bar> bars;
    bool anyEntry = false;
    for (const TrendPoint& point : trend.points) {
        anyEntry = anyEntry || point.totals.count > 0;
        bars.push_back({PeriodLabel(point, request.bucket),
                        BarHeight(request.statistic, point.value),
                        ValueText(request.statistic, point.value, km)});
    }
    // When every period counted no entries, the chart gets no bars at all instead of a row of zero
    // bars.
    if (!anyEntry) {
        bars.clear();
    }
    m_periods->SetBars(std::move(bars), Title(request.statistic, request.bucket, km));
    const TrendStatistic statistic = request.statistic;
    // statistic and km are captured by value, so the chart can format its values after this call
    // has returned.
    m_running->SetLines({trend.thisYear.year, trend.thisYear.byDay},
                        {trend.lastYear.year, trend.lastYear.byDay},
                        tr("This year's running total beside last year's"),
                        [statistic, km](double value) { return ValueText(statistic, value, km); });
}

} // namespace fellstride
