/*
 * Turns template rectangles into nested Qt layouts by recursive splitting. Arranger::Arrange cuts
 * the items into vertical bands. One band becomes a QHBoxLayout of columns. Several bands become a
 * QGridLayout when a column break runs through all of them, otherwise a QVBoxLayout of bands, each
 * arranged again. Dialog units become pixels only for indents and gaps.
 */
#include "platform/qt/TemplateLayout.h"

#include "platform/qt/DialogBuilder.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <climits>

namespace fellstride {

namespace {

// Dialog units. A row set in from the others by at least kMinIndent keeps its
// indent (up to kMaxIndent); a smaller offset is only the template's margin.
// Rows further apart than kMinGap keep part of their gap (up to kMaxGap).
constexpr int kMinIndent = 4;
constexpr int kMaxIndent = 60;
constexpr int kMinGap = 6;
// Example: a gap of 9 units between rows adds half of 9 units' height in pixels; 20 units is
// capped at 12, giving half of 12; 5 units adds nothing.
constexpr int kMaxGap = 12;
// A row of buttons whose free space on either side differs by less than this
// stays centred.
constexpr int kCentreTolerance = 8;

using Items = std::vector<const PlacedWidget*>;

int Begin(const PlacedWidget* item, bool vertical) {
    return vertical ? item->units.top() : item->units.left();
}

// End is one past the last unit, so an item that starts exactly where another ends does not
// overlap it.
int End(const PlacedWidget* item, bool vertical) {
    return Begin(item, vertical) + (vertical ? item->units.height() : item->units.width());
}

// Splits the items where their shadows on one axis leave a gap, in order.
std::vector<Items> Split(Items items, bool vertical) {
    std::stable_sort(items.begin(), items.end(), [vertical](auto* a, auto* b) {
        return Begin(a, vertical) < Begin(b, vertical);
    });
    std::vector<Items> groups;
    int groupEnd = INT_MIN;
    for (const PlacedWidget* item : items) {
        // Example on the vertical axis: items at top 7 with height 18, at top 29 with height 14,
        // and two at top 46 with height 14 give three groups, the last holding both.
        if (groups.empty() || Begin(item, vertical) >= groupEnd) {
            groups.emplace_back();
            groupEnd = End(item, vertical);
        }
        groups.back().push_back(item);
        // The group's end grows with its longest item, so a tall item pulls in every later item
        // that starts before it ends.
        groupEnd = std::max(groupEnd, End(item, vertical));
    }
    return groups;
}

QRect Bounds(const Items& items) {
    // A null QRect united with another gives the other, so the first item sets the bounds; an
    // empty list gives a null rectangle.
    QRect bounds;
    for (const PlacedWidget* item : items) {
        bounds = bounds.united(item->units);
    }
    return bounds;
}

bool Any(const Items& items, bool PlacedWidget::*flag) {
    return std::any_of(items.begin(), items.end(), [flag](auto* item) { return item->*flag; });
}

bool AnyIn(const std::vector<Items>& groups, bool PlacedWidget::*flag) {
    return std::any_of(groups.begin(), groups.end(),
                       [flag](const Items& items) { return Any(items, flag); });
}

bool AllButtons(const Items& items) {
    return std::all_of(items.begin(), items.end(), [](auto* item) { return item->isButton; });
}

class Arranger {
public:
    explicit Arranger(QWidget* container) : m_container(container) {}

    // area: the dialog units the items share with their neighbours, for indents.
    QLayout* Arrange(const Items& items, const QRect& area) {
        // Several vertical bands go to Rows; a single band means all items share height, so they
        // form one row.
        const std::vector<Items> rows = Split(items, true);
        if (rows.size() > 1) {
            return Rows(rows, area);
        }
        return Row(ColumnsOf(items), area);
    }

private:
    int Width(int units) const { return DialogUnitsToPixels(m_container, 0, 0, units, 0).width(); }
    int Height(int units) const {
        return DialogUnitsToPixels(m_container, 0, 0, 0, units).height();
    }

    // Controls that overlap in both directions are alternatives shown one at a
    // time (a hidden edit over a drop-down): they sit side by side.
    static std::vector<Items> ColumnsOf(const Items& items) {
        std::vector<Items> columns = Split(items, false);
        // Without this, AddCell would arrange the same column again, which would split it the same
        // way and never end.
        if (columns.size() == 1 && items.size() > 1) {
            const Items overlapping = columns.front();
            columns.clear();
            for (const PlacedWidget* item : overlapping) {
                columns.push_back({item});
            }
        }
        return columns;
    }

    void AddCell(QBoxLayout* row, const Items& column) {
        if (column.size() == 1) {
            const PlacedWidget* item = column.front();
            row->addWidget(item->widget, 0, item->growsTall ? Qt::Alignment() : Qt::AlignVCenter);
        } else {
            row->addLayout(Arrange(column, Bounds(column)));
        }
    }

