/*
 * Shows the data file the settings name and lets the user pick another one. The path shown is the
 * setting resolved by DataFilePath, and the file picker starts in that file's folder. A chosen
 * file is made absolute and checked before it is shown. The pick is held in the dialog and written
 * to the DataFile setting only by accept, so Cancel leaves the setting untouched.
 */
#include "dialogs/CDataFileDlg.h"

#include "model/SettingsStore.h"
#include "platform/core/FileError.h"
#include "platform/core/ReadableFileCheck.h"
#include "platform/qt/DialogBuilder.h"
#include "platform/qt/Prompts.h"
#include "platform/settings/DataFolder.h"
#include "platform/settings/QtText.h"
#include "res/DataFileTemplate.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace fellstride {

namespace {

QString DataFileSetting(const SettingsStore& settings) {
    return QString::fromStdU16String(settings.ReadSettingString(SettingId::DataFile));
}

} // namespace

CDataFileDlg::CDataFileDlg(SettingsStore& settings, QWidget* owner)
    : QDialog(owner), m_rSettings(settings) {
    setWindowTitle(QString::fromStdU16String(res::DataFileTemplate().caption));
    auto* controls = new QWidget(this);
    // The template's own margins are dropped, and the outer layout below supplies the spacing
    // around the controls and the buttons.
    BuildControls(res::DataFileTemplate(), controls)->setContentsMargins(0, 0, 0, 0);
    m_pPath = FindControl<QLineEdit>(controls, res::kDataFilePathId);
    connect(FindControl<QPushButton>(controls, res::kDataFileChooseId), &QPushButton::clicked, this,
            &CDataFileDlg::OnUseDifferentFile);

    // The template has no OK or Cancel of its own; the frame supplies them.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(controls);
    layout->addWidget(buttons);
    KeepFixedSize(this);

    // Shown in full, however long, where a relative name really lives.
    m_pPath->setText(DataFilePath(DataFileSetting(m_rSettings)));
    // Scrolls to the start, so a long path shows its beginning rather than its end.
    m_pPath->setCursorPosition(0);
}

QString CDataFileDlg::StartFolder(const QString& dataFile) {
    return QFileInfo(DataFilePath(dataFile)).absolutePath();
}

void CDataFileDlg::OnUseDifferentFile() {
    const std::optional<QString> chosen =
        AppPrompts().OpenFile(this, StartFolder(DataFileSetting(m_rSettings)),
                              QStringLiteral("Data Files (*.dat);;All Files (*)"));
    if (!chosen) {
        return;
    }
    // Made absolute so the stored setting does not depend on the current folder.
    const QString path = QFileInfo(*chosen).absoluteFilePath();
    // A pipe, a device or a folder would hang or fail the next start: say
    // what it is and keep the data file as it was.
    const FileError refusal = CheckReadablePath(QFile::encodeName(path).toStdString());
    // A missing file passes the check. Only a path that exists but cannot be read as a file is
    // refused, with the reason shown.
    if (refusal.Failed() && refusal.kind != FileKind::Missing) {
        AppPrompts().Message(
            this, ToQString(DescribeFileError(refusal, QFile::encodeName(path).toStdString())),
            windowTitle(), Prompts::Icon::Warning, Prompts::Buttons::Ok);
        return;
    }
    m_chosen = path;
    m_pPath->setText(m_chosen);
    m_pPath->setCursorPosition(0);
}

void CDataFileDlg::accept() {
    // An empty pick means the user chose nothing, so OK without a pick leaves the setting as it
    // was.
    if (!m_chosen.isEmpty()) {
        m_rSettings.WriteSettingString(SettingId::DataFile, m_chosen.toStdU16String());
    }
    QDialog::accept();
}

} // namespace fellstride
