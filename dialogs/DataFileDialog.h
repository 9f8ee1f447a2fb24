#pragma once

// The "Data File" dialog: shows the full path of the data file and lets the
// user pick another existing file. The pick is written to the "DataFile"
// setting on OK only, and the caller then opens it: a setting changed on
// Cancel would name a file the open log does not write.

#include <QDialog>
#include <QString>

class QLineEdit;

namespace fellstride {

class SettingsStore;

class DataFileDialog final : public QDialog {
public:
    DataFileDialog(SettingsStore& settings, QWidget* owner = nullptr);

    void OnUseDifferentFile();
    // Writes the chosen file, if any, to the setting, then closes with OK.
    void accept() override;

    // The folder the file picker starts in: the folder of the data file, where a
    // relative path lives in the user's data folder.
    static QString StartFolder(const QString& dataFile);

private:
    void ShowPath(const QString& path);
    SettingsStore& m_rSettings;
    QLineEdit* m_path = nullptr;
    QString m_chosen;
};

} // namespace fellstride
