/*
 * Draws a workout track as stacked bands of elevation, heart rate and pace or speed, plotted
 * against distance or time, with a cursor that follows the mouse or the arrow keys. SetSeries
 * builds the bands and resets the cursor. Bands and axis are painted once into m_cache, which is
 * dropped when the series, the axis, the size, the palette or the font changes. paintEvent then
 * only adds the reading line and the cursor. The series is held by pointer, so it must outlive its
 * use here. A NaN value marks a missing reading: it breaks the curve and is left out of ranges and
 * readings.
 */
#include "ui/TrackChart.h"

#include "workouts/TrackSeries.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace fellstride {

namespace {

// Height in pixels of one band. The minimum size hint allows three bands at this height, and the
// preferred hint allows twice it.
constexpr int kBandMinimumHeight = 48;

bool IsReading(double value) {
    return !std::isnan(value);
}

// The range that holds all but the wildest 2% at each end, so that a
// standstill's pace or a dropped reading does not flatten the curve.
std::pair<double, double> UsualRange(const std::vector<double>& values) {
    std::vector<double> readings;
    std::ranges::copy_if(values, std::back_inserter(readings), IsReading);
    if (readings.empty()) {
        // With no readings, a range of 0 to 1 keeps the later divisions by the range defined.
        return {0.0, 1.0};
    }
    std::ranges::sort(readings);
    // Picks from the sorted readings at a share of the last index, truncated. With 11 readings,
    // 0.02 picks index 0 and 0.98 picks index 9.
    const auto at = [&readings](double share) {
        return readings[static_cast<std::size_t>(share * static_cast<double>(readings.size() - 1))];
    };
    double low = at(0.02);
    double high = at(0.98);
    // The range is widened on each side by 8% of its span, and by at least 1, so a flat curve
    // still gets a nonzero range. For example, 100..200 becomes 92..208, and 150..150 becomes
    // 149..151.
    const double pad = std::max((high - low) * 0.08, 1.0);
    return {low - pad, high + pad};
}

// 1, 2 or 5 times a power of ten, giving about count steps over span.
double NiceStep(double span, int count) {
    // Example: a span of 23 over 5 steps gives raw 4.6 and power 1; factors 1 and 2 fall short, so
    // 5 is chosen. The 1e-9 floor keeps log10 finite.
    const double raw = span / std::max(count, 1);
    const double power = std::pow(10.0, std::floor(std::log10(std::max(raw, 1e-9))));
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= raw) {
            return factor * power;
        }
    }
    // Reached when raw is above 5 times its power; for example, raw 7 gives 10.
    return 10.0 * power;
}

} // namespace

TrackChart::TrackChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("trackChart"));
    // Mouse tracking moves the cursor without a button held. Strong focus lets the arrow keys
    // reach keyPressEvent.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

QSize TrackChart::sizeHint() const {
    // The three text lines match PlotArea's margins of 1.5 lines above and below. The bands take
    // the rest of the height.
    return {480, fontMetrics().height() * 3 + kBandMinimumHeight * 3 * 2};
}

QSize TrackChart::minimumSizeHint() const {
    return {240, fontMetrics().height() * 3 + kBandMinimumHeight * 3};
}

void TrackChart::SetSeries(const workouts::TrackSeries* series, const WorkoutUnits& units) {
    m_series = series;
    m_units = units;
    // The old cursor index may not exist in the new series.
    m_cursor = -1;
    BuildBands();
    m_cache = QPixmap();
    update();
}

void TrackChart::SetAgainstTime(bool againstTime) {
    m_againstTime = againstTime;
    m_cache = QPixmap();
    update();
}

void TrackChart::SetCursorIndex(int index) {
    const int last = m_series != nullptr ? static_cast<int>(m_series->Size()) - 1 : -1;
    // The cursor ranges from -1, meaning none, to the last sample; with no series, only -1 is
    // possible. The signal fires only on a real change.
    const int cursor = std::clamp(index, -1, last);
    if (cursor != m_cursor) {
        m_cursor = cursor;
        update();
        emit CursorMoved(m_cursor);
    }
}

void TrackChart::BuildBands() {
    m_bands.clear();
    if (m_series == nullptr) {
        return;
    }
    const auto add = [this](QString name, const std::vector<double>& values, QColor colour,
                            QString (*text)(const TrackChart&, double), bool upsideDown = false) {
        // A series with no reading gets no band, so there are between zero and three bands.
        if (!workouts::HasReadings(values)) {
            return;
        }
        Band band{std::move(name), values, 0.0, 1.0, upsideDown, colour, text};
        std::tie(band.low, band.high) = UsualRange(band.values);
        m_bands.push_back(std::move(band));
    };
    add(tr("Elevation (m)"), m_series->elevation, QColor(46, 158, 68),
        [](const TrackChart&, double value) { return tr("%1 m").arg(std::lround(value)); });
    add(tr("Heart rate (bpm)"), m_series->heartRate, QColor(214, 64, 64),
        [](const TrackChart&, double value) { return tr("%1 bpm").arg(std::lround(value)); });
    std::vector<double> pace;
    pace.reserve(m_series->speed.size());
    for (const double speed : m_series->speed) {
        // Speed is converted sample by sample. A NaN is copied unconverted, so gaps stay gaps.
        pace.push_back(IsReading(speed) ? m_units.PaceOrSpeedValue(speed) : speed);
    }
    add(
        m_units.PaceOrSpeedName(), pace, QColor(52, 120, 220),
        [](const TrackChart& chart, double value) { return chart.m_units.PaceOrSpeedText(value); },
        !m_units.showsSpeed);
}

