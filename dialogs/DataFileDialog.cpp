#include "dialogs/DataFileDialog.h"

#include "model/SettingsStore.h"
#include "platform/core/FileError.h"
#include "platform/core/ReadableFileCheck.h"
#include "platform/qt/DialogBuilder.h"
#include "platform/qt/Prompts.h"
#include "platform/settings/DataFolder.h"
#include "platform/settings/QtText.h"
#include "res/DataFileTemplate.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace fellstride {

namespace {

QString DataFileSetting(const SettingsStore& settings) {
    return QString::fromStdU16String(settings.Read(setting::DataFile));
}

} // namespace

DataFileDialog::DataFileDialog(SettingsStore& settings, QWidget* owner)
    : QDialog(owner), m_rSettings(settings) {
    setWindowTitle(ToTranslatedQString(kTemplateTextContext, res::DataFileTemplate().caption));
    auto* controls = new QWidget(this);
    BuildControls(res::DataFileTemplate(), controls)->setContentsMargins(0, 0, 0, 0);
    m_path = FindControl<QLineEdit>(controls, res::kDataFilePathId);
    connect(FindControl<QPushButton>(controls, res::kDataFileChooseId), &QPushButton::clicked, this,
            &DataFileDialog::OnUseDifferentFile);

    // The template has no OK or Cancel of its own; the frame supplies them.
    QDialogButtonBox* buttons = MakeOkCancel(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(controls);
    layout->addWidget(buttons);
    KeepFixedSize(this);

    // Shown in full where a relative name really lives.
    ShowPath(DataFilePath(DataFileSetting(m_rSettings)));
}

// The field grows with the path, up to about 80 characters, so that a usual
// path is seen whole; a longer one scrolls from its start.
void DataFileDialog::ShowPath(const QString& path) {
    const QFontMetrics metrics = m_path->fontMetrics();
    const int room = metrics.horizontalAdvance(path) + 3 * metrics.averageCharWidth();
    m_path->setMinimumWidth(std::min(room, 80 * metrics.averageCharWidth()));
    m_path->setText(path);
    m_path->setCursorPosition(0);
}

QString DataFileDialog::StartFolder(const QString& dataFile) {
    return QFileInfo(DataFilePath(dataFile)).absolutePath();
}

void DataFileDialog::OnUseDifferentFile() {
    const std::optional<QString> chosen = AppPrompts().OpenFile(
        this, StartFolder(DataFileSetting(m_rSettings)),
        QCoreApplication::translate("DataFileDialog", "Data Files (*.dat);;All Files (*)"));
    if (!chosen) {
        return;
    }
    const QString path = QFileInfo(*chosen).absoluteFilePath();
    // A pipe, a device or a folder would hang or fail the next start: say
    // what it is and keep the data file as it was.
    const FileError refusal = CheckReadablePath(QFile::encodeName(path).toStdString());
    if (refusal.Failed() && refusal.kind != FileKind::Missing) {
        AppPrompts().Message(
            this, ToQString(DescribeFileErrorText(refusal, QFile::encodeName(path).toStdString())),
            windowTitle(), Prompts::Icon::Warning, Prompts::Buttons::Ok);
        return;
    }
    m_chosen = path;
    ShowPath(m_chosen);
}

void DataFileDialog::accept() {
    if (!m_chosen.isEmpty()) {
        m_rSettings.Write(setting::DataFile, m_chosen.toStdU16String());
    }
    QDialog::accept();
}

} // namespace fellstride
