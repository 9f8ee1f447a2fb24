/*
 * Draws the summary bar chart by hand in paintEvent: either all bars against one rounded value
 * axis, or, with separate scales, one framed panel per bar scaled to its own value. SetBars
 * replaces bars, title, scale mode and empty-chart text, then refreshes the accessible text and
 * schedules a repaint. BarArea is the layout shared by painting and tooltip hit-testing, so a
 * tooltip names the bar drawn under the cursor. AxisFor picks a 1-2-5 step and a top that is a
 * whole number of steps; LargestAxis applies it to the tallest bar.
 */
#include "ui/DistanceChart.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStringList>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace fellstride {

namespace {

// Pixel gap around the title, between tick texts and the plot, and between the bars and their
// names.
constexpr int kMargin = 4;
// AxisFor divides the largest value by this to get the rough step.
constexpr int kMaxTicks = 4;

// The 'g' format with six significant digits drops trailing zeros and float noise, so a tick of
// 0.1f * 3 prints "0.3" and 10 prints "10".
QString AxisText(float value) {
    return QString::number(static_cast<double>(value), 'g', 6);
}

} // namespace

// Autofill with the Base role paints the palette's base colour behind the chart; Describe runs
// here so the accessible name is set even before the first SetBars.
DistanceChart::DistanceChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("distanceChart"));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    Describe();
}

// Describe must run again because the accessible text depends on every field set here; update only
// schedules the repaint.
void DistanceChart::SetBars(std::vector<Bar> bars, const QString& title, bool separateScales,
                            const QString& emptyText) {
    m_bars = std::move(bars);
    m_title = title;
    m_separateScales = separateScales;
    m_emptyText = emptyText;
    Describe();
    update();
}

// A screen reader reads the chart as its title and each bar's period and value.
void DistanceChart::Describe() {
    setAccessibleName(tr("Chart: %1").arg(m_title));
    QStringList bars;
    for (const Bar& bar : m_bars) {
        bars << tr("%1: %2").arg(bar.label, bar.valueText);
    }
    // With no bars the description is the empty-chart text, the same text paintEvent draws.
    setAccessibleDescription(bars.isEmpty() ? m_emptyText : bars.join(QStringLiteral("; ")));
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

// Uses the same BarArea as painting. Example: an area 300 px wide with 4 bars gives 75 px slots; a
// point 160 px right of the area's left edge gives 160 / 75 = 2.13, so bar index 2.
QString DistanceChart::ToolTipAt(const QPoint& point) const {
    const QRect area = BarArea(fontMetrics());
    if (m_bars.empty() || !area.contains(point)) {
        return {};
    }
    const double slot = static_cast<double>(area.width()) / static_cast<double>(m_bars.size());
    // The min bounds the index to the last bar whatever rounding the division gives.
    const auto i =
        std::min(m_bars.size() - 1, static_cast<std::size_t>((point.x() - area.left()) / slot));
    return tr("%1: %2", "a bar's period: its value").arg(m_bars[i].label, m_bars[i].valueText);
}

// The part of the chart the bars share out, with their names below them: right
// of the value axis when the bars share one, else the whole width.
QRect DistanceChart::BarArea(const QFontMetrics& metrics) const {
    const int titleBottom = kMargin + metrics.height();
    // Panels write their values as text, so no column is kept for axis texts.
    if (m_separateScales) {
        return QRect(kMargin, titleBottom + kMargin, width() - 2 * kMargin,
                     height() - titleBottom - 2 * kMargin);
    }
    // Measured from the tallest bar's axis, the same axis paintEvent draws, so the column fits the
    // texts actually painted.
    const int axisWidth = AxisTextWidth(metrics, LargestAxis());
    // Half a line for the top tick's text.
    const int top = titleBottom + metrics.height() / 2;
    return QRect(kMargin + axisWidth + kMargin, top, width() - axisWidth - 3 * kMargin,
                 height() - top - kMargin);
}

// The widest tick text: "1.5" is wider than the top's "2".
int DistanceChart::AxisTextWidth(const QFontMetrics& metrics, const Axis& axis) {
    // Starting from the width of "0" covers the zero tick. For top 20 and step 5, ticks rounds to
    // 4, so the texts 0, 5, 10, 15 and 20 are measured.
    int widest = metrics.horizontalAdvance(QStringLiteral("0"));
    const int ticks = axis.step > 0.0f ? static_cast<int>(std::lround(axis.top / axis.step)) : 0;
    for (int tick = 0; tick <= ticks; ++tick) {
        widest = std::max(
            widest, metrics.horizontalAdvance(AxisText(axis.step * static_cast<float>(tick))));
    }
    return widest;
}

// Starts from 0, so negative values never raise the axis; with no bars or only values at or below
// zero AxisFor gets 0 and returns the default axis {1, 1}.
DistanceChart::Axis DistanceChart::LargestAxis() const {
    float largest = 0.0f;
    for (const Bar& bar : m_bars) {
        largest = std::max(largest, bar.value);
    }
    return AxisFor(largest);
}

// The tooltip text depends on which bar is under the cursor, so tooltip events are answered here.
// Off the bars a showing tooltip is hidden and the event ignored; both branches return true, so
// the base class does not handle the event.
bool DistanceChart::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = ToolTipAt(help->pos());
        if (tip.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), tip, this);
        }
        return true;
    }
    return QWidget::event(event);
}

