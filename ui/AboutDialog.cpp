#include "ui/AboutDialog.h"

#include "platform/core/ProgramIdentity.h"
#include "platform/core/Version.h"
#include "platform/qt/DialogBuilder.h"
#include "platform/settings/QtText.h"
#include "res/AboutTemplate.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QSpacerItem>

namespace fellstride {

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    BuildDialog(res::AboutTemplate(), this);
    KeepFixedSize(this);
    FindControl<QLabel>(this, res::kAboutProgramName)->setText(ToQString(kDisplayName));
    FindControl<QLabel>(this, res::kAboutVersion)
        ->setText(tr("Version: %1").arg(ToQString(kVersionText)));
    FindControl<QLabel>(this, res::kAboutLicence)
        ->setText(tr("Licence: %1").arg(QStringLiteral("GPL-3.0-or-later")));
    // The Qt the program runs on, which may be newer than the one it was built with.
    FindControl<QLabel>(this, res::kAboutQtVersion)
        ->setText(tr("Qt version: %1").arg(QString::fromLatin1(qVersion())));
    // The box is only as wide as its lines, too narrow for "About This Program"
    // beside the title bar's buttons: room for the title and about four buttons.
    const QFontMetrics metrics(font());
    const int titleRoom = metrics.horizontalAdvance(windowTitle()) + 8 * metrics.height();
    layout()->addItem(new QSpacerItem(titleRoom, 0, QSizePolicy::Fixed, QSizePolicy::Minimum));
}

} // namespace fellstride
