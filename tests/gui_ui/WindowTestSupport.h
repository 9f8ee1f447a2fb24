#pragma once

// Starts the program's window the way main does, in a temporary home of its own
// (settings and data folder), with every prompt answered by a script.

#include "model/SettingsTable.h"
#include "platform/qt/ScriptedPrompts.h"
#include "platform/settings/QtSettingsProfile.h"
#include "tests/support/EntryValues.h"
#include "tests/support/SettingText.h"

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

class QDialog;

namespace fellstride {

class Application;
class LogView;
class MainWindow;
class MainView;

namespace uitest {

// Writes a log with the categories "Untitled" and "Trail" (position and id 1)
// and these entries.
void WriteLogFile(const QString& path, const std::vector<test::EntryValues>& entries);
// The records of the log file at path, or -1 when it does not read as a log.
int RecordsInFile(const QString& path);
// Runs action on the modal dialog a command is about to show, once its own
// event loop runs.
void WhenDialogRuns(std::function<void(QDialog&)> action);

class WindowTest : public ::testing::Test {
protected:
    WindowTest();
    ~WindowTest() override;

    void SetUp() override;
    void TearDown() override;

    // Runs the start sequence; false when the program would end.
    bool Start();
    void Stop();
    // The text as a hand-edited settings file holds it.
    template <class Row> void WriteSetting(const Row& row, const QString& value) {
        QtSettingsProfile profile;
        test::WriteSettingText(profile, row, value.toStdU16String());
    }
    // Marks the first start as done, so that no welcome message comes.
    void SkipWelcome() { WriteSetting(setting::Init, QStringLiteral("1")); }
    QString DefaultDataPath() const;
    QString Home() const { return m_home.path(); }

    MainWindow& Frame() const;
    MainView& View() const;
    LogView& List() const;
    // The record index shown in each row, top to bottom.
    std::vector<int> RowRecords() const;
    // Adds an entry through the store, as the entry sheet would, and commits.
    void AddEntryAndCommit(const test::EntryValues& values);
    // Deletes the first category in the category list editor, answering Yes.
    void RemoveFirstCategory();

    ScriptedPrompts m_prompts;

private:
    QTemporaryDir m_home;
    std::unique_ptr<Application> m_app;
};

} // namespace uitest
} // namespace fellstride
