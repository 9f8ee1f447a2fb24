#pragma once

// The Log Screen's visible columns, chosen from the column slot settings and
// the Data Entry switches. Plain data: the list widget and the command line
// both build their headers from it.

#include "model/LogColumn.h"
#include "platform/core/UserText.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace fellstride {

class SettingsStore;
struct AppInfoBlock;

struct ShownColumn {
    LogColumnId id;
    std::u16string header;
    int width;
};

struct ColumnLayout {
    // The column numbers kept from slots 0-15 in slot order, then kEmptyColumnSlot.
    // Numbers outside 0-15 stay here but give no shown column.
    std::array<int, 16> slotIds{};
    std::vector<ShownColumn> columns;
    // A column was dropped because its field is not recorded; which ones.
    bool warningDue = false;
    std::vector<LogColumnId> dropped;
};

inline constexpr std::u16string_view kColumnsDisabledWarning = FS_TR_U16(
    "ColumnLayout",
    "One or more items that you have selected as visible in the Log View preferences are\n"
    "presently disabled under the Data Entry preferences.  These items have been removed "
    "from the Log View.");

ColumnLayout BuildColumnLayout(const SettingsStore& settings, const AppInfoBlock* appInfo);

// The column's field is recorded (the Data Entry switches), so it can be shown.
bool IsColumnRecorded(const SettingsStore& settings, LogColumnId id);
// Shows the column after the last one shown, or takes it out of its slot,
// closing the gap; the other columns keep their order.
void ShowColumn(SettingsStore& settings, LogColumnId id, bool shown);

// The header of a column: the table title, except the custom field column,
// which shows the custom field label when that has at least 2 characters and
// is empty otherwise.
std::u16string ColumnHeaderText(LogColumnId columnId, const AppInfoBlock* appInfo);

} // namespace fellstride
