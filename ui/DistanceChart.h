#pragma once

// The bar chart under the Summary Screen's table: one statistic (the distance
// unless the user picks another) for every period of the chosen time frame,
// oldest on the left, on a value axis in the statistic's unit. Periods that
// cannot share one axis (this week beside the total) each get a panel of their
// own, scaled to themselves, with the value written on the bar. Every bar
// tells its period and exact value in a tooltip.

#include <QRect>
#include <QString>
#include <QWidget>

#include <vector>

namespace fellstride {

class DistanceChart : public QWidget {
    Q_OBJECT
public:
    struct Bar {
        QString label; // period name under the bar
        float value = 0.0f;
        QString valueText; // the exact value, as the table shows it
    };

    explicit DistanceChart(QWidget* parent);

    // Bars from left to right; title names the statistic and its unit. With
    // separateScales each bar is drawn on a scale of its own. No bars: the
    // chart says that no entries match.
    void SetBars(std::vector<Bar> bars, const QString& title, bool separateScales = false);

    std::vector<float> BarValues() const;
    std::vector<QString> BarLabels() const;
    const QString& Title() const { return m_title; }
    bool SeparateScales() const { return m_separateScales; }
    // The tooltip of the bar at a point: "period: value"; empty off the bars.
    QString ToolTipAt(const QPoint& point) const;

    static QString NoEntriesText() { return tr("No entries match."); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct Axis {
        float top = 1.0f;
        float step = 1.0f;
    };
    static Axis AxisFor(float largest);
    Axis LargestAxis() const;
    QRect BarArea(const QFontMetrics& metrics) const;
    void PaintAxis(QPainter& painter, const QRect& plot, const Axis& axis) const;
    void PaintBars(QPainter& painter, const QRect& plot, const Axis& axis) const;
    void PaintPanels(QPainter& painter, const QRect& area) const;
    QRectF BarRect(const QRect& plot, double left, double slot, float value, float top) const;

    std::vector<Bar> m_bars;
    QString m_title;
    bool m_separateScales = false;
};

} // namespace fellstride
