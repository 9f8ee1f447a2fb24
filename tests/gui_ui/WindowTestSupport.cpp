/*
 * Helpers and a fixture that run the real application window inside a temporary home. SetUp points
 * the XDG config, data and runtime folders and the QSettings user path into that home and installs
 * the scripted prompts. A test then writes settings or a log file, calls Start to run
 * InitInstance, and reaches the window, view and list through Frame, View and List. Those
 * accessors dereference the running Application without a check, so they need Start to have
 * returned true. TearDown stops the app, then fails the test for each prompt the script marks
 * unexpected and for any queued answer left unused.
 */
#include "WindowTestSupport.h"

#include "model/LogDocument.h"
#include "model/SettingsStore.h"
#include "platform/qt/DialogBuilder.h"
#include "platform/settings/QtSettingsProfile.h"
#include "res/EditListTemplate.h"
#include "tests/support/TestLog.h"
#include "ui/Application.h"
#include "ui/Command.h"
#include "ui/LogView.h"
#include "ui/MainView.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

#include <cstdlib>

namespace fellstride::uitest {

// mkpath creates the data folder, which does not exist yet in a new temporary home.
void WriteLogFile(const QString& path, const std::vector<test::EntryValues>& entries) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    test::WriteTestLog(path.toStdU16String(), {{.position = 1, .name = u"Trail", .id = 1}},
                       entries);
}

void WhenDialogRuns(std::function<void(QDialog&)> action) {
    // A zero-delay single shot runs at the next turn of whichever event loop runs first. For a
    // command this is the dialog's own modal loop, so activeModalWidget is that dialog.
    QTimer::singleShot(0, [action = std::move(action)] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // A failed ASSERT returns only from this lambda, so the action is skipped and the test is
        // marked failed.
        ASSERT_NE(dialog, nullptr);
        action(*dialog);
    });
}

int RecordsInFile(const QString& path) {
    LogDocument log;
    // A file that does not load and a file without a program block both give -1.
    if (!log.Load(path.toStdU16String()).Ok() || !log.HasProgramBlock()) {
        return -1;
    }
    return log.RecordCount();
}

WindowTest::WindowTest() = default;
WindowTest::~WindowTest() = default;

void WindowTest::SetUp() {
    ASSERT_TRUE(m_home.isValid());
    // The environment is set before Start so that the application finds its settings, data and
    // runtime folders inside the temporary home; the last argument 1 overwrites existing values.
    setenv("XDG_CONFIG_HOME", qPrintable(m_home.path() + "/config"), 1);
    setenv("XDG_DATA_HOME", qPrintable(m_home.path() + "/data"), 1);
    // The lock by inode lives in the runtime folder, which must be private.
    const QString runtime = m_home.path() + "/run";
    ASSERT_TRUE(QDir().mkpath(runtime));
    // The runtime folder is given owner-only read, write and execute rights.
    ASSERT_TRUE(QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ExeOwner));
    setenv("XDG_RUNTIME_DIR", qPrintable(runtime), 1);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_home.path() + "/config");
    // The fixture's prompts answer every prompt the application shows. They are removed in
    // TearDown before the fixture that owns them is destroyed.
    SetAppPrompts(&m_prompts);
}

void WindowTest::TearDown() {
    // The app is stopped first, so prompts shown while it closes are also checked below.
    Stop();
    for (const auto& shown : m_prompts.Unexpected()) {
        ADD_FAILURE() << "Unexpected prompt: " << shown.caption.toStdString() << " / "
                      << shown.text.toStdString();
    }
    EXPECT_TRUE(m_prompts.AllAnswersUsed()) << "a queued answer was not used";
    SetAppPrompts(nullptr);
}

bool WindowTest::Start() {
    m_app = std::make_unique<Application>();
    const bool started = m_app->InitInstance();
    if (!started) {
        // On failure m_app is reset, so a null m_app means no application is running.
        m_app.reset();
    }
    return started;
}

void WindowTest::Stop() {
    m_app.reset();
}

QString WindowTest::DefaultDataPath() const {
    return m_home.path() + QStringLiteral("/data/FellstridePPC/Fellstride.dat");
}

MainWindow& WindowTest::Frame() const {
    return *m_app->MainFrame();
}

MainView& WindowTest::View() const {
    return *Frame().View();
}

LogView& WindowTest::List() const {
    return *View().List();
}

std::vector<int> WindowTest::RowRecords() const {
    std::vector<int> records;
    for (int row = 0; row < List().Model().rowCount(); ++row) {
        records.push_back(View().RecordIndexOfRow(row));
    }
    return records;
}

void WindowTest::AddEntryAndCommit(const test::EntryValues& values) {
    // AddEntryRecord must return 0. The commit writes the file, and the refill makes the list show
    // the new record.
    ASSERT_EQ(test::AddEntryRecord(View().Log().Store(), View().Log().AppInfo(), values), 0);
    View().CommitChanges(true);
    View().FillLogList();
}

void WindowTest::RemoveFirstCategory() {
    // Yes is queued inside the dialog, just before Delete is clicked, so the answer is there for
    // the confirmation the click raises. Accept then closes the editor.
    WhenDialogRuns([this](QDialog& editor) {
        FindControl<QListWidget>(&editor, res::kEditListItems)->setCurrentRow(0);
        m_prompts.QueueAnswer(Prompts::Answer::Yes);
        FindControl<QPushButton>(&editor, res::kEditListDelete)->click();
        editor.accept();
    });
    Frame().OnCommand(Command::CategoryList);
}

} // namespace fellstride::uitest
