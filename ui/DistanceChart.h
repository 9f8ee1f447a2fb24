#pragma once

// The bar chart under the Summary Screen's table: the distance of every period of
// the chosen time frame, oldest on the left, with a value axis in the summary unit.

#include <QString>
#include <QWidget>

#include <vector>

namespace fellstride {

class DistanceChart : public QWidget {
    Q_OBJECT
public:
    struct Bar {
        QString label; // compact period name under the bar
        float value = 0.0f;
    };

    explicit DistanceChart(QWidget* parent);

    // Bars from left to right; unitWord is "km" or "miles".
    void SetBars(std::vector<Bar> bars, const QString& unitWord);

    std::vector<float> BarValues() const;
    std::vector<QString> BarLabels() const;
    const QString& UnitWord() const { return m_unitWord; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Axis {
        float top = 1.0f;
        float step = 1.0f;
    };
    static Axis AxisFor(float largest);
    void PaintAxis(QPainter& painter, const QRect& plot, const Axis& axis) const;
    void PaintBars(QPainter& painter, const QRect& plot, const Axis& axis) const;

    std::vector<Bar> m_bars;
    QString m_unitWord;
};

} // namespace fellstride
