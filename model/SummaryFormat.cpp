/*
 * Turns one statistic of a summary row into display text, with the unit words picked by km.
 * Average pace is shown either as a clock time per unit or as a speed per hour. An unknown kind
 * yields nothing, which the caller reports.
 */
#include "model/SummaryFormat.h"

#include "model/NumberText.h"
#include "model/SummaryColumns.h"
#include "model/TimeFormat.h"
#include "platform/core/UserText.h"

#include <charconv>
#include <cstdint>

namespace fellstride {

namespace {

// "%.1f" without the process locale.
std::u16string OneDecimalText(double value) {
    char buffer[64];
    auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1);
    // On failure the cell shows empty text.
    if (error != std::errc()) {
        return {};
    }
    return std::u16string(buffer, end);
}

// The whole seconds of a non-negative time, kept within 32 bits so that a
// huge average (a very short timed distance) cannot overflow the conversion.
std::uint32_t WholeSeconds(double seconds) {
    // Also maps NaN to 0, since every comparison with NaN is false.
    if (!(seconds > 0.0)) {
        return 0;
    }
    if (seconds >= 4294967295.0) {
        return UINT32_MAX;
    }
    return static_cast<std::uint32_t>(seconds);
}

std::u16string PaceText(const SummaryRow& row, bool speed, bool km) {
    if (speed) {
        // Seconds per unit become units per hour, with the pace rounded by adding half a second:
        // 359.5 gives 3600 / 360 = 10. A pace at or below 0.001 shows a speed of 0.
        const float value = static_cast<double>(row.averagePace) > 0.001
                                ? 3600.0f / (row.averagePace + 0.5f)
                                : 0.0f;
        return GeneralText(static_cast<double>(value)) + (km ? u"kph" : u"mph");
    }
    // Rounds to the nearest second, so 299.6 becomes 300. A result of 0, including a pace that was
    // never computed, shows as unknown.
    const std::uint32_t t = WholeSeconds(static_cast<double>(row.averagePace) + 0.5);
    const std::u16string clock =
        t == 0 ? std::u16string(FS_TR_U16("EntryWords", "Unknown")) : FormatClock(t);
    return clock + (km ? u"/km" : u"/mile");
}

} // namespace

std::u16string DistanceTotalText(float distance, bool km) {
    return FixedTwoText(distance) + (km ? u" km" : u" miles");
}

std::optional<std::u16string> FormatStatistic(const SummaryRow& row, int kind, bool speed,
                                              bool km) {
    const std::u16string unit = km ? u"km" : u"miles";
    switch (kind) {
    case kStatTimePeriod:
        return row.label;
    case kStatCount:
        return IntText(row.entryCount);
    case kStatDistance:
        return DistanceTotalText(row.distanceSum, km);
    case kStatTotalDuration:
        return FormatClock(row.durationSum);
    case kStatAveDistance:
        return FixedTwoText(row.averageDistance) + unit;
    case kStatAveTime:
        // The average duration already holds whole seconds, and WholeSeconds only clamps it into
        // 32 bits.
        return FormatClock(WholeSeconds(row.averageDuration));
    case kStatAvePace:
        return PaceText(row, speed, km);
    case kStatCalories:
        return FixedTwoText(row.caloriesSum);
    case kStatAveWeight:
        return OneDecimalText(row.averageWeight);
    default:
        return std::nullopt;
    }
}

} // namespace fellstride
