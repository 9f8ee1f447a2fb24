#include "StatsLog.h"

#include "model/LogEntry.h"
#include "model/LogFile.h"

namespace fellstride::test {

namespace {

void AddCategory(CPCategoryMgr& categories, int position, std::u16string_view name) {
    Category category;
    category.SetName(name);
    category.SetIndex(position);
    category.SetId(position);
    categories.Add(category);
}

} // namespace

StatsLog::StatsLog()
    : appInfo(MakeDefaultAppInfo()),
      m_store(nullptr, 0, u"FellstrideDB", u"/nonexistent/stats.dat", u"", CPcMgr::kSyncDoNothing) {
    appInfo.AddEquipment(u"Shoes A");
    appInfo.AddEquipment(u"Bike");
    appInfo.AddEvent(u"Marathon");
    appInfo.AddEvent(u"10K");
    m_store.SetAppInfoSupported(true);
    m_store.SetCategoriesSupported(true);
    CreateNewLogContent(m_store);
    AddCategory(*m_store.GetCategoryMgr(), 1, u"Hills");
}

void StatsLog::Add(const EntrySpec& spec) {
    LogEntry entry(&prefs, &appInfo);
    entry.SetYear(spec.date.year);
    entry.SetMonth(spec.date.month);
    entry.SetDay(spec.date.day);
    entry.SetDistanceInKm(spec.km);
    entry.SetDistance(spec.distance);
    entry.SetDuration(spec.hours, spec.minutes, spec.seconds);
    entry.SetWeight(spec.weight, spec.kg);
    entry.SetActivity(spec.activity);
    entry.SetLocation(spec.location);
    entry.SetUserField(spec.userField);
    entry.SetHeartRate(spec.heartRate);
    entry.SetConditions(spec.conditions);
    entry.SetTemperatureWord(spec.temperatureWord);
    if (spec.equipmentSlot >= 0) {
        entry.SetEquipmentId(appInfo.equipmentIds[spec.equipmentSlot]);
    }
    if (spec.eventSlot >= 0) {
        entry.SetEventId(appInfo.eventIds[spec.eventSlot]);
    }
    const std::vector<std::uint8_t> bytes = entry.BuildRecordBytes(spec.notes);
    RawRecord record;
    record.SetId(m_nextId++);
    record.SetCategory(spec.category);
    record.SetData(static_cast<std::uint32_t>(bytes.size()), bytes.data());
    record.SetDeleted(spec.deleted);
    m_store.AddRec(record);
}

} // namespace fellstride::test
