#pragma once

// The route's shape, drawn from the track's positions alone (no map), with
// its start, its end and the point the chart's cursor reads.

#include <QWidget>

namespace fellstride {

namespace workouts {
struct TrackSeries;
} // namespace workouts

class RouteView : public QWidget {
    Q_OBJECT

public:
    explicit RouteView(QWidget* parent = nullptr);

    // series must outlive the view, or be replaced first; nullptr clears it.
    void SetSeries(const workouts::TrackSeries* series);
    // The point to mark, an index into the series; -1 for none.
    void SetMarker(int index);

    QSize sizeHint() const override { return {320, 240}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointF Place(std::size_t index, const QRectF& area) const;
    void Measure();

    const workouts::TrackSeries* m_series = nullptr;
    int m_marker = -1;
    // The positions' extent, longitudes scaled to ground distance.
    QRectF m_extent;
    bool m_hasPositions = false;
    double m_lonScale = 1.0;
};

} // namespace fellstride
