#include "platform/qt/ColumnWidth.h"

#include <QFontMetrics>
#include <QWidget>

#include <algorithm>

namespace fellstride {

namespace {

// Average character width of the handheld's 8-point system font.
constexpr double kHandheldCharWidth = 5.0;

} // namespace

int ScaledColumnWidth(const QWidget* list, int handheldPixels) {
    const double scale = std::max(1.0, list->fontMetrics().averageCharWidth() / kHandheldCharWidth);
    return static_cast<int>(handheldPixels * scale + 0.5);
}

} // namespace fellstride
