#include "platform/core/LocalDate.h"
#include "ui/MainView.h"

#include <gtest/gtest.h>

namespace fellstride {
namespace {

TEST(DatePresetTest, DayAfterPreviousEntryRollsMonthsAndYears) {
    const struct {
        LocalDate previous;
        LocalDate next;
    } cases[] = {
        {{2004, 6, 14}, {2004, 6, 15}},
        {{2003, 12, 31}, {2004, 1, 1}},
        {{2004, 2, 28}, {2004, 2, 29}},
        {{2004, 2, 29}, {2004, 3, 1}},
        {{2003, 2, 28}, {2003, 3, 1}},
        {{2004, 4, 30}, {2004, 5, 1}},
        {{2004, 1, 31}, {2004, 2, 1}},
        {{2100, 2, 28}, {2100, 3, 1}},  // 2100 is no leap year
        {{2000, 2, 28}, {2000, 2, 29}}, // 2000 is one
        // No calendar date: year 0, and the preset falls back to today.
        {{2004, 13, 40}, {0, 0, 0}},
        {{2100, 2, 29}, {0, 0, 0}},
        {{0, 0, 0}, {0, 0, 0}}, // no entry ever made
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DayAfterPreviousEntry(c.previous.day, c.previous.month, c.previous.year), c.next)
            << c.previous.year << "-" << c.previous.month << "-" << c.previous.day;
    }
}

} // namespace
} // namespace fellstride
