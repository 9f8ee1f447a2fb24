#pragma once

// Every setting of the program, one row each: the name code uses, then the
// row with its section and key in the settings file, its kind, fallback and
// range (model/SettingRow.h). SettingsStore reads and writes a row as its kind
// says; preference pages bind a control to a row; the command line's --set
// accepts the keys of these rows and no others.
//
// Adding a setting is adding its row here. The list is a macro so that the
// same rows also make the table the command line searches by key.

#include "model/AppInfoBlock.h"
#include "model/Goal.h"
#include "model/SettingRow.h"
#include "model/SortKey.h"
#include "model/SummaryColumns.h"
#include "model/ViewMode.h"
#include "platform/core/ProgramIdentity.h"

#include <cstdint>
#include <string_view>

namespace fellstride {

// The column id Log Screen column slot 0-16 shows by default; -1 outside.
int DefaultColumnOfSlot(int slot);
// Statistic column n (1-9) shows statistic n - 1 by default.
int DefaultStatisticOfColumn(int n);

inline constexpr int kColumnSlotCount = 17;
inline constexpr std::size_t kMaxPathChars = 4096;

// clang-format off
#define FELLSTRIDE_SETTINGS(ROW)                                                                   \
    ROW(Init, NumberRow{{u"General", u"Init"}})                                                    \
    ROW(DataFile, TextRow{{u"General", u"DataFile"}, kDefaultDataFile, kMaxPathChars})             \
    /* Log Screen filters: an item's number, -1 for all. */                                        \
    ROW(CategoryFilter, NumberRow{{u"General", u"CategoryFilter"}, -1})                            \
    ROW(EventFilter, NumberRow{{u"General", u"EventFilter"}, -1})                                  \
    ROW(EquipmentFilter, NumberRow{{u"General", u"EquipmentFilter"}, -1})                          \
    ROW(ActivityFilter, NumberRow{{u"General", u"ActivityFilter"}, -1})                            \
    ROW(StartScreen, ChoiceRow<ViewMode>{{u"General", u"ViewModePref"}, ViewMode::LogScreen})      \
    /* 0 Sunday to 6 Saturday. */                                                                  \
    ROW(WeekStarts, ChoiceRow<int>{{u"Statistics", u"WeekStarts"}, 0, 7, kWrapsAround})            \
    /* 0 miles, 1 km; also the unit new entries start in. */                                       \
    ROW(StatDistFmt, ChoiceRow<int>{{u"Statistics", u"DistFmt"}, 0, 2})                            \
    /* The chart's statistic; Distance for any number but a kind. */                               \
    ROW(ChartStatistic, ChoiceRow<int>{{u"Statistics", u"ChartStat"}, kStatDistance,               \
                                       kStatisticKindCount, kStatDistance})                        \
    /* The statistic shown in Summary Screen column n - 1; unknown kinds are kept. */              \
    ROW(StatisticColumn, NumberedRows<NumberRow>{{{u"Statistics", u"StatCol{}"}}, 1,               \
                                                 kStatisticPositions, DefaultStatisticOfColumn})   \
    /* 0 as entered, 1 always miles, 2 always km. */                                               \
    ROW(LogDistFmt, ChoiceRow<int>{{u"LogView", u"DistFmt"}, 0, 3})                                \
    /* 0 MM/DD/YYYY, 1 DD/MM/YYYY, 2 MMM DD, YYYY. */                                              \
    ROW(DateFmt, ChoiceRow<int>{{u"LogView", u"DateFmt"}, 0, 3})                                   \
    /* The Log Screen's sort: bits 0-14 the column id, bit 15 descending. */                       \
    ROW(LogSortKey, NumberRow{{u"LogView", u"SortKey"}, kInitialSortKey, 0, 0xFFFF})               \
    /* The column id shown in slot n, -1 for none; ids past the columns are kept. */               \
    ROW(ColumnSlot, NumberedRows<NumberRow>{{{u"LogView", u"Col_{}"}}, 0, kColumnSlotCount - 1,    \
                                            DefaultColumnOfSlot})                                  \
    /* The optional fields an entry records. */                                                    \
    ROW(UserField, FlagRow{{u"DataEntry", u"UserField"}, false})                                   \
    ROW(HeartRate, FlagRow{{u"DataEntry", u"HeartRate"}, true})                                    \
    ROW(Weight, FlagRow{{u"DataEntry", u"Weight"}, true})                                          \
    ROW(Equipment, FlagRow{{u"DataEntry", u"Equipment"}, true})                                    \
    ROW(Event, FlagRow{{u"DataEntry", u"Event"}, true})                                            \
    /* Its range depends on the unit: model/DefaultWeight.h. */                                    \
    ROW(DefaultWeight, NumberRow{{u"DataEntry", u"DefaultWeight"}, 0})                             \
    /* 0 lbs, 1 kg. */                                                                             \
    ROW(DefaultWeightInKg, ChoiceRow<int>{{u"DataEntry", u"DefaultWeightInKg"}, 0, 2})             \
    ROW(DefaultWeightAuto, FlagRow{{u"DataEntry", u"DefaultWeightAuto"}, false})                   \
    /* 0 today, 1 the day after the last new entry. */                                             \
    ROW(DatePresetMode, ChoiceRow<int>{{u"DataEntry", u"DatePresetMode"}, 0, 2})                   \
    ROW(ExactTemp, FlagRow{{u"DataEntry", u"ExactTemp"}, false})                                   \
    /* 0 Fahrenheit, any other Celsius. */                                                         \
    ROW(ExactTempUnits, ChoiceRow<int>{{u"DataEntry", u"ExactTempUnits"}, 0, 2, 1})                \
    /* What the last new entry had, for the next one. */                                           \
    ROW(PrevActivity, NumberRow{{u"DataEntry", u"PrevActivity"}})                                  \
    ROW(PrevTemp, NumberRow{{u"DataEntry", u"PrevTemp"}})                                          \
    ROW(PrevEnviron, NumberRow{{u"DataEntry", u"PrevEnviron"}})                                    \
    ROW(PrevDay, NumberRow{{u"DataEntry", u"PrevDay"}})                                            \
    ROW(PrevMonth, NumberRow{{u"DataEntry", u"PrevMonth"}})                                        \
    ROW(PrevYear, NumberRow{{u"DataEntry", u"PrevYear"}})                                          \
    /* Retirement distance in km by equipment id; 0 for none. */                                   \
    ROW(RetirementKm, NumberedRows<RealRow>{{{u"Equipment", u"RetireKm_{}"}, 0.0, 0.0, 1e9, 3}, 0, \
                                            UINT16_MAX})                                           \
    /* Goals: how many, then goal n's measure, period, activity (-1 for every */                   \
    /* one) and target (km for a distance, seconds for a duration); a goal    */                   \
    /* without a target is none. */                                                                \
    ROW(GoalCount, NumberRow{{u"Goals", u"Count"}, 0, 0, kMaxGoals})                               \
    ROW(GoalMeasures, NumberedRows<ChoiceRow<GoalMeasure>>{{{u"Goals", u"Measure{}"},              \
                                                           GoalMeasure::Distance}, 1, kMaxGoals})  \
    ROW(GoalPeriods, NumberedRows<ChoiceRow<GoalPeriod>>{{{u"Goals", u"Period{}"},                 \
                                                         GoalPeriod::Week, 3}, 1, kMaxGoals})      \
    ROW(GoalActivities, NumberedRows<NumberRow>{{{u"Goals", u"Activity{}"}, -1, -1,                \
                                                 kActivityCount - 1}, 1, kMaxGoals})               \
    ROW(GoalTargets, NumberedRows<RealRow>{{{u"Goals", u"Target{}"}, 0.0, 0.0, 1e9, 3}, 1,         \
                                           kMaxGoals})                                             \
    /* The window's own group: the main window's place, dialog sizes by dialog */                  \
    /* ("PreferencesSize"), column widths by list ("LogColumnWidths"). */                          \
    ROW(MainWindowPlace, BytesRow{{u"Window", u"MainWindow"}})                                     \
    ROW(DialogSize, NamedRows<SizeRow>{{{u"Window", u"{}Size"}}})                                  \
    ROW(ColumnWidths, NamedRows<NumberMapRow>{{{u"Window", u"{}ColumnWidths"}}})                   \
    ROW(SplitterState, NamedRows<BytesRow>{{{u"Window", u"{}Splitter"}}})
// clang-format on

namespace setting {
#define FELLSTRIDE_SETTING_ROW(name, ...) inline constexpr auto name = __VA_ARGS__;
FELLSTRIDE_SETTINGS(FELLSTRIDE_SETTING_ROW)
#undef FELLSTRIDE_SETTING_ROW
} // namespace setting

// True when section and key name a row of the table (a family's row with its
// number in range, or with any name).
bool IsSettingKey(std::u16string_view section, std::u16string_view key);

} // namespace fellstride
