// Dialogs whose content cannot grow keep one size and offer no maximise button;
// the others can grow and come back at the size the user left them at.

#include "dialogs/CDataFileDlg.h"
#include "dialogs/CEditListDlg.h"
#include "dialogs/CPreferencesSheet.h"
#include "model/AppInfoBlock.h"
#include "model/MemoryProfile.h"
#include "model/SettingsStore.h"
#include "platform/qt/CInputBoxDlg.h"
#include "platform/qt/RememberedSize.h"
#include "tests/gui_support/QtTestApp.h"
#include "ui/CAboutBox.h"
#include "ui/CFilterDlg.h"

#include <QApplication>
#include <QDialog>
#include <QSettings>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace fellstride {
namespace {

class DialogSizeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test::EnsureQtApplication(); }

    MemoryProfile m_profile;
    SettingsStore m_settings{m_profile};
    AppInfoBlock m_appInfo = MakeDefaultAppInfo();
};

TEST_F(DialogSizeTest, FixedDialogsKeepTheirSizeWithoutMaximiseButton) {
    const std::vector<std::function<std::unique_ptr<QDialog>()>> makers = {
        [] { return std::make_unique<CAboutBox>(nullptr); },
        [] { return std::make_unique<CInputBoxDlg>(15); },
        [this] { return std::make_unique<CDataFileDlg>(m_settings); },
    };
    for (const auto& make : makers) {
        const std::unique_ptr<QDialog> dialog = make();
        SCOPED_TRACE(dialog->windowTitle().toStdString());
        dialog->show();
        QApplication::processEvents();
        EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
        EXPECT_FALSE(dialog->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    }
}

TEST_F(DialogSizeTest, GrowingDialogsComeBackAtTheirLastSizeInTheirOwnGroup) {
    const struct {
        const char* key;
        std::function<std::unique_ptr<QDialog>()> make;
    } cases[] = {
        {"PreferencesSize",
         [this] { return std::make_unique<CPreferencesSheet>(nullptr, m_appInfo, m_settings); }},
        {"FilterSize",
         [] { return std::make_unique<CFilterDlg>(nullptr, QStringLiteral("Event"), -1); }},
        {"ListEditorSize",
         [] { return std::make_unique<CEditListDlg>(QStringLiteral("Event"), 15, 12, nullptr); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        QSize larger;
        {
            const std::unique_ptr<QDialog> dialog = c.make();
            dialog->show();
            QApplication::processEvents();
            EXPECT_GT(dialog->maximumWidth(), dialog->minimumWidth());
            larger = dialog->size() + QSize(120, 90);
            dialog->resize(larger);
            dialog->hide();
        }
        const std::unique_ptr<QDialog> again = c.make();
        again->show();
        QApplication::processEvents();
        EXPECT_EQ(again->size(), larger);
        const QSettings file(QSettings::IniFormat, QSettings::UserScope, "FellstridePPC",
                             "FellstridePPC");
        EXPECT_EQ(file.value(QStringLiteral("Window/") + c.key).toSize(), larger);
    }
    // Nothing of it lands in a section of the log's settings.
    const QSettings file(QSettings::IniFormat, QSettings::UserScope, "FellstridePPC",
                         "FellstridePPC");
    EXPECT_EQ(file.childGroups(), QStringList{QStringLiteral("Window")});
}

} // namespace
} // namespace fellstride
