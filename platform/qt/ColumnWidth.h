#pragma once

// List column widths were chosen in pixels for the handheld's small system font;
// a desktop font is wider, so they grow with it and the texts stay whole.

class QWidget;

namespace fellstride {

int ScaledColumnWidth(const QWidget* list, int handheldPixels);

} // namespace fellstride
