/*
 * Builds the About box from the About template and writes a fixed program name and version number
 * into its two labels.
 */
#include "ui/CAboutBox.h"

#include "platform/qt/DialogBuilder.h"
#include "res/AboutTemplate.h"

#include <QLabel>

namespace fellstride {

CAboutBox::CAboutBox(QWidget* parent) : QDialog(parent) {
    BuildDialog(res::AboutTemplate(), this);
    FindControl<QLabel>(this, res::kAboutProgramName)
        ->setText(QStringLiteral("Fellstride for PocketPC"));
    FindControl<QLabel>(this, res::kAboutVersion)
        ->setText(QStringLiteral("Version: %1.%2.%3").arg(1).arg(2).arg(1));
}

} // namespace fellstride
