/*
 * Draws a track's route without a map. Measure runs on each SetSeries and finds the bounding box
 * of the valid positions, with longitudes scaled by the cosine of the middle latitude. Place fits
 * that box into the widget at one scale for both axes. paintEvent traces a path that breaks at NaN
 * positions, then marks the first and last valid points and the marker. The series pointer is only
 * borrowed.
 */
#include "ui/RouteView.h"

#include "workouts/TrackSeries.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace fellstride {

namespace {

const QColor kStart(46, 158, 68);
const QColor kEnd(214, 64, 64);

// A point counts only when both coordinates are numbers; a NaN in either one makes a gap.
bool HasPosition(const workouts::TrackSeries& series, std::size_t index) {
    return !std::isnan(series.latitude[index]) && !std::isnan(series.longitude[index]);
}

} // namespace

RouteView::RouteView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("routeView"));
    setMinimumSize(160, 120);
}

void RouteView::SetSeries(const workouts::TrackSeries* series) {
    m_series = series;
    // Reset because an index into the old series may not exist in the new one.
    m_marker = -1;
    Measure();
    update();
}

void RouteView::SetMarker(int index) {
    m_marker = index;
    update();
}

void RouteView::Measure() {
    m_extent = QRectF();
    m_hasPositions = false;
    if (m_series == nullptr) {
        return;
    }
    // The bounds start inverted, so the first valid point sets all four of them.
    double minLat = 90, maxLat = -90, minLon = 180, maxLon = -180;
    bool any = false;
    for (std::size_t i = 0; i < m_series->Size(); ++i) {
        if (HasPosition(*m_series, i)) {
            minLat = std::min(minLat, m_series->latitude[i]);
            maxLat = std::max(maxLat, m_series->latitude[i]);
            minLon = std::min(minLon, m_series->longitude[i]);
            maxLon = std::max(maxLon, m_series->longitude[i]);
            any = true;
        }
    }
    m_hasPositions = any;
    if (!any) {
        return;
    }
    // Near enough flat for a workout: a degree of longitude shrinks with latitude.
    m_lonScale = std::cos((minLat + maxLat) / 2 * std::numbers::pi / 180.0);
    m_extent = QRectF(QPointF(minLon * m_lonScale, minLat), QPointF(maxLon * m_lonScale, maxLat));
}

QPointF RouteView::Place(std::size_t index, const QRectF& area) const {
    // The larger span fits the smaller side of the area, which keeps the shape undistorted. The
    // 1e-9 floor stops a single-point route from dividing by zero and puts that point at the
    // centre.
    const double span = std::max({m_extent.width(), m_extent.height(), 1e-9});
    const double scale = std::min(area.width(), area.height()) / span;
    const QPointF centre = area.center();
    const double x = m_series->longitude[index] * m_lonScale - m_extent.center().x();
    const double y = m_series->latitude[index] - m_extent.center().y();
    // y is subtracted because screen y grows downward while latitude grows northward.
    return {centre.x() + x * scale, centre.y() - y * scale};
}

void RouteView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), palette().base());
    if (!m_hasPositions) {
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap,
                         tr("The workout recorded no positions."));
        return;
    }
    const int margin = fontMetrics().height();
    const QRectF area = QRectF(rect()).adjusted(margin, margin, -margin, -margin);
    QPainterPath path;
    bool drawing = false;
    std::size_t first = m_series->Size();
    std::size_t last = 0;
    for (std::size_t i = 0; i < m_series->Size(); ++i) {
        if (!HasPosition(*m_series, i)) {
            drawing = false;
            continue;
        }
        first = std::min(first, i);
        last = i;
        const QPointF point = Place(i, area);
        // After a gap the next point starts a new subpath, so missing positions leave a break
        // instead of a straight jump.
        drawing ? path.lineTo(point) : path.moveTo(point);
        drawing = true;
    }
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2.5, Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    painter.drawPath(path);
    const double dot = fontMetrics().height() / 3.0;
    painter.setPen(QPen(palette().color(QPalette::Base), 1.5));
    painter.setBrush(kEnd);
    // The start is drawn after the end, so it stays visible when a loop ends where it began.
    painter.drawEllipse(Place(last, area), dot, dot);
    painter.setBrush(kStart);
    painter.drawEllipse(Place(first, area), dot, dot);
    // Skipped when the marker is out of range or sits on a point with no position.
    if (m_marker >= 0 && static_cast<std::size_t>(m_marker) < m_series->Size() &&
        HasPosition(*m_series, static_cast<std::size_t>(m_marker))) {
        painter.setPen(QPen(palette().color(QPalette::Text), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(Place(static_cast<std::size_t>(m_marker), area), dot * 1.6, dot * 1.6);
    }
}

} // namespace fellstride
