#pragma once

// The "Data File" dialog: shows the path in the "DataFile" setting and lets the
// user pick another existing file. A pick is written to the setting at once,
// whichever way the dialog then closes; the open log stays on the file it was
// opened from until the next start.

#include <QDialog>
#include <QString>

class QLineEdit;

namespace fellstride {

class SettingsStore;

class CDataFileDlg final : public QDialog {
public:
    CDataFileDlg(SettingsStore& settings, QWidget* owner = nullptr);

    void OnUseDifferentFile();

    // The folder the file picker starts in: the folder of the data file, where a
    // relative path lives in the user's data folder.
    static QString StartFolder(const QString& dataFile);

private:
    SettingsStore& m_rSettings;
    QLineEdit* m_pPath = nullptr;
};

} // namespace fellstride
