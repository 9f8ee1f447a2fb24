/*
 * Holds the Log Screen's fixed column table and looks a column up by its id. Each row is an id, a
 * translatable title and a number. The lookup indexes the array by id directly, which works only
 * because each id equals its row.
 */
#include "model/LogColumn.h"

#include "platform/core/UserText.h"

namespace fellstride {

namespace {

constexpr std::array<LogColumn, kLogColumnCount> kColumns{{
    {LogColumnId::Entry, FS_TR_U16("LogColumn", "Entry"), 75},
    {LogColumnId::Date, FS_TR_U16("LogColumn", "Date"), 70},
    {LogColumnId::Location, FS_TR_U16("LogColumn", "Location"), 105},
    {LogColumnId::Distance, FS_TR_U16("LogColumn", "Distance"), 80},
    {LogColumnId::Duration, FS_TR_U16("LogColumn", "Duration"), 80},
    {LogColumnId::Activity, FS_TR_U16("LogColumn", "Activity"), 80},
    {LogColumnId::Notes, FS_TR_U16("LogColumn", "Notes"), 200},
    {LogColumnId::Category, FS_TR_U16("LogColumn", "Category"), 100},
    {LogColumnId::Conditions, FS_TR_U16("LogColumn", "Conditions"), 100},
    {LogColumnId::Equipment, FS_TR_U16("LogColumn", "Equipment"), 100},
    {LogColumnId::Event, FS_TR_U16("LogColumn", "Event"), 100},
    {LogColumnId::Pace, FS_TR_U16("LogColumn", "Pace"), 90},
    {LogColumnId::Weight, FS_TR_U16("LogColumn", "Weight"), 80},
    {LogColumnId::HeartRate, FS_TR_U16("LogColumn", "Heartrate"), 80},
    {LogColumnId::UserField, FS_TR_U16("LogColumn", "USERFIELD"), 100},
    {LogColumnId::Calories, FS_TR_U16("LogColumn", "Calories"), 80},
}};

// Runs at compile time: moving or inserting a row so that an id no longer matches its position
// stops the build.
constexpr bool IdsAreRowNumbers() {
    for (std::size_t row = 0; row < kColumns.size(); ++row) {
        if (static_cast<std::size_t>(kColumns[row].id) != row) {
            return false;
        }
    }
    return true;
}
static_assert(IdsAreRowNumbers());

} // namespace

const std::array<LogColumn, kLogColumnCount>& LogColumns() {
    return kColumns;
}

const LogColumn* FindLogColumn(int id) {
    // Any id outside the table, negative or too large, gives no column.
    if (id < 0 || id >= kLogColumnCount) {
        return nullptr;
    }
    return &kColumns[static_cast<std::size_t>(id)];
}

} // namespace fellstride
