#include "ui/DistanceChart.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace fellstride {

namespace {

constexpr int kMargin = 4;
constexpr int kMaxTicks = 4;

QString AxisText(float value) {
    return QString::number(static_cast<double>(value), 'g', 6);
}

} // namespace

DistanceChart::DistanceChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DistanceChart"));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

void DistanceChart::SetBars(std::vector<Bar> bars, const QString& unitWord) {
    m_bars = std::move(bars);
    m_unitWord = unitWord;
    update();
}

std::vector<float> DistanceChart::BarValues() const {
    std::vector<float> values;
    values.reserve(m_bars.size());
    for (const Bar& bar : m_bars) {
        values.push_back(bar.value);
    }
    return values;
}

std::vector<QString> DistanceChart::BarLabels() const {
    std::vector<QString> labels;
    labels.reserve(m_bars.size());
    for (const Bar& bar : m_bars) {
        labels.push_back(bar.label);
    }
    return labels;
}

// A step of 1, 2 or 5 times a power of ten, so that at most kMaxTicks steps reach
// the largest bar.
DistanceChart::Axis DistanceChart::AxisFor(float largest) {
    if (!(largest > 0.0f) || !std::isfinite(largest)) {
        return {};
    }
    const double rough = static_cast<double>(largest) / kMaxTicks;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = power;
    for (double factor : {1.0, 2.0, 5.0, 10.0}) {
        step = factor * power;
        if (step >= rough) {
            break;
        }
    }
    const double top = std::ceil(static_cast<double>(largest) / step) * step;
    return {static_cast<float>(top), static_cast<float>(step)};
}

void DistanceChart::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    const QFontMetrics metrics = painter.fontMetrics();
    float largest = 0.0f;
    for (const Bar& bar : m_bars) {
        largest = std::max(largest, bar.value);
    }
    const Axis axis = AxisFor(largest);
    const int axisWidth =
        std::max(metrics.horizontalAdvance(AxisText(axis.top)), metrics.horizontalAdvance("0"));
    // Room for the title above, half a line for the top tick's text, and a line
    // of period labels below.
    const int top = kMargin + metrics.height() + metrics.height() / 2;
    const QRect plot(kMargin + axisWidth + kMargin, top, width() - axisWidth - 3 * kMargin,
                     height() - top - metrics.height() - 2 * kMargin);
    if (plot.width() <= 0 || plot.height() <= 0) {
        return;
    }
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(QPoint(kMargin, kMargin + metrics.ascent()),
                     QStringLiteral("Distance (%1)").arg(m_unitWord));
    PaintAxis(painter, plot, axis);
    PaintBars(painter, plot, axis);
}

void DistanceChart::PaintAxis(QPainter& painter, const QRect& plot, const Axis& axis) const {
    const QFontMetrics metrics = painter.fontMetrics();
    const QColor grid = palette().color(QPalette::Mid);
    const QColor text = palette().color(QPalette::Text);
    const int ticks = static_cast<int>(std::lround(axis.top / axis.step));
    for (int tick = 0; tick <= ticks; ++tick) {
        const float value = axis.step * static_cast<float>(tick);
        const int y =
            plot.bottom() -
            static_cast<int>(std::lround(static_cast<double>(value / axis.top) * plot.height()));
        painter.setPen(grid);
        painter.drawLine(plot.left(), y, plot.right(), y);
        painter.setPen(text);
        const QString label = AxisText(value);
        painter.drawText(plot.left() - kMargin - metrics.horizontalAdvance(label),
                         y + metrics.ascent() / 2, label);
    }
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
}

void DistanceChart::PaintBars(QPainter& painter, const QRect& plot, const Axis& axis) const {
    if (m_bars.empty()) {
        return;
    }
    const QFontMetrics metrics = painter.fontMetrics();
    const double slot = static_cast<double>(plot.width()) / static_cast<double>(m_bars.size());
    int widestLabel = 1;
    for (const Bar& bar : m_bars) {
        widestLabel = std::max(widestLabel, metrics.horizontalAdvance(bar.label) + kMargin);
    }
    // Labels that would overlap are thinned out to every n-th bar, counted from
    // the current period on the right.
    const int labelEvery = std::max(1, static_cast<int>(std::ceil(widestLabel / slot)));
    const int last = static_cast<int>(m_bars.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        const Bar& bar = m_bars[static_cast<std::size_t>(i)];
        const double left = plot.left() + slot * i;
        const int barHeight = static_cast<int>(
            std::lround(static_cast<double>(std::max(bar.value, 0.0f) / axis.top) * plot.height()));
        const QRectF rect(left + slot * 0.15, plot.bottom() - barHeight, slot * 0.7, barHeight);
        painter.fillRect(rect, palette().color(QPalette::Highlight));
        if ((last - i) % labelEvery == 0) {
            painter.setPen(palette().color(QPalette::Text));
            const QRectF labelRect(left + slot / 2 - widestLabel, plot.bottom() + kMargin,
                                   2.0 * widestLabel, metrics.height());
            painter.drawText(labelRect, Qt::AlignHCenter | Qt::AlignTop, bar.label);
        }
    }
}

} // namespace fellstride