QRectF TrackChart::PlotArea() const {
    const int line = fontMetrics().height();
    // The left margin fits a value label the width of "00:00 /km", plus half a line.
    const int left = fontMetrics().horizontalAdvance(QStringLiteral("00:00 /km")) + line / 2;
    return QRectF(rect()).adjusted(left, line * 1.5, -line, -line * 1.5);
}

QRectF TrackChart::BandArea(std::size_t band) const {
    const QRectF plot = PlotArea();
    // The plot is divided equally among the bands, and max guards the division when there are
    // none. Each band gives up 1.2 lines at its top for its name.
    const double height =
        plot.height() / static_cast<double>(std::max<std::size_t>(m_bands.size(), 1));
    const double gap = fontMetrics().height() * 1.2;
    return {plot.left(), plot.top() + height * static_cast<double>(band) + gap, plot.width(),
            height - gap};
}

double TrackChart::XValue(std::size_t index) const {
    return m_againstTime ? m_series->seconds[index] : m_series->metres[index];
}

double TrackChart::XOf(std::size_t index) const {
    const QRectF plot = PlotArea();
    const double end = XValue(m_series->Size() - 1);
    // x is proportional to the sample's distance or time over that of the last sample. An end of
    // 0, as with a single sample, puts every point at the left edge.
    return plot.left() + (end > 0.0 ? XValue(index) / end * plot.width() : 0.0);
}

int TrackChart::IndexAtX(double x) const {
    if (m_series == nullptr || m_series->Empty()) {
        return -1;
    }
    const QRectF plot = PlotArea();
    // The share is clamped, so a pointer beyond either edge selects the first or the last sample.
    const double share = std::clamp((x - plot.left()) / plot.width(), 0.0, 1.0);
    const double wanted = share * XValue(m_series->Size() - 1);
    const std::vector<double>& axis = m_againstTime ? m_series->seconds : m_series->metres;
    // lower_bound needs the axis in ascending order. min keeps the result inside the series when
    // the wanted value lies past the last one.
    const auto found = std::ranges::lower_bound(axis, wanted);
    return static_cast<int>(std::min<std::ptrdiff_t>(found - axis.begin(),
                                                     static_cast<std::ptrdiff_t>(axis.size()) - 1));
}

void TrackChart::PaintBand(QPainter& painter, const Band& band, const QRectF& area) const {
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(area);
    painter.setPen(palette().color(QPalette::Text));
    const int line = fontMetrics().height();
    painter.drawText(QRectF(area.left(), area.top() - line * 1.1, area.width(), line),
                     Qt::AlignLeft | Qt::AlignVCenter, band.name);
    const auto yOf = [&band, &area](double value) {
        // The share is 0 at band.low and 1 at band.high. Upside-down bands put band.low at the
        // top.
        const double share = (value - band.low) / (band.high - band.low);
        return band.upsideDown ? area.top() + share * area.height()
                               : area.bottom() - share * area.height();
    };
    const double labelWidth = area.left() - line / 4.0;
    painter.setPen(palette().color(QPalette::PlaceholderText));
    const double top = band.upsideDown ? band.low : band.high;
    const double bottom = band.upsideDown ? band.high : band.low;
    painter.drawText(QRectF(0, area.top(), labelWidth, line), Qt::AlignRight | Qt::AlignTop,
                     band.text(*this, top));
    painter.drawText(QRectF(0, area.bottom() - line, labelWidth, line),
                     Qt::AlignRight | Qt::AlignBottom, band.text(*this, bottom));
    QPainterPath path;
    bool drawing = false;
    for (std::size_t i = 0; i < band.values.size(); ++i) {
        if (!IsReading(band.values[i])) {
            drawing = false;
            continue;
        }
        // Values outside the usual range are clamped to the band's edge instead of being drawn
        // outside it.
        const QPointF point(XOf(i), std::clamp(yOf(band.values[i]), area.top(), area.bottom()));
        // moveTo starts a new stretch after a gap; lineTo continues the current stretch.
        drawing ? path.lineTo(point) : path.moveTo(point);
        drawing = true;
    }
    painter.setPen(QPen(band.colour, 1.5));
    painter.drawPath(path);
}

