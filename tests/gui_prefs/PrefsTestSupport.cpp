/*
 * SetUp routes application prompts to the scripted prompts. TearDown checks that each shown prompt
 * had an answer and each queued answer was used, then detaches them. OpenSheet builds a parentless
 * sheet on the fixture's block and settings.
 */
#include "PrefsTestSupport.h"

#include "tests/gui_support/QtTestApp.h"

#include <QTabWidget>

#include <cstdlib>

namespace fellstride {

QString PrefsTest::DataHome() {
    return test::TestHome() + QStringLiteral("/data");
}

void PrefsTest::SetUp() {
    SetAppPrompts(&m_prompts);
}

void PrefsTest::TearDown() {
    EXPECT_TRUE(m_prompts.Unexpected().empty()) << "a prompt was shown without an answer";
    EXPECT_TRUE(m_prompts.AllAnswersUsed());
    SetAppPrompts(nullptr);
}

std::unique_ptr<PreferencesDialog> PrefsTest::OpenSheet(PreferencesDialog::Page page) {
    auto sheet = std::make_unique<PreferencesDialog>(nullptr, m_appInfo, m_settings);
    sheet->Tabs()->setCurrentIndex(page);
    return sheet;
}

} // namespace fellstride