// A step of 1, 2 or 5 times a power of ten, so that at most kMaxTicks steps reach
// the largest bar.
DistanceChart::Axis DistanceChart::AxisFor(float largest) {
    // The negated comparison also catches NaN; zero, negative, NaN and infinite values all get the
    // default axis {1, 1}.
    if (!(largest > 0.0f) || !std::isfinite(largest)) {
        return {};
    }
    // Example: largest 37 gives rough 9.25 and power 10^floor(0.97) = 1; factors 1, 2 and 5 fall
    // short, 10 gives step 10, and top is ceil(3.7) * 10 = 40, four steps.
    const double rough = static_cast<double>(largest) / kMaxTicks;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = power;
    // Ending on factor 10 ensures a step at or above rough, because power <= rough < 10 * power.
    for (double factor : {1.0, 2.0, 5.0, 10.0}) {
        step = factor * power;
        if (step >= rough) {
            break;
        }
    }
    // top is the smallest whole multiple of step at or above largest; for largest 7 the step is 2
    // and top is 8.
    const double top = std::ceil(static_cast<double>(largest) / step) * step;
    return {static_cast<float>(top), static_cast<float>(step)};
}

// An empty chart shows only the wrapped, centred empty-chart text, with no title.
void DistanceChart::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    const QFontMetrics metrics = painter.fontMetrics();
    painter.setPen(palette().color(QPalette::Text));
    if (m_bars.empty()) {
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, m_emptyText);
        return;
    }
    // The title's baseline sits one ascent below kMargin, inside the line BarArea counts as
    // titleBottom.
    painter.drawText(QPoint(kMargin, kMargin + metrics.ascent()), m_title);
    const QRect area = BarArea(metrics);
    if (m_separateScales) {
        PaintPanels(painter, area);
        return;
    }
    // A line of period names below the bars.
    const QRect plot = area.adjusted(0, 0, 0, -(metrics.height() + kMargin));
    // A widget too small for a plot keeps only its title.
    if (plot.width() <= 0 || plot.height() <= 0) {
        return;
    }
    const Axis axis = LargestAxis();
    PaintAxis(painter, plot, axis);
    PaintBars(painter, plot, axis);
}

// ticks is rounded the same way as in AxisTextWidth, so the measured texts match the drawn ones.
void DistanceChart::PaintAxis(QPainter& painter, const QRect& plot, const Axis& axis) const {
    const QFontMetrics metrics = painter.fontMetrics();
    const QColor grid = palette().color(QPalette::Mid);
    const QColor text = palette().color(QPalette::Text);
    const int ticks = static_cast<int>(std::lround(axis.top / axis.step));
    // In a low chart the texts of every tick would pile up: every n-th from 0.
    const int textEvery =
        std::max(1, static_cast<int>(std::ceil(static_cast<double>(ticks * metrics.height()) /
                                               std::max(1, plot.height()))));
    // Example: 4 ticks, 16 px lines and a 40 px plot give textEvery = ceil(64 / 40) = 2, so texts
    // at ticks 0, 2 and 4; every gridline is still drawn.
    for (int tick = 0; tick <= ticks; ++tick) {
        const float value = axis.step * static_cast<float>(tick);
        const int y =
            plot.bottom() -
            static_cast<int>(std::lround(static_cast<double>(value / axis.top) * plot.height()));
        painter.setPen(grid);
        painter.drawLine(plot.left(), y, plot.right(), y);
        if (tick % textEvery != 0) {
            continue;
        }
        painter.setPen(text);
        const QString label = AxisText(value);
        // The text ends kMargin left of the axis, and its baseline drops half an ascent so the
        // digits sit roughly centred on the gridline.
        painter.drawText(plot.left() - kMargin - metrics.horizontalAdvance(label),
                         y + metrics.ascent() / 2, label);
    }
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
}

