#include "EntryTestSupport.h"

#include "store/RawRecord.h"

#include "model/AppInfoAccess.h"
#include "model/LogFile.h"
#include "store/ResultCodes.h"
#include "tests/gui_support/QtTestApp.h"

#include <cstdlib>

namespace fellstride::entrytest {

TestLog::TestLog(std::u16string path) : m_pStore(MakeLogStore(path)) {
    if (LoadLog(*m_pStore) == kErrNewDatabase) {
        m_bCreated = true;
        m_pAppInfo = CreateNewLogContent(*m_pStore);
        return;
    }
    m_pAppInfo = AttachAppInfo(*m_pStore);
}

void TestLog::AddCategory(int position, const char16_t* name) {
    Category category;
    category.SetName(name);
    category.SetIndex(position);
    category.SetId(position);
    m_pStore->GetCategoryMgr()->Add(category);
}

int TestLog::AddEntry(LogEntry& entry, const std::u16string& notes, int category) {
    const std::vector<std::uint8_t> bytes = entry.BuildRecordBytes(notes);
    RawRecord record;
    record.SetData(static_cast<std::uint32_t>(bytes.size()), bytes.data());
    record.SetId(m_pStore->GetMaxRecordId() + 1);
    record.SetCategory(category);
    m_pStore->AddNewRecord(record);
    std::uint32_t count = 0;
    m_pStore->GetRecordCount(count);
    return static_cast<int>(count) - 1;
}

RawRecord TestLog::Record(int index) const {
    RawRecord record;
    m_pStore->ReadRecordByPosition(index, record);
    return record;
}

int TestLog::Save() {
    return SaveLog(*m_pStore, m_pAppInfo);
}

void EntryTest::SetUp() {
    SetAppPrompts(&m_prompts);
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
    SetAppPrompts(nullptr);
}

LogEntry EntryTest::NewEntry() {
    LogEntry entry(&m_prefs, &m_log->AppInfo());
    entry.InitNewEntry(2004, 6, 15, true);
    return entry;
}

LogEntry EntryTest::ReadEntry(TestLog& log, int index, std::u16string* notes) {
    LogEntry entry(&m_prefs, &log.AppInfo());
    EXPECT_TRUE(entry.ReadFromRecord(log.Store(), index, notes));
    return entry;
}

EntrySheetContext EntryTest::SheetContext(TestLog& log) {
    EntrySheetContext context;
    context.store = &log.Store();
    context.appInfo = &log.AppInfo();
    context.settings = &m_settings;
    return context;
}

LogContext EntryTest::DetailContext(TestLog& log) {
    LogContext context;
    context.store = &log.Store();
    context.appInfo = &log.AppInfo();
    context.prefs = &m_prefs;
    context.settings = &m_settings;
    return context;
}

} // namespace fellstride::entrytest
