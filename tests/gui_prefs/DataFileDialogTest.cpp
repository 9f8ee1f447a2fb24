/*
 * Tests the dialog that chooses the log's data file. The dialog shows the setting as a full path
 * under the data home and offers a file picker through the scripted prompts. It refuses picks that
 * are not regular files and writes a choice to the setting only on OK. RunDataFileDialog is
 * checked to report OK as true and Cancel as false.
 */
#include "PrefsTestSupport.h"

#include "dialogs/DataFileDialog.h"
#include "dialogs/PreferenceCommands.h"
#include "res/DataFileTemplate.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/stat.h>

namespace fellstride {
namespace {

class DataFileDialogTest : public PrefsTest {
protected:
    // An existing file to choose.
    QString MakeFile(const QString& name) {
        // Opening for writing creates an empty file in the temporary folder. The path is returned
        // even if that fails, and the EXPECT records the failure.
        const QString path = m_folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return path;
    }

    QString ShownPath(const DataFileDialog& dialog) const {
        return FindControl<QLineEdit>(&dialog, res::kDataFilePathId)->text();
    }

    QTemporaryDir m_folder;
};

// The dialog showed the raw setting ("Fellstride.dat"), and a file chosen was
// written to the setting even on Cancel, so the setting named a file the open
// log did not write.
TEST_F(DataFileDialogTest, ShowsTheFullPathAndWritesTheChoiceOnOkOnly) {
    const QString chosen = MakeFile(QStringLiteral("other.dat"));
    // Cancel runs first and leaves the setting, so the OK round starts again from
    // "Fellstride.dat". A relative setting is shown resolved under DataHome() and FellstridePPC,
    // and a pick stays only in the dialog until accept.
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        DataFileDialog dialog(m_settings);
        EXPECT_EQ(ShownPath(dialog), DataHome() + "/FellstridePPC/Fellstride.dat");
        EXPECT_TRUE(FindControl<QLineEdit>(&dialog, res::kDataFilePathId)->isReadOnly());

        m_prompts.QueueFile(chosen);
        dialog.OnUseDifferentFile();
        EXPECT_EQ(ShownPath(dialog), chosen);
        EXPECT_EQ(m_settings.Read(setting::DataFile), u"Fellstride.dat");
        ok ? dialog.accept() : dialog.reject();
        EXPECT_EQ(m_settings.Read(setting::DataFile),
                  ok ? chosen.toStdU16String() : std::u16string(u"Fellstride.dat"));
    }
}

TEST_F(DataFileDialogTest, ChosenFileThatIsNoRegularFileIsRefusedSayingWhatItIs) {
    const QString pipe = m_folder.filePath(QStringLiteral("pipe.dat"));
    // mkfifo makes a named pipe that only its owner can read and write, and ASSERT stops the test
    // if the system refuses.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const struct {
        QString path;
        QString said;
    } cases[] = {
        {pipe, "is a named pipe, not a data file"},
        {QStringLiteral("/dev/null"), "is a character device, not a data file"},
        {m_folder.path(), "is a folder, not a data file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        DataFileDialog dialog(m_settings);
        const QString shown = ShownPath(dialog);
        m_prompts.QueueFile(c.path);
        // The Ok answers the message that refuses the pick. Afterwards the shown path is unchanged
        // and accepting writes nothing new.
        m_prompts.QueueAnswer(Prompts::Answer::Ok);
        dialog.OnUseDifferentFile();
        ASSERT_FALSE(m_prompts.MessageTexts().isEmpty());
        EXPECT_TRUE(m_prompts.MessageTexts().last().contains(c.said))
            << m_prompts.MessageTexts().last().toStdString();
        EXPECT_EQ(ShownPath(dialog), shown);
        dialog.accept();
        EXPECT_EQ(m_settings.Read(setting::DataFile), u"Fellstride.dat");
    }
}

TEST_F(DataFileDialogTest, CancelledPickerChangesNothing) {
    DataFileDialog dialog(m_settings);
    // nullopt acts as a cancelled picker.
    m_prompts.QueueFile(std::nullopt);
    dialog.OnUseDifferentFile();
    EXPECT_EQ(ShownPath(dialog), DataHome() + "/FellstridePPC/Fellstride.dat");
    dialog.accept();
    EXPECT_EQ(m_settings.Read(setting::DataFile), u"Fellstride.dat");
}

TEST_F(DataFileDialogTest, PickerStartsInTheFolderOfTheDataFile) {
    const QString absolute = m_folder.filePath(QStringLiteral("logs/mine.dat"));
    const struct {
        QString dataFile;
        QString folder;
    } cases[] = {
        {QStringLiteral("Fellstride.dat"), DataHome() + QStringLiteral("/FellstridePPC")},
        {QStringLiteral("old/run.dat"), DataHome() + QStringLiteral("/FellstridePPC/old")},
        {absolute, m_folder.filePath(QStringLiteral("logs"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dataFile.toStdString());
        // A relative setting starts the picker under the data home folder, and an absolute one
        // starts it in its own folder. The scripted picker records the start folder as the caption
        // and the filter as the text.
        m_settings.Write(setting::DataFile, c.dataFile.toStdU16String());
        DataFileDialog dialog(m_settings);
        m_prompts.ClearShown();
        m_prompts.QueueFile(std::nullopt);
        dialog.OnUseDifferentFile();

        ASSERT_EQ(m_prompts.Shown().size(), 1u);
        EXPECT_EQ(m_prompts.Shown()[0].caption, QDir::cleanPath(c.folder)); // the start path
        EXPECT_EQ(m_prompts.Shown()[0].text, "Data Files (*.dat);;All Files (*)");
    }
}

TEST_F(DataFileDialogTest, LongPathIsShownInFull) {
    // 1 + 60 + 1 + 80 + 1 + 90 + 4 gives a 237-character path, which must reach the field whole.
    const QString longPath = QStringLiteral("/") + QString(60, 'd') + QStringLiteral("/") +
                             QString(80, 'e') + QStringLiteral("/") + QString(90, 'f') +
                             QStringLiteral(".dat");
    m_settings.Write(setting::DataFile, longPath.toStdU16String());
    DataFileDialog dialog(m_settings);
    EXPECT_EQ(ShownPath(dialog), longPath);
}

TEST_F(DataFileDialogTest, RunDataFileDialogTellsOkFromCancel) {
    for (bool ok : {true, false}) {
        // The timer fires inside the dialog's modal loop and closes the dialog as accepted or
        // rejected, which RunDataFileDialog must then return as true or false.
        QTimer::singleShot(0, [ok] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            ok ? dialog->accept() : dialog->reject();
        });
        EXPECT_EQ(RunDataFileDialog(nullptr, m_settings), ok);
    }
}

} // namespace
} // namespace fellstride
