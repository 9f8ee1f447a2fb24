#include "platform/qt/ColumnWidth.h"

#include "platform/qt/DialogBuilder.h"

#include <QFontMetrics>
#include <QWidget>

#include <algorithm>

namespace fellstride {

namespace {

// Average letter width of the handheld's 8-point system font.
constexpr double kHandheldLetterWidth = 5.0;

} // namespace

int ScaledColumnWidth(const QWidget* list, int handheldPixels) {
    const double scale = std::max(1.0, AverageLetterWidth(list) / kHandheldLetterWidth);
    return static_cast<int>(handheldPixels * scale + 0.5);
}

} // namespace fellstride
