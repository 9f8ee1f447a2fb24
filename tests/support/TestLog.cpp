/*
 * Builds logs for tests through LogDocument. The constructor loads a path, and only when the load
 * reports a new database does it create fresh content. The add methods turn plain values or a
 * LogEntry into record bytes and append them to the document's store, with an id one past the
 * highest. EntryRecordBytes sets each field on a LogEntry built with default display prefs and the
 * given app info. WriteTestLog chains these steps: one TestLog on the path, its categories, its
 * entries with locally counted ids, then a single save. Problems are reported as non-fatal gtest
 * failures, so the test goes on running after them.
 */
#include "TestLog.h"

#include "model/DisplayPrefs.h"
#include "model/LogEntry.h"
#include "store/ResultCodes.h"

#include <gtest/gtest.h>

namespace fellstride::test {

namespace {

// If SetData fails, its code is returned before anything reaches the store; otherwise the id,
// category and deleted flag are set and the record is appended.
int AddRecord(DataFileStore& store, const std::vector<std::uint8_t>& bytes, int category,
              bool deleted, std::uint32_t id) {
    RawRecord record;
    if (const int result = record.SetData(static_cast<std::uint32_t>(bytes.size()), bytes.data());
        result != kOk) {
        return result;
    }
    record.SetId(id);
    record.SetCategory(category);
    record.SetDeleted(deleted);
    return store.AddRecord(record);
}

// Ids below the current highest are never chosen, even when they are free.
std::uint32_t NextId(const DataFileStore& store) {
    return store.Records().GetMaxRecordId() + 1;
}

} // namespace

// The file does not exist, so the log starts new and lives in memory.
TestLog::TestLog() : TestLog(u"/nonexistent/test.dat") {}

TestLog::TestLog(std::u16string_view path) {
    // Only kErrNewDatabase starts new content. Any other code, including a failed read, leaves
    // m_created false, and the program block check below then reports a log that could not be
    // read.
    m_created = m_log.Load(path).code == kErrNewDatabase;
    if (m_created && !m_log.CreateNewContent().Ok()) {
        ADD_FAILURE() << "no new log content";
    }
    if (!m_log.HasProgramBlock()) {
        ADD_FAILURE() << "the test log has no program block";
    }
}

void TestLog::AddCategory(int position, std::u16string_view name, int id) {
    Category category;
    EXPECT_EQ(category.SetName(name), kOk);
    category.SetIndex(position);
    category.SetId(id);
    EXPECT_EQ(Store().Categories()->Add(category), kOk);
}

void TestLog::RemoveCategory(int id) {
    EXPECT_EQ(Store().Categories()->RemoveById(id), kOk);
}

int TestLog::Add(const EntryValues& values) {
    EXPECT_EQ(AddEntryRecord(Store(), AppInfo(), values), kOk);
    // The count minus one is the last position, where the appended record lands; this value is
    // returned whether or not the add succeeded.
    return m_log.RecordCount() - 1;
}

int TestLog::Add(LogEntry entry, std::u16string_view notes, int category) {
    // The entry is taken by value and gives its own record bytes with the notes; the record is
    // never marked deleted here.
    EXPECT_EQ(AddRecord(Store(), entry.BuildRecordBytes(std::u16string(notes)), category, false,
                        NextId(Store())),
              kOk);
    return m_log.RecordCount() - 1;
}

RawRecord TestLog::Record(int index) const {
    RawRecord record;
    // A missing record stays empty, which the callers check.
    (void)Store().Records().ReadRecordByPosition(index, record);
    return record;
}

int TestLog::Save() {
    // Only the result code is passed on; any other part of the save's result is dropped.
    return m_log.Save().code;
}

std::vector<std::uint8_t> EntryRecordBytes(const EntryValues& values, const AppInfoBlock& appInfo) {
    // The entry keeps pointers to these prefs and to appInfo, so the bytes must be built before
    // this function returns.
    const DisplayPrefs prefs;
    LogEntry entry(&prefs, &appInfo);
    entry.SetYear(values.date.year);
    entry.SetMonth(values.date.month);
    entry.SetDay(values.date.day);
    entry.SetDistanceInKm(values.km);
    // The cast keeps 16 bits, so a value above 65535 would wrap.
    entry.SetDistanceHundredths(static_cast<std::uint16_t>(values.hundredths));
    entry.SetDuration(values.hours, values.minutes, values.seconds);
    entry.SetWeight(values.weight, values.kg);
    entry.SetActivity(values.activity);
    entry.SetLocation(values.location);
    entry.SetUserField(values.userField);
    entry.SetHeartRate(values.heartRate);
    entry.SetConditions(values.conditions);
    entry.SetTemperatureWord(values.temperatureWord);
    // A negative slot means no equipment. Any other slot indexes appInfo.equipmentIds without a
    // bounds check, so it must lie within that array; the same holds for eventSlot below.
    if (values.equipmentSlot >= 0) {
        entry.SetEquipmentId(appInfo.equipmentIds[values.equipmentSlot]);
    }
    if (values.eventSlot >= 0) {
        entry.SetEventId(appInfo.eventIds[values.eventSlot]);
    }
    return entry.BuildRecordBytes(values.notes);
}

int AddEntryRecord(DataFileStore& store, const AppInfoBlock& appInfo, const EntryValues& values) {
    // The next id is looked up in the store on every call; WriteTestLog counts ids itself instead.
    return AddRecord(store, EntryRecordBytes(values, appInfo), values.category, values.deleted,
                     NextId(store));
}

void WriteTestLog(std::u16string_view path, const std::vector<CategoryValues>& categories,
                  const std::vector<EntryValues>& entries) {
    TestLog log(path);
    for (const CategoryValues& category : categories) {
        log.AddCategory(category.position, category.name, category.id);
    }
    // Ids in order from the highest: looking it up for every record made a
    // full log take a minute under the sanitizers.
    std::uint32_t id = NextId(log.Store());
    for (const EntryValues& entry : entries) {
        EXPECT_EQ(AddRecord(log.Store(), EntryRecordBytes(entry, log.AppInfo()), entry.category,
                            entry.deleted, id++),
                  kOk);
    }
    EXPECT_EQ(log.Save(), kOk) << "the test log could not be written";
}

} // namespace fellstride::test
