#include "model/LogColumn.h"

namespace fellstride {

namespace {

constexpr std::array<LogColumn, kLogColumnCount> kColumns{{
    {LogColumnId::Entry, u"Entry", 75},
    {LogColumnId::Date, u"Date", 70},
    {LogColumnId::Location, u"Location", 105},
    {LogColumnId::Distance, u"Distance", 80},
    {LogColumnId::Duration, u"Duration", 80},
    {LogColumnId::Activity, u"Activity", 80},
    {LogColumnId::Notes, u"Notes", 200},
    {LogColumnId::Category, u"Category", 100},
    {LogColumnId::Conditions, u"Conditions", 100},
    {LogColumnId::Equipment, u"Equipment", 100},
    {LogColumnId::Event, u"Event", 100},
    {LogColumnId::Pace, u"Pace", 90},
    {LogColumnId::Weight, u"Weight", 80},
    {LogColumnId::HeartRate, u"Heartrate", 80},
    {LogColumnId::UserField, u"USERFIELD", 100},
    {LogColumnId::Calories, u"Calories", 80},
}};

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
    if (id < 0 || id >= kLogColumnCount) {
        return nullptr;
    }
    return &kColumns[static_cast<std::size_t>(id)];
}

} // namespace fellstride
