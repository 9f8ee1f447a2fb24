/*
 * Sets up each entry test with scripted prompts installed and a log file named after the running
 * test, and builds entries and context structs that point at the fixture's own preferences and
 * settings. SetUp must run first, because NewEntry dereferences m_log. TearDown fails the test if
 * a prompt found no queued answer or a queued answer was left unused.
 */
#include "EntryTestSupport.h"

#include "tests/gui_support/QtTestApp.h"

#include <cstdlib>

namespace fellstride::entrytest {

void EntryTest::SetUp() {
    SetAppPrompts(&m_prompts);
    // Slashes in the test name, as in parameterised test names like "Name/0", become underscores,
    // so each test gets one flat file in the test home folder.
    m_path = (test::TestHome() +
              QStringLiteral("/%1.dat").arg(
                  QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name())
                      .replace(QLatin1Char('/'), QLatin1Char('_'))))
                 .toStdU16String();
    m_log = std::make_unique<TestLog>(m_path);
}

void EntryTest::TearDown() {
    EXPECT_TRUE(m_prompts.Unexpected().empty()) << "a prompt had no queued answer";
    EXPECT_TRUE(m_prompts.AllAnswersUsed());
    // Prompts are uninstalled after the checks, before m_prompts is destroyed with the fixture.
    SetAppPrompts(nullptr);
}

LogEntry EntryTest::NewEntry() {
    LogEntry entry(&m_prefs, &m_log->AppInfo());
    entry.InitNewEntry(2004, 6, 15, true);
    return entry;
}

LogEntry EntryTest::ReadEntry(TestLog& log, int index, std::u16string* notes) {
    LogEntry entry(&m_prefs, &log.AppInfo());
    // A failed read is recorded, but the entry is still returned so the test can go on.
    EXPECT_TRUE(entry.ReadFromRecord(log.Store(), index, notes));
    return entry;
}

EntrySheetContext EntryTest::SheetContext(TestLog& log) {
    EntrySheetContext context;
    context.log = &log.Document();
    context.appInfo = &log.AppInfo();
    context.settings = &m_settings;
    return context;
}

LogContext EntryTest::DetailContext(TestLog& log) {
    LogContext context;
    context.document = &log.Document();
    context.appInfo = &log.AppInfo();
    context.prefs = &m_prefs;
    context.settings = &m_settings;
    return context;
}

} // namespace fellstride::entrytest
