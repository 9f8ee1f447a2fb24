#pragma once

// This year's running total beside last year's: two lines over the days of
// the year, this year's in the palette's highlight colour up to today, last
// year's in its text colour, dashed, with a legend naming the years. The
// tooltip gives both values of the day under the pointer.

#include <QWidget>

#include <functional>
#include <vector>

namespace fellstride {

class RunningTotalChart : public QWidget {
    Q_OBJECT
public:
    struct Line {
        int year = 0;
        std::vector<double> byDay; // from 1 January
    };
    // A value as the tooltip writes it.
    using ValueText = std::function<QString(double)>;

    explicit RunningTotalChart(QWidget* parent);

    void SetLines(Line thisYear, Line lastYear, const QString& title, ValueText valueText);
    // "12 Mar: 2026 412.3 km, 2025 388.0 km"; empty off the plot.
    QString ToolTipAt(const QPoint& point) const;
    const QString& Title() const { return m_title; }

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    QRect Plot() const;
    double Largest() const;
    void PaintLine(QPainter& painter, const QRect& plot, const Line& line, double top) const;
    void PaintLegend(QPainter& painter) const;

    Line m_thisYear;
    Line m_lastYear;
    QString m_title;
    ValueText m_valueText;
};

} // namespace fellstride
