/*
 * Fills the shared test log's app info with two equipment names and two events, and names category
 * 1 "Hills".
 */
#include "StatsLog.h"

namespace fellstride::test {

StatsLog::StatsLog() {
    AppInfo().AddEquipment(u"Shoes A");
    AppInfo().AddEquipment(u"Bike");
    AppInfo().AddEvent(u"Marathon");
    AppInfo().AddEvent(u"10K");
    AddCategory(1, u"Hills");
}

} // namespace fellstride::test
