/*
 * Generates a reproducible list of workout entries from a seeded xorshift generator and writes
 * them into a new data file through LogDocument and its store. Each entry's fields are drawn in a
 * fixed order, so the same seed and count always give the same entries. WriteLogFile creates empty
 * content, adds the categories and the app info labels, stores each entry as a raw record with ids
 * from 1 upward, and saves.
 */
#include "bench/LogGenerator.h"

#include "model/AppInfoBlock.h"
#include "model/LogDocument.h"
#include "model/LogEntry.h"
#include "platform/core/LocalDate.h"
#include "store/DataFileStore.h"
#include "store/ResultCodes.h"

#include <cstdio>
#include <memory>

namespace fellstride::bench {
namespace {

// xorshift32: the same numbers on every platform and library.
class Random {
public:
    // Under xorshift a zero state stays zero forever, so a zero seed becomes 1.
    explicit Random(unsigned seed) : m_state(seed ? seed : 1) {}
    unsigned Next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state;
    }
    // Reduces by modulo, so limit must be positive.
    int Below(int limit) { return static_cast<int>(Next() % static_cast<unsigned>(limit)); }
    // True for 15 of the 100 values when chance is 15.
    bool Percent(int chance) { return Below(100) < chance; }

private:
    unsigned m_state;
};

const char* const kPlaces[] = {"River Loop",   "Park", "Track",   "Hill Road", "Lakeside",
                               "Forest Trail", "Gym",  "Harbour", "Old Mill",  "Ridge"};
const char* const kWords[] = {"easy",  "tempo", "intervals", "felt", "strong",   "tired",
                              "windy", "new",   "shoes",     "long", "recovery", "hills",
                              "pace",  "legs",  "good",      "race"};

std::string MakeNotes(Random& random) {
    // 15% of entries get no notes; the rest get a target of 20 to 250 bytes.
    int target = random.Percent(15) ? 0 : random.Below(231) + 20;
    std::string notes;
    // Words and spaces are added until the target is reached, then cut to it exactly, so notes may
    // end mid-word or with a space.
    while (static_cast<int>(notes.size()) < target) {
        notes += kWords[random.Below(16)];
        notes += ' ';
    }
    return notes.substr(0, static_cast<std::size_t>(target));
}

GeneratedEntry MakeEntry(Random& random, long firstDay, int index, int count) {
    GeneratedEntry e;
    // Spreads entries evenly over 3650 days, in long so the product cannot overflow int; count
    // 1024 and index 512 give day 1825.
    LocalDate date = CivilFromDays(firstDay + static_cast<long>(index) * 3650 / count);
    e.year = date.year;
    e.month = date.month;
    e.day = date.day;
    // Draws 0 to kCategories-1, with 0 being the new log's "Untitled" category.
    e.category = random.Below(kCategories);
    e.location = kPlaces[random.Below(10)];
    e.activity = random.Below(8);
    e.distanceInKm = random.Percent(50);
    // 90% of entries get 100 to 4299 hundredths, and the rest 0.
    e.distanceHundredths =
        random.Percent(90) ? static_cast<std::uint16_t>(random.Below(4200) + 100) : 0;
    e.hours = random.Below(3);
    e.minutes = random.Below(60);
    e.seconds = random.Below(60);
    e.conditions = random.Below(8);
    e.temperatureWord = random.Below(4);
    e.heartRate = random.Percent(80) ? 100 + random.Below(90) : 0;
    e.weightInKg = random.Percent(40);
    // 85% of entries get a weight: kg from 55 to 94, otherwise 120 to 209.
    e.weight =
        random.Percent(85) ? (e.weightInKg ? 55 + random.Below(40) : 120 + random.Below(90)) : 0;
    // Ids run from 1 to the item counts that FillAppInfo adds; entries without one get 0.
    e.equipmentId =
        random.Percent(70) ? static_cast<std::uint16_t>(1 + random.Below(kEquipmentItems)) : 0;
    e.eventId = random.Percent(30) ? static_cast<std::uint16_t>(1 + random.Below(kEventItems)) : 0;
    e.userField = random.Percent(20) ? std::to_string(random.Below(100)) : "";
    e.notes = MakeNotes(random);
    return e;
}

void FillAppInfo(AppInfoBlock& block) {
    const char16_t* extra[] = {u"Swim", u"Row", u"Ski", u"Skate"};
    // Names only activity slots 4 to 7; slots 0 to 3 keep what the block already holds.
    for (int a = 4; a < 8; ++a) {
        block.SetActivityName(a, extra[a - 4]);
    }
    for (int i = 0; i < kEquipmentItems; ++i) {
        // Letters follow the index, so the 20 equipment items get A to T.
        block.AddEquipment(u"Shoes " + std::u16string(1, static_cast<char16_t>(u'A' + i)));
    }
    for (int i = 0; i < kEventItems; ++i) {
        block.AddEvent(u"Race " + std::u16string(1, static_cast<char16_t>(u'A' + i)));
    }
    block.SetUserFieldLabel(u"Cadence");
}

// "Untitled" at position 0 comes with the new log; the others follow it.
bool AddCategories(LogDocument& log) {
    const char16_t* names[] = {u"Training", u"Racing", u"Commute", u"Holiday", u"Club"};
    std::vector<CategoryItem> items;
    // Indices 1 to 5 take names 0 to 4 with ids 1 to 5; an empty result from ApplyCategoryItems
    // counts as success.
    for (int i = 1; i < kCategories; ++i) {
        items.push_back({names[i - 1], static_cast<std::uint16_t>(i)});
    }
    return log.ApplyCategoryItems(items).empty();
}

// Straight into the store with the entry's own id and category: the generator
// writes thousands of entries and needs no sheet's bookkeeping.
int AddEntry(DataFileStore& store, const GeneratedEntry& e, std::uint32_t id) {
    LogEntry entry;
    entry.SetYear(e.year);
    entry.SetMonth(e.month);
    entry.SetDay(e.day);
    entry.SetLocation(std::u16string(e.location.begin(), e.location.end()));
    entry.SetActivity(e.activity);
    entry.SetDistanceInKm(e.distanceInKm);
    entry.SetDistanceHundredths(e.distanceHundredths);
    entry.SetDuration(e.hours, e.minutes, e.seconds);
    entry.SetConditions(e.conditions);
    entry.SetTemperatureWord(e.temperatureWord);
    entry.SetHeartRate(e.heartRate);
    entry.SetWeight(e.weight, e.weightInKg);
    entry.SetEquipmentId(e.equipmentId);
    entry.SetEventId(e.eventId);
    entry.SetUserField(std::u16string(e.userField.begin(), e.userField.end()));
    std::vector<std::uint8_t> bytes =
        entry.BuildRecordBytes(std::u16string(e.notes.begin(), e.notes.end()));
    RawRecord record;
    const int result = record.SetData(static_cast<std::uint32_t>(bytes.size()), bytes.data());
    record.SetId(id);
    record.SetCategory(e.category);
    // When SetData fails, its code is returned and the record is never added.
    return result == kOk ? store.AddNewRecord(record) : result;
}

} // namespace

std::vector<GeneratedEntry> GenerateEntries(int count, unsigned seed) {
    Random random(seed);
    long firstDay = DaysFromCivil({2016, 1, 1});
    std::vector<GeneratedEntry> entries;
    entries.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        entries.push_back(MakeEntry(random, firstDay, i, count));
    }
    return entries;
}

int WriteLogFile(const std::string& path, const std::vector<GeneratedEntry>& entries) {
    // The old file goes first; a failed remove is not checked.
    std::remove(path.c_str());
    LogDocument log;
    // The file was just removed: the load finds none, and the log starts new.
    (void)log.Load(std::u16string(path.begin(), path.end()));
    if (!log.CreateNewContent().Ok() || !AddCategories(log)) {
        return -1;
    }
    FillAppInfo(log.AppInfo());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Ids are i+1, so they start at 1; the first failed add stops the write.
        if (AddEntry(log.Store(), entries[i], static_cast<std::uint32_t>(i + 1)) != kOk) {
            return -1;
        }
    }
    return log.Save().code;
}

} // namespace fellstride::bench
