#include "EntryTestSupport.h"

#include "store/RawRecord.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdlib>
#include <cstring>

namespace fellstride::entrytest {

namespace {

constexpr int kNewDatabase = 4387;

QTemporaryDir& TempHome() {
    static QTemporaryDir home;
    return home;
}

int g_argc = 1;
char g_name[] = "gui_entry_tests";
char* g_argv[] = {g_name, nullptr};
QApplication* g_pApp = nullptr;

// The application goes before the exit handlers run: destroyed among them it
// would outlive the toolkit's own statics and crash at exit.
class AppEnvironment : public ::testing::Environment {
public:
    void TearDown() override {
        delete g_pApp;
        g_pApp = nullptr;
    }
};

[[maybe_unused]] const ::testing::Environment* const g_pEnvironment =
    ::testing::AddGlobalTestEnvironment(new AppEnvironment);

} // namespace

void EnsureQtApplication() {
    if (QApplication::instance() != nullptr) {
        return;
    }
    setenv("XDG_CONFIG_HOME", qPrintable(TempHome().path() + "/config"), 1);
    setenv("XDG_DATA_HOME", qPrintable(TempHome().path() + "/data"), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    g_pApp = new QApplication(g_argc, g_argv);
}

TestLog::TestLog(std::u16string path) {
    m_pStore =
        std::make_unique<CPcMgr>(nullptr, 0, u"FellstrideDB", path, u"", CPcMgr::kSyncDoNothing);
    m_pStore->SetSyncType(CPcMgr::kSyncSlow);
    m_pStore->OpenStore();
    m_pStore->SetAppInfoSupported(true);
    m_pStore->SetCategoriesSupported(true);
    if (m_pStore->PreAppInfoSync() == kNewDatabase) {
        m_pStore->SetDBInfo(u"FellstrideDB", 8, 0x44415441, 0x5A656C6B, 1, 0, 0, 0, 0);
    }
    if (std::uint8_t* block = m_pStore->GetAppInfoDataPtr()) {
        m_pAppInfo = reinterpret_cast<AppInfoBlock*>(block);
        SwapAppInfoByteOrder(*m_pAppInfo);
        return;
    }
    m_bCreated = true;
    InfoBlockDesc desc;
    std::strcpy(desc.name, "FellstrideDB");
    m_pStore->SetAppInfo(desc);
    const AppInfoBlock defaults = MakeDefaultAppInfo();
    m_pStore->SetAppInfoData(kAppInfoBlockSize, reinterpret_cast<const std::uint8_t*>(&defaults));
    m_pStore->ExtractCategories();
    m_pStore->GetCategoryMgr()->RemoveAll();
    AddCategory(0, u"Untitled");
    m_pAppInfo = reinterpret_cast<AppInfoBlock*>(m_pStore->GetAppInfoDataPtr());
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
    SwapAppInfoByteOrder(*m_pAppInfo);
    m_pStore->GetCategoryMgr()->SetDirty(true);
    m_pStore->PostAppInfoSync();
    const int result = m_pStore->PostSync(0);
    SwapAppInfoByteOrder(*m_pAppInfo);
    return result;
}

void EntryTest::SetUp() {
    SetAppPrompts(&m_prompts);
    m_path = (TempHome().path() +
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
