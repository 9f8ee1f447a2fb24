// Arbitrary record bytes through the entry decoder, every display text in every
// unit choice and date format, and back into record bytes.

#include "model/AppInfoBlock.h"
#include "model/Calories.h"
#include "model/DisplayPrefs.h"
#include "model/EntryFormat.h"
#include "model/LogColumn.h"
#include "model/LogEntry.h"
#include "model/TimeFormat.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

using namespace fellstride;

// Starts from the default app info, adds one equipment name and one event name, and sets three
// calorie rules and the speed flags to fixed bit patterns, so the formatters meet filled tables
// rather than only the defaults.
AppInfoBlock FuzzBlock() {
    AppInfoBlock block = MakeDefaultAppInfo();
    block.AddEquipment(u"Shoes");
    block.AddEvent(u"Race");
    block.activityCalorieRules[4] = 0x1FFF;
    block.activityCalorieRules[5] = 0xFFFF;
    block.activityCalorieRules[6] = 0x8FFF;
    block.activitySpeedFlags = 0x00AA;
    return block;
}

void FormatEverything(const LogEntry& entry, const std::u16string& notes) {
    // The range starts at -1, so a negative column id reaches the formatter too; the field kinds
    // below do the same.
    for (int column = -1; column <= 16; ++column) {
        FormatColumnText(entry, 0x7FFFFFFF, u"Category", notes, static_cast<LogColumnId>(column));
    }
    for (int kind = -1; kind <= 11; ++kind) {
        FormatEntryField(entry, kind);
        FormatEntryValue(entry, kind);
    }
    GetCalories(entry);
    GetPaceSeconds(entry);
    LogEntry other = entry;
    LogEntry::CompareByDate(entry, other);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const AppInfoBlock block = FuzzBlock();
    DisplayPrefs prefs;
    prefs.defaultWeight = 0xFFFF;
    LogEntry entry(&prefs, &block);
    std::u16string notes;
    // Bytes the decoder refuses end the run; only decoded entries are formatted and encoded again.
    if (!entry.DecodeRecordBytes(data, size, &notes)) {
        return 0;
    }
    if (notes.size() > kMaxNotesChars) {
        std::abort();
    }
    // Three flag values times four date formats give twelve formatting passes over the same entry.
    for (std::uint8_t flags : {0, 2, 4}) {
        prefs.flags = flags;
        for (int format = 0; format <= 3; ++format) {
            prefs.dateFormat = format;
            FormatEverything(entry, notes);
        }
    }
    // With both pointers null, every formatter runs once more without prefs or app info.
    entry.SetPrefs(nullptr);
    entry.SetAppInfo(nullptr);
    FormatEverything(entry, notes);

    const std::vector<std::uint8_t> bytes = entry.BuildRecordBytes(notes);
    if (bytes.size() == 64 || bytes.size() == 106 || bytes.size() > 46 + 250) {
        std::abort();
    }
    return 0;
}