// A bar fills the middle 70% of its slot with 15% gaps each side, negatives drawn at zero height.
// Example: slot 50, value 30, top 40 and a 200 px plot give x = left + 7.5, width 35, height 150.
QRectF DistanceChart::BarRect(const QRect& plot, double left, double slot, float value,
                              float top) const {
    const int barHeight = static_cast<int>(
        std::lround(static_cast<double>(std::max(value, 0.0f) / top) * plot.height()));
    return QRectF(left + slot * 0.15, plot.bottom() - barHeight, slot * 0.7, barHeight);
}

void DistanceChart::PaintBars(QPainter& painter, const QRect& plot, const Axis& axis) const {
    const QFontMetrics metrics = painter.fontMetrics();
    const double slot = static_cast<double>(plot.width()) / static_cast<double>(m_bars.size());
    // Each label's width includes kMargin, so labels judged to fit still have a gap between them.
    int widestLabel = 1;
    for (const Bar& bar : m_bars) {
        widestLabel = std::max(widestLabel, metrics.horizontalAdvance(bar.label) + kMargin);
    }
    // Labels that would overlap are thinned out to every n-th bar, counted from
    // the current period on the right.
    const int labelEvery = std::max(1, static_cast<int>(std::ceil(widestLabel / slot)));
    // Example: labels 60 px wide plus 4 give 64; with 25 px slots labelEvery is ceil(2.56) = 3, so
    // the last bar and every third one before it get a name.
    const int last = static_cast<int>(m_bars.size()) - 1;
    // Right to left, so that the current period's name is always there: each
    // name centred under its bar, but kept inside the chart, and left out
    // where it would run into the name drawn before.
    int freeRight = width() - kMargin;
    // freeRight starts at the chart's right margin and after each drawn name moves to that name's
    // left edge minus kMargin.
    for (int i = last; i >= 0; --i) {
        const Bar& bar = m_bars[static_cast<std::size_t>(i)];
        const double left = plot.left() + slot * i;
        painter.fillRect(BarRect(plot, left, slot, bar.value, axis.top),
                         palette().color(QPalette::Highlight));
        if ((last - i) % labelEvery != 0) {
            continue;
        }
        const int textWidth = metrics.horizontalAdvance(bar.label);
        const int centred = static_cast<int>(std::lround(left + slot / 2)) - textWidth / 2;
        // The right clamp applies before the left one, so a name too wide for both ends up
        // starting at plot.left().
        const int textLeft =
            std::max(plot.left(), std::min(centred, width() - kMargin - textWidth));
        if (textLeft + textWidth > freeRight) {
            continue;
        }
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(QPoint(textLeft, plot.bottom() + kMargin + metrics.ascent()), bar.label);
        freeRight = textLeft - kMargin;
    }
}

// One panel per period: its name below, its exact value above a bar that is
// drawn against the period's own rounded-up scale.
void DistanceChart::PaintPanels(QPainter& painter, const QRect& area) const {
    const QFontMetrics metrics = painter.fontMetrics();
    const double slot = static_cast<double>(area.width()) / static_cast<double>(m_bars.size());
    // The plot leaves one line above the bars for the value and one line plus kMargin below for
    // the name.
    const QRect plot(area.left(), area.top() + metrics.height(), area.width(),
                     area.height() - 2 * metrics.height() - kMargin);
    if (plot.height() <= 0) {
        return;
    }
    const QColor frame = palette().color(QPalette::Mid);
    for (std::size_t i = 0; i < m_bars.size(); ++i) {
        const Bar& bar = m_bars[i];
        const double left = area.left() + slot * static_cast<double>(i);
        // Value 1 against top 1 gives the full-height bar the frame outlines.
        const QRectF full = BarRect(plot, left, slot, 1.0f, 1.0f);
        painter.setPen(frame);
        painter.drawRect(full);
        // Each bar's top is its value rounded up to its own 1-2-5 step, so 37 fills 37/40 of its
        // frame; a value of 0 gets top 1 and an empty frame.
        const QRectF filled = BarRect(plot, left, slot, bar.value, AxisFor(bar.value).top);
        painter.fillRect(filled, palette().color(QPalette::Highlight));
        painter.setPen(palette().color(QPalette::Text));
        const QRectF valueRect(left, plot.top() - metrics.height(), slot, metrics.height());
        // Both texts are elided to the slot width so neighbouring panels do not overlap.
        painter.drawText(valueRect, Qt::AlignCenter,
                         metrics.elidedText(bar.valueText, Qt::ElideRight, int(slot)));
        const QRectF labelRect(left, plot.bottom() + kMargin, slot, metrics.height());
        painter.drawText(labelRect, Qt::AlignHCenter | Qt::AlignTop,
                         metrics.elidedText(bar.label, Qt::ElideRight, int(slot)));
    }
}

} // namespace fellstride