    QLayout* Row(const std::vector<Items>& columns, const QRect& area) {
        auto* row = new QHBoxLayout;
        const QRect bounds = Bounds(columns.front()).united(Bounds(columns.back()));
        const int before = bounds.left() - area.left();
        const int after = area.right() - bounds.right();
        const bool buttons = std::all_of(columns.begin(), columns.end(), AllButtons);
        // Example: an area spanning 0..127 with buttons spanning 70..120 gives before 70 and after
        // 7. The buttons are not centred, so the only stretch goes before them and they sit at the
        // right.
        const bool centred = buttons && std::abs(before - after) < kCentreTolerance;
        if (buttons && (centred || before > after)) {
            row->addStretch();
        } else if (before >= kMinIndent) {
            row->addSpacing(Width(std::min(before, kMaxIndent)));
        }
        for (const Items& column : columns) {
            AddCell(row, column);
        }
        // A widget that grows wide takes the spare width itself; right-aligned buttons get no
        // stretch after them.
        if (!AnyIn(columns, &PlacedWidget::growsWide) && (!buttons || centred || before <= after)) {
            row->addStretch();
        }
        return row;
    }

    QLayout* Rows(const std::vector<Items>& rows, const QRect& area) {
        Items all;
        for (const Items& row : rows) {
            all.insert(all.end(), row.begin(), row.end());
        }
        // If splitting all the items together still finds more than one column, a gap runs through
        // every band at the same place, so a grid lines the bands up.
        const std::vector<Items> columns = Split(all, false);
        if (columns.size() > 1) {
            return Grid(rows, columns);
        }
        auto* stack = new QVBoxLayout;
        const bool growsTall = AnyIn(rows, &PlacedWidget::growsTall);
        // INT_MAX makes the first gap negative, so no spacing goes above the first band.
        int previousBottom = INT_MAX;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const QRect bounds = Bounds(rows[i]);
            const int gap = bounds.top() - previousBottom;
            // QRect's bottom is inclusive, hence the + 1: a band at top 7 with height 18 ends at
            // 24, so a next band at 29 is 4 units away, below kMinGap, and gets no spacing.
            previousBottom = bounds.bottom() + 1;
            // Buttons under the rest of a page stay at the bottom.
            if (!growsTall && i + 1 == rows.size() && i > 0 && AllButtons(rows[i])) {
                stack->addStretch();
            } else if (gap >= kMinGap) {
                stack->addSpacing(Height(std::min(gap, kMaxGap)) / 2);
            }
            stack->addLayout(Arrange(rows[i], area));
        }
        // When nothing grows tall, spare height collects under the content, unless the last band
        // is buttons, which already have a stretch above them.
        if (!growsTall && !AllButtons(rows.back())) {
            stack->addStretch();
        }
        return stack;
    }

    // Every row breaks at the same places: the columns line up in a grid.
    QLayout* Grid(const std::vector<Items>& rows, const std::vector<Items>& columns) {
        auto* grid = new QGridLayout;
        const auto columnOf = [&columns](const PlacedWidget* item) {
            for (std::size_t c = 0; c < columns.size(); ++c) {
                if (std::find(columns[c].begin(), columns[c].end(), item) != columns[c].end()) {
                    return static_cast<int>(c);
                }
            }
            return 0;
        };
        for (std::size_t r = 0; r < rows.size(); ++r) {
            std::vector<Items> cells(columns.size());
            for (const PlacedWidget* item : rows[r]) {
                cells[static_cast<std::size_t>(columnOf(item))].push_back(item);
            }
            for (std::size_t c = 0; c < cells.size(); ++c) {
                AddGridCell(grid, cells[c], Bounds(columns[c]), static_cast<int>(r),
                            static_cast<int>(c));
            }
        }
        const bool growsWide = AnyIn(columns, &PlacedWidget::growsWide);
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const bool last = c + 1 == columns.size();
            // Columns holding a wide-growing item share the spare width; with none, the last
            // column takes it all.
            if (growsWide ? Any(columns[c], &PlacedWidget::growsWide) : last) {
                grid->setColumnStretch(static_cast<int>(c), 1);
            }
        }
        if (!AnyIn(rows, &PlacedWidget::growsTall)) {
            // An extra empty row below the last takes the spare height, keeping the rows at the
            // top.
            grid->setRowStretch(static_cast<int>(rows.size()), 1);
        }
        return grid;
    }

    void AddGridCell(QGridLayout* grid, const Items& cell, const QRect& area, int row, int column) {
        if (cell.empty()) {
            return;
        }
        if (cell.size() > 1) {
            grid->addLayout(Arrange(cell, area), row, column);
            return;
        }
        const PlacedWidget* item = cell.front();
        Qt::Alignment alignment;
        if (!item->growsWide) {
            alignment |= Qt::AlignLeft;
        }
        if (!item->growsTall) {
            alignment |= Qt::AlignVCenter;
        }
        grid->addWidget(item->widget, row, column, alignment);
    }

    QWidget* m_container;
};

} // namespace

QBoxLayout* ArrangeWidgets(const std::vector<PlacedWidget>& widgets, QWidget* container) {
    // Constructed with container, so it becomes container's layout.
    auto* layout = new QVBoxLayout(container);
    Items items;
    for (const PlacedWidget& widget : widgets) {
        items.push_back(&widget);
    }
    if (!items.empty()) {
        layout->addLayout(Arranger(container).Arrange(items, Bounds(items)));
    }
    return layout;
}

} // namespace fellstride
