#include "ui/AboutDialog.h"

#include "platform/core/ProgramIdentity.h"
#include "platform/core/Version.h"
#include "platform/qt/DialogBuilder.h"
#include "platform/settings/QtText.h"
#include "res/AboutTemplate.h"

#include <QLabel>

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
}

} // namespace fellstride
