// Dialogs whose content cannot grow keep one size and offer no maximise button;
// the others can grow and come back at the size the user left them at.

#include "dialogs/DataFileDialog.h"
#include "dialogs/ListEditDialog.h"
#include "dialogs/PreferencesDialog.h"
#include "dialogs/RememberedSize.h"
#include "model/AppInfoBlock.h"
#include "model/MemoryProfile.h"
#include "model/SettingsStore.h"
#include "platform/qt/InputBox.h"
#include "platform/settings/QtSettingsProfile.h"
#include "tests/gui_support/QtTestApp.h"
#include "ui/AboutDialog.h"
#include "ui/FilterCommands.h"
#include "ui/FilterDialog.h"
#include "ui/LogContext.h"

#include <QApplication>
#include <QDialog>
#include <QSettings>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace fellstride {
namespace {

// Each test gets settings held in memory and a default app info block. The suite creates a Qt
// application before any dialog is built.
class DialogSizeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test::EnsureQtApplication(); }

    MemoryProfile m_profile;
    SettingsStore m_settings{m_profile};
    AppInfoBlock m_appInfo = MakeDefaultAppInfo();
};

TEST_F(DialogSizeTest, FixedDialogsKeepTheirSizeWithoutMaximiseButton) {
    // Each maker builds a new dialog, so the checks see it as it is right after construction.
    const std::vector<std::function<std::unique_ptr<QDialog>()>> makers = {
        [] { return std::make_unique<AboutDialog>(nullptr); },
        [] { return std::make_unique<InputBox>(15); },
        [this] { return std::make_unique<DataFileDialog>(m_settings); },
    };
    for (const auto& make : makers) {
        const std::unique_ptr<QDialog> dialog = make();
        SCOPED_TRACE(dialog->windowTitle().toStdString());
        dialog->show();
        // Pending show and layout events run here, before any size is read.
        QApplication::processEvents();
        // Equal minimum and maximum sizes mean the dialog cannot be resized.
        EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
        EXPECT_FALSE(dialog->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    }
}

TEST_F(DialogSizeTest, GrowingDialogsComeBackAtTheirLastSizeInTheirOwnGroup) {
    // The settings file itself, to see what lands in it.
    QtSettingsProfile profile;
    SettingsStore settings{profile};
    LogContext log;
    log.settings = &settings;
    // key is the entry under "Window/" in the settings file where the dialog's size is expected.
    const struct {
        const char* key;
        std::function<std::unique_ptr<QDialog>()> make;
    } cases[] = {
        {"PreferencesSize",
         [&] { return std::make_unique<PreferencesDialog>(nullptr, m_appInfo, settings); }},
        {"FilterSize", [&] { return MakeFilterDialog(nullptr, FilterKind::Event, log); }},
        // As the list commands run it.
        {"ListEditorSize",
         [&] {
             auto editor = std::make_unique<ListEditDialog>(EventListTexts(), 15, 12, nullptr);
             // The editor is handed to RememberSize under the name u"ListEditor", and its size is
             // expected under "ListEditorSize".
             RememberSize(editor.get(), settings, u"ListEditor");
             return editor;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        QSize larger;
        {
            const std::unique_ptr<QDialog> dialog = c.make();
            dialog->show();
            QApplication::processEvents();
            EXPECT_GT(dialog->maximumWidth(), dialog->minimumWidth());
            // The dialog grows by 120 by 90 beyond its shown size. For example, a 400×300 dialog
            // becomes 520×390, and that exact size must come back.
            larger = dialog->size() + QSize(120, 90);
            dialog->resize(larger);
            dialog->hide();
        }
        const std::unique_ptr<QDialog> again = c.make();
        again->show();
        QApplication::processEvents();
        EXPECT_EQ(again->size(), larger);
        // This opens the user-scope INI file that the QtSettingsProfile writes, found by its
        // organisation and application name.
        const QSettings file(QSettings::IniFormat, QSettings::UserScope, "FellstridePPC",
                             "FellstridePPC");
        EXPECT_EQ(file.value(QStringLiteral("Window/") + c.key).toSize(), larger);
    }
    // Nothing of it lands in a section of the log's settings.
    const QSettings file(QSettings::IniFormat, QSettings::UserScope, "FellstridePPC",
                         "FellstridePPC");
    // childGroups lists only top-level groups, so any group other than "Window" means a setting
    // was written somewhere else.
    EXPECT_EQ(file.childGroups(), QStringList{QStringLiteral("Window")});
}

} // namespace
} // namespace fellstride
