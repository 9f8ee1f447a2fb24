#include "SummaryTestSupport.h"

#include "model/LogEntry.h"
#include "model/LogFile.h"

namespace fellstride::test {

TestLog::TestLog(LocalDate today) : clock(today) {
    store = std::make_unique<CPcMgr>(nullptr, 0, u"FellstrideDB", u"unused.dat", u"",
                                     CPcMgr::kSyncDoNothing);
    store->SetAppInfoSupported(true);
    store->SetCategoriesSupported(true);
    CreateNewLogContent(*store);
}

void TestLog::AddCategory(int position, std::u16string_view name) {
    Category category;
    category.SetName(name);
    category.SetIndex(position);
    category.SetId(position + 100);
    ASSERT_EQ(store->GetCategoryMgr()->Add(category), 0);
}

void TestLog::RemoveCategory(int position) {
    ASSERT_EQ(store->GetCategoryMgr()->RemoveById(position + 100), 0);
}

void TestLog::Add(const EntrySpec& spec) {
    LogEntry entry(&prefs, &appInfo);
    entry.SetYear(spec.date.year);
    entry.SetMonth(spec.date.month);
    entry.SetDay(spec.date.day);
    entry.SetDistanceInKm(spec.km);
    entry.SetDistanceHundredths(static_cast<std::uint16_t>(spec.hundredths));
    entry.SetDuration(spec.minutes / 60, spec.minutes % 60, 0);
    entry.SetActivity(spec.activity);
    if (spec.weight != 0) {
        entry.SetWeight(spec.weight, spec.weightKg);
    }
    entry.SetEquipmentId(spec.equipmentId);
    entry.SetEventId(spec.eventId);
    const std::vector<std::uint8_t> bytes = entry.BuildRecordBytes(u"");
    RawRecord record;
    record.SetId(m_nextId++);
    record.SetCategory(spec.category);
    ASSERT_EQ(record.SetData(static_cast<std::uint32_t>(bytes.size()), bytes.data()), 0);
    ASSERT_EQ(store->AddRec(record), 0);
}

LogContext TestLog::Context() {
    LogContext log;
    log.store = store.get();
    log.appInfo = &appInfo;
    log.prefs = &prefs;
    log.settings = &settings;
    log.filters = &filters;
    log.clock = &clock;
    return log;
}

void GuiTest::ExpectProgramError(int id, const std::function<void()>& action) {
    m_prompts.ClearShown();
    m_prompts.QueueAnswer(Prompts::Answer::Ok);
    action();
    ASSERT_EQ(m_prompts.Shown().size(), 1u);
    EXPECT_TRUE(m_prompts.Shown()[0].text.startsWith(QStringLiteral("Error %1 ").arg(id)))
        << m_prompts.Shown()[0].text.toStdString();
    EXPECT_EQ(m_prompts.Shown()[0].caption, QStringLiteral("Program Error"));
}

} // namespace fellstride::test
