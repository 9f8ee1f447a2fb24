#pragma once

// FELLSTRIDE_TEST_FONT_SCALE=2 in the environment makes the application font
// twice as large, as a user with large print would set it.

#include <QApplication>
#include <QFont>

#include <cstdlib>

namespace fellstride::test {

inline void UseFontScaleFromEnvironment() {
    const char* scale = std::getenv("FELLSTRIDE_TEST_FONT_SCALE");
    if (scale == nullptr) {
        return;
    }
    QFont font = QApplication::font();
    const double factor = std::atof(scale);
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * factor);
    } else {
        font.setPixelSize(static_cast<int>(font.pixelSize() * factor));
    }
    QApplication::setFont(font);
}

} // namespace fellstride::test
