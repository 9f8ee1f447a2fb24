/*
 * Checks that WriteGoals and ReadGoals carry a list of goals through a SettingsStore backed by an
 * in-memory profile. The goals live in the "Goals" section under keys numbered from 1, with a
 * count key beside them. The second test writes one goal, then overwrites one key with an
 * out-of-range value. It checks whether the goal comes back with a fallback value or is dropped.
 */
#include "model/GoalSettings.h"

#include "model/MemoryProfile.h"
#include "model/SettingsStore.h"

#include <gtest/gtest.h>

#include <optional>

namespace fellstride {
namespace {

TEST(GoalSettings, GoalsComeBackAsWritten) {
    MemoryProfile profile;
    SettingsStore settings(profile);
    const std::vector<Goal> goals{{GoalMeasure::Distance, GoalPeriod::Week, -1, 40.0},
                                  {GoalMeasure::Duration, GoalPeriod::Year, 7, 360000.0},
                                  {GoalMeasure::Distance, GoalPeriod::Month, 2, 160.934}};
    WriteGoals(settings, goals);
    EXPECT_EQ(ReadGoals(settings), goals);
    // The third goal's target is kept as the decimal text "160.934", and the second goal's Year
    // period is stored as "2".
    EXPECT_EQ(profile.Read(u"Goals", u"Target3"), u"160.934");
    EXPECT_EQ(profile.Read(u"Goals", u"Period2"), u"2");

    // Writing a shorter list leaves only that list readable, and an empty profile reads as no
    // goals.
    WriteGoals(settings, {goals[1]});
    EXPECT_EQ(ReadGoals(settings), std::vector<Goal>{goals[1]});
    MemoryProfile none;
    EXPECT_TRUE(ReadGoals(SettingsStore(none)).empty());
}

// A value out of range takes effect as its row says; a goal without a
// target is none.
TEST(GoalSettings, StoredValuesOutOfRange) {
    const Goal stored{GoalMeasure::Duration, GoalPeriod::Month, 1, 7200.0};
    struct Case {
        const char16_t* key;
        const char16_t* value;
        std::optional<Goal> read;
    };
    // An out-of-range measure, period or activity falls back to Distance, Week or −1. A target of
    // zero, below zero, too large or not a number drops the goal. A count of 17, with only one
    // goal's keys present, makes ReadGoals return nothing at all.
    const Case cases[] = {
        {u"Measure1", u"2", Goal{GoalMeasure::Distance, GoalPeriod::Month, 1, 7200.0}},
        {u"Period1", u"3", Goal{GoalMeasure::Duration, GoalPeriod::Week, 1, 7200.0}},
        {u"Activity1", u"8", Goal{GoalMeasure::Duration, GoalPeriod::Month, -1, 7200.0}},
        {u"Activity1", u"-2", Goal{GoalMeasure::Duration, GoalPeriod::Month, -1, 7200.0}},
        {u"Target1", u"0", std::nullopt},
        {u"Target1", u"-5", std::nullopt},
        {u"Target1", u"1e10", std::nullopt},
        {u"Target1", u"many", std::nullopt},
        {u"Count", u"17", std::nullopt},
    };
    for (const Case& c : cases) {
        // The pointer difference gives the row number for the trace.
        SCOPED_TRACE(&c - cases);
        MemoryProfile profile;
        SettingsStore settings(profile);
        WriteGoals(settings, {stored});
        profile.Write(u"Goals", c.key, c.value);
        const auto goals = ReadGoals(settings);
        ASSERT_EQ(goals.size(), c.read ? 1u : 0u);
        if (c.read) {
            EXPECT_EQ(goals[0], *c.read);
        }
    }
}

} // namespace
} // namespace fellstride
