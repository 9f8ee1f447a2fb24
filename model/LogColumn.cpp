#include "model/LogColumn.h"

namespace fellstride {

namespace {

constexpr std::array<LogColumn, kLogColumnCount> kColumns{{
    {0, u"Entry", 75},
    {1, u"Date", 70},
    {2, u"Location", 105},
    {3, u"Distance", 80},
    {4, u"Duration", 80},
    {5, u"Activity", 80},
    {6, u"Notes", 200},
    {7, u"Category", 100},
    {8, u"Conditions", 100},
    {9, u"Equipment", 100},
    {10, u"Event", 100},
    {11, u"Pace", 90},
    {12, u"Weight", 80},
    {13, u"Heartrate", 80},
    {14, u"USERFIELD", 100},
    {15, u"Calories", 80},
}};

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
