/*
 * Decides which Log Screen columns show by reading the column slot settings and the Data Entry
 * switches, and writes the slots back when a column is shown or hidden. BuildColumnLayout moves
 * the kept column numbers to the front and records the columns dropped for a switched-off field.
 * It then turns the kept numbers into headers and widths. The custom field has its own switch and
 * label and is handled apart from the other switched columns.
 */
#include "model/ColumnLayout.h"

#include "model/AppInfoBlock.h"
#include "model/LogColumn.h"
#include "model/SettingsStore.h"

namespace fellstride {

namespace {

struct DataEntrySwitches {
    bool userField;
    bool heartRate;
    bool weight;
    bool equipment;
    bool event;
};

DataEntrySwitches ReadSwitches(const SettingsStore& settings) {
    return {settings.Read(setting::UserField), settings.Read(setting::HeartRate),
            settings.Read(setting::Weight), settings.Read(setting::Equipment),
            settings.Read(setting::Event)};
}

// The switch that governs a column, or nullptr for a column always recorded.
const bool* SwitchOf(LogColumnId id, const DataEntrySwitches& switches) {
    switch (id) {
    case LogColumnId::Equipment:
        return &switches.equipment;
    case LogColumnId::Event:
        return &switches.event;
    case LogColumnId::Weight:
        return &switches.weight;
    case LogColumnId::HeartRate:
        return &switches.heartRate;
    default:
        // The custom field is not here; callers check its switch themselves.
        return nullptr;
    }
}

} // namespace

std::u16string ColumnHeaderText(LogColumnId columnId, const AppInfoBlock* appInfo) {
    if (columnId == LogColumnId::UserField) {
        std::u16string label = appInfo != nullptr ? appInfo->UserFieldLabel() : std::u16string();
        // A label of one character or none counts as no label.
        return label.size() >= 2 ? label : std::u16string();
    }
    const LogColumn* column = FindLogColumn(static_cast<int>(columnId));
    return column != nullptr ? std::u16string(column->title) : std::u16string();
}

ColumnLayout BuildColumnLayout(const SettingsStore& settings, const AppInfoBlock* appInfo) {
    const DataEntrySwitches switches = ReadSwitches(settings);
    ColumnLayout layout;
    layout.slotIds.fill(kEmptyColumnSlot);
    std::size_t kept = 0;
    for (int slot = 0; slot < kLogColumnCount; ++slot) {
        const int id = settings.Read(setting::ColumnSlot, slot);
        if (id == kEmptyColumnSlot) {
            continue;
        }
        const auto column = static_cast<LogColumnId>(id);
        if (const bool* on = SwitchOf(column, switches); on != nullptr && !*on) {
            layout.warningDue = true;
            layout.dropped.push_back(column);
            continue;
        }
        if (column == LogColumnId::UserField && !switches.userField) {
            // The custom field is off in a fresh setup, so dropping it is no
            // news; it must not hide the warning about other dropped columns.
            continue;
        }
        // Kept numbers close up. Slots A, empty, B with B's switch off give slotIds A followed by
        // empty slots, and dropped holds B.
        layout.slotIds[kept++] = id;
    }
    for (int id : layout.slotIds) {
        // Numbers FindLogColumn does not know give no column.
        if (const LogColumn* column = FindLogColumn(id)) {
            layout.columns.push_back(
                {column->id, ColumnHeaderText(column->id, appInfo), column->width});
        }
    }
    return layout;
}

bool IsColumnRecorded(const SettingsStore& settings, LogColumnId id) {
    const DataEntrySwitches switches = ReadSwitches(settings);
    if (id == LogColumnId::UserField) {
        return switches.userField;
    }
    const bool* on = SwitchOf(id, switches);
    return on == nullptr || *on;
}

void ShowColumn(SettingsStore& settings, LogColumnId id, bool shown) {
    std::vector<int> ids;
    for (int slot = 0; slot < kLogColumnCount; ++slot) {
        const int slotId = settings.Read(setting::ColumnSlot, slot);
        // Every slot holding this column is cleared, duplicates included, and gaps close as the
        // other numbers move up.
        if (slotId != kEmptyColumnSlot && slotId != static_cast<int>(id)) {
            ids.push_back(slotId);
        }
    }
    // When every slot holds another column, showing this one changes nothing.
    if (shown && ids.size() < static_cast<std::size_t>(kLogColumnCount)) {
        ids.push_back(static_cast<int>(id));
    }
    for (int slot = 0; slot < kLogColumnCount; ++slot) {
        const auto at = static_cast<std::size_t>(slot);
        // Slots past the kept numbers are written empty.
        settings.Write(setting::ColumnSlot, slot, at < ids.size() ? ids[at] : kEmptyColumnSlot);
    }
}

} // namespace fellstride
