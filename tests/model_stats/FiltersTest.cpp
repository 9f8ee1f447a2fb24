/*
 * Checks that PassesFilters passes a record and entry only when every filter that is set matches.
 * Each case sets the record's category and the entry's activity, and may set an equipment or event
 * id taken from the app info's slot lists. The filter's equipment and event values are slot
 * indexes: filter event 1 matches the id at eventIds[1] and not the one at eventIds[0]. A slot of
 * -1 leaves the id unset, and then no equipment or event filter matches.
 */
#include "model/Filters.h"
#include "model/AppInfoBlock.h"
#include "model/LogEntry.h"
#include "store/RawRecord.h"

#include <gtest/gtest.h>

namespace fellstride {
namespace {

TEST(PassesFilters, EveryFilterMustMatch) {
    AppInfoBlock appInfo = MakeDefaultAppInfo();
    appInfo.AddEquipment(u"Shoes A");
    appInfo.AddEvent(u"Marathon");
    appInfo.AddEvent(u"10K");

    struct Case {
        const char* name;
        int category;
        int activity;
        int equipmentSlot;
        int eventSlot;
        Filters filters;
        bool passes;
    };
    // The "all four" case sets its filters by position: category 4 and activity 1, then equipment
    // slot 0 and event slot 0. It passes only because the entry matches all four.
    const Case cases[] = {
        {"no filters", 3, 2, -1, -1, {}, true},
        {"category", 1, 0, -1, -1, {.category = 1}, true},
        {"other category", 2, 0, -1, -1, {.category = 1}, false},
        {"activity", 0, 2, -1, -1, {.activity = 2}, true},
        {"Run is activity 0", 0, 0, -1, -1, {.activity = 2}, false},
        {"equipment", 0, 0, 0, -1, {.equipment = 0}, true},
        {"no equipment never matches", 0, 0, -1, -1, {.equipment = 0}, false},
        {"event", 0, 0, -1, 1, {.event = 1}, true},
        {"other event", 0, 0, -1, 0, {.event = 1}, false},
        {"no event never matches", 0, 0, -1, -1, {.event = 0}, false},
        {"all four", 4, 1, 0, 0, {4, 1, 0, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RawRecord record;
        record.SetCategory(c.category);
        LogEntry entry(nullptr, &appInfo);
        entry.SetActivity(c.activity);
        if (c.equipmentSlot >= 0) {
            // The entry holds the id stored at the slot, not the slot number. The filter therefore
            // has to map its slot through the same app info to find a match.
            entry.SetEquipmentId(appInfo.equipmentIds[c.equipmentSlot]);
        }
        if (c.eventSlot >= 0) {
            entry.SetEventId(appInfo.eventIds[c.eventSlot]);
        }
        EXPECT_EQ(PassesFilters(c.filters, record, entry), c.passes);
    }
}

} // namespace
} // namespace fellstride
