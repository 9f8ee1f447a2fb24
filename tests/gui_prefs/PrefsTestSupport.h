#pragma once

// What every preference test needs: a QApplication with the XDG folders in a
// temporary place, scripted prompts, settings in memory and a new file's block.

#include "dialogs/PreferencesDialog.h"
#include "model/AppInfoBlock.h"
#include "model/MemoryProfile.h"
#include "model/SettingsStore.h"
#include "platform/qt/DialogBuilder.h"
#include "platform/qt/ScriptedPrompts.h"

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

    void Write(SettingId id, const char16_t* text) { m_settings.WriteSettingString(id, text); }
    std::u16string Read(SettingId id) const { return m_settings.ReadSettingString(id); }

    ScriptedPrompts m_prompts;
    MemoryProfile m_profile;
    SettingsStore m_settings{m_profile};
    AppInfoBlock m_appInfo = MakeDefaultAppInfo();
};

} // namespace fellstride
