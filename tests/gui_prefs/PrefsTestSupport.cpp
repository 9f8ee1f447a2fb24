#include "PrefsTestSupport.h"

#include <QApplication>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdlib>

namespace fellstride {

namespace {

QTemporaryDir& XdgHome() {
    static QTemporaryDir folder;
    return folder;
}

} // namespace

void PrefsTest::SetUpTestSuite() {
    if (QApplication::instance() != nullptr) {
        return;
    }
    const QByteArray home = XdgHome().path().toUtf8();
    setenv("XDG_CONFIG_HOME", (home + "/config").constData(), 1);
    setenv("XDG_DATA_HOME", (home + "/data").constData(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "gui_prefs_tests";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
}

QString PrefsTest::DataHome() {
    return XdgHome().path() + QStringLiteral("/data");
}

void PrefsTest::SetUp() {
    SetAppPrompts(&m_prompts);
}

void PrefsTest::TearDown() {
    EXPECT_TRUE(m_prompts.Unexpected().empty()) << "a prompt was shown without an answer";
    EXPECT_TRUE(m_prompts.AllAnswersUsed());
    SetAppPrompts(nullptr);
}

std::unique_ptr<CPreferencesSheet> PrefsTest::OpenSheet(CPreferencesSheet::Page page) {
    auto sheet = std::make_unique<CPreferencesSheet>(nullptr, m_appInfo, m_settings);
    sheet->Tabs()->setCurrentIndex(page);
    return sheet;
}

} // namespace fellstride
