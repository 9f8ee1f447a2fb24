#pragma once

// Arranges a template's controls in Qt layouts. Their positions in dialog units
// give only order and grouping: controls that share a band of height form a row,
// a row runs left to right, controls stacked within one column of a row form a
// column, and where every row breaks at the same places the rows share a grid so
// that their columns line up. Sizes come from the widgets themselves, so no text
// is cut at any font size or scale.

#include <QRect>

#include <vector>

class QBoxLayout;
class QWidget;

namespace fellstride {

struct PlacedWidget {
    QWidget* widget = nullptr;
    QRect units;            // the template's rectangle; a drop-down's without its open list
    bool growsWide = false; // takes spare width: lists, long edits, wrapped text
    bool growsTall = false; // takes spare height: lists, multi-line edits
    bool isButton = false;
};

// Lays out the widgets, children of container, and returns container's layout.
QBoxLayout* ArrangeWidgets(const std::vector<PlacedWidget>& widgets, QWidget* container);

} // namespace fellstride
