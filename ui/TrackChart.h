#pragma once

// Elevation, heart rate and pace (or speed) of a kept track, one band each
// over a shared axis of distance or time. A cursor follows the mouse (or the
// arrow keys) and reads every band's value at its point.

#include "ui/WorkoutUnits.h"

#include <QPixmap>
#include <QWidget>

#include <vector>

namespace fellstride {

namespace workouts {
struct TrackSeries;
} // namespace workouts

class TrackChart : public QWidget {
    Q_OBJECT

public:
    explicit TrackChart(QWidget* parent = nullptr);

    // series must outlive the chart, or be replaced first; nullptr clears it.
    void SetSeries(const workouts::TrackSeries* series, const WorkoutUnits& units);
    void SetAgainstTime(bool againstTime);
    // The series index under the cursor, -1 for none.
    int CursorIndex() const { return m_cursor; }
    void SetCursorIndex(int index);
    // The cursor's reading: "3.42 km · 0:17:05 · 132 m · 151 bpm · 5:01 /km".
    QString Reading() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void CursorMoved(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Band {
        QString name;
        std::vector<double> values;
        double low = 0.0;
        double high = 1.0;
        bool upsideDown = false; // pace: faster is higher
        QColor colour;
        QString (*text)(const TrackChart&, double) = nullptr;
    };

    void BuildBands();
    QRectF PlotArea() const;
    QRectF BandArea(std::size_t band) const;
    double XOf(std::size_t index) const;
    double XValue(std::size_t index) const;
    void PaintCache();
    void PaintBand(QPainter& painter, const Band& band, const QRectF& area) const;
    void PaintAxis(QPainter& painter) const;
    int IndexAtX(double x) const;

    const workouts::TrackSeries* m_series = nullptr;
    WorkoutUnits m_units;
    bool m_againstTime = false;
    std::vector<Band> m_bands;
    int m_cursor = -1;
    QPixmap m_cache;
};

} // namespace fellstride