void TrackChart::PaintAxis(QPainter& painter) const {
    const QRectF plot = PlotArea();
    const double end = XValue(m_series->Size() - 1);
    // The negated test is also true for NaN, so a track with no length or duration gets no ticks.
    if (!(end > 0.0)) {
        return;
    }
    const int line = fontMetrics().height();
    const double labelWidth = fontMetrics().horizontalAdvance(QStringLiteral("0:00:00")) * 1.5;
    // As many labels as fit at 1.5 times the width of "0:00:00" each, and at least one.
    const int count = std::max(1, static_cast<int>(plot.width() / labelWidth));
    const double unit = m_againstTime ? 60.0 : m_units.unitMetres;
    // Steps are chosen in minutes or in the distance unit, then scaled back. For example, 2400 s
    // over 4 labels is 40 minutes, raw 10, so the step is 10 minutes, which is 600 s.
    const double step = NiceStep(end / unit, count) * unit;
    painter.setPen(palette().color(QPalette::PlaceholderText));
    // The small allowance lets a tick fall exactly on the end despite rounding.
    for (double value = 0.0; value <= end + 1e-9; value += step) {
        const double x = plot.left() + value / end * plot.width();
        const QString text =
            m_againstTime ? ClockText(value) : QString::number(value / m_units.unitMetres, 'g', 4);
        painter.drawText(QRectF(x - labelWidth / 2, plot.bottom() + line * 0.3, labelWidth, line),
                         Qt::AlignHCenter | Qt::AlignTop, text);
    }
    painter.drawText(QRectF(plot.left(), plot.bottom() + line * 0.3, plot.width(), line),
                     Qt::AlignRight | Qt::AlignTop,
                     m_againstTime ? tr("time") : m_units.DistanceUnit());
}

void TrackChart::PaintCache() {
    // The pixmap is sized in device pixels and tagged with the ratio, so it stays sharp on
    // high-density screens.
    m_cache = QPixmap(size() * devicePixelRatioF());
    m_cache.setDevicePixelRatio(devicePixelRatioF());
    m_cache.fill(palette().color(QPalette::Base));
    QPainter painter(&m_cache);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_series == nullptr || m_series->Empty() || m_bands.empty()) {
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap,
                         tr("The workout recorded no elevation, heart rate or pace."));
        return;
    }
    for (std::size_t band = 0; band < m_bands.size(); ++band) {
        PaintBand(painter, m_bands[band], BandArea(band));
    }
    PaintAxis(painter);
}

QString TrackChart::Reading() const {
    if (m_series == nullptr || m_cursor < 0) {
        return tr("Point at the chart to read its values.");
    }
    const auto index = static_cast<std::size_t>(m_cursor);
    // Distance and time come first, followed by each band that has a reading at the cursor.
    QStringList parts{m_units.Distance(m_series->metres[index]),
                      ClockText(m_series->seconds[index])};
    for (const Band& band : m_bands) {
        if (IsReading(band.values[index])) {
            parts << band.text(*this, band.values[index]);
        }
    }
    return parts.join(QStringLiteral(" · "));
}

void TrackChart::paintEvent(QPaintEvent*) {
    // The cache is rebuilt only after it has been dropped, so cursor moves only repaint on top of
    // it.
    if (m_cache.isNull()) {
        PaintCache();
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_cache);
    painter.setPen(palette().color(QPalette::Text));
    const int line = fontMetrics().height();
    painter.drawText(QRectF(PlotArea().left(), 0, width() - PlotArea().left(), line * 1.2),
                     Qt::AlignLeft | Qt::AlignVCenter, Reading());
    if (m_cursor >= 0 && m_series != nullptr && !m_bands.empty()) {
        const double x = XOf(static_cast<std::size_t>(m_cursor));
        painter.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DashLine));
        painter.drawLine(QPointF(x, PlotArea().top()), QPointF(x, PlotArea().bottom()));
    }
}

void TrackChart::resizeEvent(QResizeEvent* event) {
    m_cache = QPixmap();
    QWidget::resizeEvent(event);
}

void TrackChart::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) {
        m_cache = QPixmap();
    }
    QWidget::changeEvent(event);
}

void TrackChart::mouseMoveEvent(QMouseEvent* event) {
    SetCursorIndex(IndexAtX(event->position().x()));
}

void TrackChart::keyPressEvent(QKeyEvent* event) {
    if (m_series == nullptr || m_series->Empty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The arrow keys move about 1/200 of the track, and at least one sample; with 1000 samples,
    // the step is 5.
    const int step = std::max(1, static_cast<int>(m_series->Size() / 200));
    if (event->key() == Qt::Key_Left) {
        // From no cursor, Left lands on 0, because max turns -1 minus the step into 0.
        SetCursorIndex(std::max(0, m_cursor - step));
    } else if (event->key() == Qt::Key_Right) {
        // From no cursor, Right also starts at the first sample. SetCursorIndex clamps a step past
        // the end to the last sample.
        SetCursorIndex(m_cursor < 0 ? 0 : m_cursor + step);
    } else {
        QWidget::keyPressEvent(event);
    }
}

} // namespace fellstride
