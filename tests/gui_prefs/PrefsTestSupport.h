#pragma once

// What every preference test needs: a QApplication with the XDG folders in a
// temporary place, scripted prompts, settings in memory and a new file's block.

#include "dialogs/PreferencesDialog.h"
#include "model/AppInfoBlock.h"
#include "model/MemoryProfile.h"
#include "model/SettingsStore.h"
#include "platform/qt/DialogBuilder.h"
#include "platform/qt/ScriptedPrompts.h"
#include "tests/support/SettingText.h"

#include <gtest/gtest.h>

#include <QString>

#include <memory>
#include <ostream>

// Failure messages show texts readably.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace fellstride {

class PrefsTest : public ::testing::Test {
protected:
    // $XDG_DATA_HOME as the tests set it.
    static QString DataHome();

    void SetUp() override;
    void TearDown() override;

    // A sheet on the test's block and settings, opened on the given page as if
    // the user had clicked its tab.
    std::unique_ptr<PreferencesDialog> OpenSheet(PreferencesDialog::Page page);

    // The texts as the settings file holds them; Read gives nothing for a
    // value never written.
    template <class Row> void Write(const Row& row, const char16_t* text) {
        test::WriteSettingText(m_profile, row, text);
    }
    template <class Row> void Write(const NumberedRows<Row>& rows, int n, const char16_t* text) {
        test::WriteSettingText(m_profile, rows, n, text);
    }
    template <class Row> std::optional<std::u16string> Read(const Row& row) const {
        return test::ReadSettingText(m_profile, row);
    }
    template <class Row>
    std::optional<std::u16string> Read(const NumberedRows<Row>& rows, int n) const {
        return test::ReadSettingText(m_profile, rows, n);
    }

    ScriptedPrompts m_prompts;
    MemoryProfile m_profile;
    SettingsStore m_settings{m_profile};
    AppInfoBlock m_appInfo = MakeDefaultAppInfo();
};

} // namespace fellstride
