/*
 * Paints two cumulative-by-day lines over a 366-slot x axis, with the title and legend on top and
 * month ticks below the plot. Both lines share one vertical scale, their largest value, which is
 * also printed at the plot's top left. SetLines replaces everything and repaints. event answers
 * tooltip requests through ToolTipAt, which maps the pointer's x to a day and formats each line's
 * value through the ValueText callback.
 */
#include "ui/RunningTotalChart.h"

#include <QDate>
#include <QHelpEvent>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace fellstride {

namespace {

constexpr int kMargin = 4;
// Every year is laid out on 366 day slots so that both lines share one x axis. A 365-day line
// simply stops one slot early.
constexpr int kDaysInLongYear = 366;
constexpr int kLegendSwatch = 16;

} // namespace

RunningTotalChart::RunningTotalChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("runningTotalChart"));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

QSize RunningTotalChart::minimumSizeHint() const {
    const int line = fontMetrics().height();
    return {20 * line, 8 * line};
}

void RunningTotalChart::SetLines(Line thisYear, Line lastYear, const QString& title,
                                 ValueText valueText) {
    m_thisYear = std::move(thisYear);
    m_lastYear = std::move(lastYear);
    m_title = title;
    m_valueText = std::move(valueText);
    update();
}

// Below the title and the legend, with a line for the months' names.
QRect RunningTotalChart::Plot() const {
    const int line = fontMetrics().height();
    // The top holds a margin, the title line, the legend line and another margin. The bottom
    // reserves one line for month names plus two margins.
    const int top = kMargin + 2 * line + kMargin;
    return QRect(kMargin, top, width() - 2 * kMargin, height() - top - line - 2 * kMargin);
}

double RunningTotalChart::Largest() const {
    double largest = 0.0;
    for (const Line* line : {&m_thisYear, &m_lastYear}) {
        for (double value : line->byDay) {
            largest = std::max(largest, value);
        }
    }
    return largest;
}

QString RunningTotalChart::ToolTipAt(const QPoint& point) const {
    const QRect plot = Plot();
    // No tip is given without a formatter, or while this year's year is still 0 from before
    // SetLines.
    if (!plot.contains(point) || !m_valueText || m_thisYear.year == 0) {
        return {};
    }
    // On a 732-pixel plot, a pointer 100 pixels in gives 100*366/732 = day 50, which is 20
    // February. The result is clamped to 0 to 365.
    const int day =
        std::clamp(static_cast<int>((point.x() - plot.left()) * kDaysInLongYear / plot.width()), 0,
                   kDaysInLongYear - 1);
    QStringList parts;
    for (const Line* line : {&m_thisYear, &m_lastYear}) {
        // A line shorter than the day, such as this year beyond today, adds no value.
        if (day < static_cast<int>(line->byDay.size())) {
            parts << tr("%1 %2", "year and value")
                         .arg(QString::number(line->year),
                              m_valueText(line->byDay[static_cast<std::size_t>(day)]));
        }
    }
    if (parts.isEmpty()) {
        return {};
    }
    // Dates are counted from this year, so day 59 reads 29 Feb in a leap year and 1 Mar otherwise.
    const QDate date = QDate(m_thisYear.year, 1, 1).addDays(day);
    return tr("%1: %2", "day and values")
        .arg(QLocale().toString(date, QStringLiteral("d MMM")), parts.join(QStringLiteral(", ")));
}

bool RunningTotalChart::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = ToolTipAt(help->pos());
        if (tip.isEmpty()) {
            QToolTip::hideText();
        } else {
            QToolTip::showText(help->globalPos(), tip, this);
        }
        // The event is consumed either way, so the base class shows no tooltip of its own.
        return true;
    }
    return QWidget::event(event);
}

void RunningTotalChart::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics = fontMetrics();
    const QColor text = palette().color(QPalette::Text);
    painter.setPen(text);
    painter.drawText(QPoint(kMargin, kMargin + metrics.ascent()), m_title);
    PaintLegend(painter);
    const QRect plot = Plot();
    if (plot.width() <= 0 || plot.height() <= 0) {
        return;
    }
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    // The months' first days, with their names below.
    painter.setPen(text);
    for (int month = 1; month <= 12; ++month) {
        // 2001 is a non-leap year and is used only for each month's first day of year; March gives
        // 59.
        const int day = QDate(2001, month, 1).dayOfYear() - 1;
        const int x = plot.left() + day * plot.width() / kDaysInLongYear;
        painter.drawLine(x, plot.bottom(), x, plot.bottom() + kMargin);
        painter.drawText(x + 2, plot.bottom() + kMargin + metrics.ascent(),
                         QLocale().monthName(month, QLocale::ShortFormat));
    }
    const double top = Largest();
    // With all values zero or no values at all there is nothing to scale against, so only the axis
    // and months are drawn.
    if (top <= 0.0) {
        return;
    }
    // Last year is painted first, so this year's line lies over it.
    PaintLine(painter, plot, m_lastYear, top);
    PaintLine(painter, plot, m_thisYear, top);
    painter.setPen(text);
    const QString largest = m_valueText ? m_valueText(top) : QString::number(top);
    painter.drawText(plot.left() + kMargin, plot.top() + metrics.ascent(), largest);
}

void RunningTotalChart::PaintLine(QPainter& painter, const QRect& plot, const Line& line,
                                  double top) const {
    if (line.byDay.empty()) {
        return;
    }
    QPainterPath path;
    for (std::size_t day = 0; day < line.byDay.size(); ++day) {
        const QPointF point(plot.left() +
                                (static_cast<double>(day) + 0.5) * plot.width() / kDaysInLongYear,
                            plot.bottom() - line.byDay[day] / top * plot.height());
        if (day == 0) {
            path.moveTo(point);
        } else {
            path.lineTo(point);
        }
    }
    // The pen is chosen by identity with m_thisYear and matches the pens PaintLegend uses.
    painter.strokePath(path, &line == &m_thisYear
                                 ? QPen(palette().color(QPalette::Highlight), 2.5)
                                 : QPen(palette().color(QPalette::Text), 1.5, Qt::DashLine));
}

void RunningTotalChart::PaintLegend(QPainter& painter) const {
    const QFontMetrics metrics = fontMetrics();
    const int y = kMargin + metrics.height() + metrics.height() / 2;
    int x = kMargin;
    for (const Line* line : {&m_thisYear, &m_lastYear}) {
        // A line whose year is 0 gets no legend entry.
        if (line->year == 0) {
            continue;
        }
        const QPen pen = line == &m_thisYear
                             ? QPen(palette().color(QPalette::Highlight), 2.5)
                             : QPen(palette().color(QPalette::Text), 1.5, Qt::DashLine);
        painter.setPen(pen);
        painter.drawLine(x, y, x + kLegendSwatch, y);
        x += kLegendSwatch + kMargin;
        painter.setPen(palette().color(QPalette::Text));
        const QString name = QString::number(line->year);
        painter.drawText(x, y - metrics.height() / 2 + metrics.ascent(), name);
        x += metrics.horizontalAdvance(name) + 3 * kMargin;
    }
}

} // namespace fellstride
