/*
 * Builds the About box from the shared About template, keeps it at a fixed size, and fills its
 * program-name and version labels from the program's identity and version constants.
 */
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
    FindControl<QLabel>(this, res::kAboutProgramName)->setText(ToQString(kFullName));
    // The version line goes through tr, so a translation can word it differently around the
    // number.
    FindControl<QLabel>(this, res::kAboutVersion)
        ->setText(tr("Version: %1").arg(ToQString(kVersionText)));
}

} // namespace fellstride
