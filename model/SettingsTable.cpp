/*
 * Answers whether a section and key name a setting, and gives the default columns of the numbered
 * Log and Summary families. The settings macro yields one KeyPattern per table row at compile
 * time, holding the key and, for numbered families, the allowed number range. IsSettingKey tries
 * the patterns in table order.
 */
#include "model/SettingsTable.h"

#include "model/NumberText.h"

#include <array>
#include <optional>

namespace fellstride {

namespace {

// Indexed by slot and read only through DefaultColumnOfSlot, which checks the range.
constexpr std::array<int, kColumnSlotCount> kSlotDefaults{1, 2, 3,  4,  11, 5,  6,  7, 8,
                                                          0, 9, 10, 12, 13, 14, 15, 0};

// Which keys a row covers, for the look-up by key.
struct KeyPattern {
    SettingKey name;
    bool numbered = false;
    int first = 0;
    int last = 0;
};

template <class Row> constexpr KeyPattern PatternOf(const Row& row) {
    return {row.name};
}

template <class Row> constexpr KeyPattern PatternOf(const NumberedRows<Row>& rows) {
    return {rows.row.name, true, rows.first, rows.last};
}

template <class Row> constexpr KeyPattern PatternOf(const NamedRows<Row>& rows) {
    return {rows.row.name};
}

#define FELLSTRIDE_PATTERN(name, ...) PatternOf(setting::name),
constexpr KeyPattern kPatterns[] = {FELLSTRIDE_SETTINGS(FELLSTRIDE_PATTERN)};
#undef FELLSTRIDE_PATTERN

// The text that stands for "{}" in key, or nothing when key does not fit the
// pattern.
std::optional<std::u16string_view> Parameter(std::u16string_view pattern, std::u16string_view key) {
    const std::size_t at = pattern.find(u"{}");
    if (at == std::u16string_view::npos) {
        // A plain key matches only itself and gives an empty parameter, which Fits accepts.
        return key == pattern ? std::optional(std::u16string_view()) : std::nullopt;
    }
    const std::u16string_view before = pattern.substr(0, at);
    const std::u16string_view after = pattern.substr(at + 2);
    // The part standing for "{}" must be at least one unit long, so "Col_" does not fit "Col_{}";
    // this also keeps before and after from overlapping in key.
    if (key.size() <= before.size() + after.size() || !key.starts_with(before) ||
        !key.ends_with(after)) {
        return std::nullopt;
    }
    return key.substr(before.size(), key.size() - before.size() - after.size());
}

bool Fits(const KeyPattern& pattern, std::u16string_view key) {
    const std::optional<std::u16string_view> parameter = Parameter(pattern.name.key, key);
    if (!parameter || !pattern.numbered) {
        return parameter.has_value();
    }
    // Only the number as the program writes it: "Col_3", not "Col_03".
    const std::optional<long long> number = ReadWholeInteger(*parameter);
    // Writing the number back must give the same text, so "Col_3" fits but "Col_03" and "Col_+3"
    // do not, and neither does "Col_17", which is past the last slot.
    return number && *number >= pattern.first && *number <= pattern.last &&
           IntText(*number) == *parameter;
}

} // namespace

int DefaultColumnOfSlot(int slot) {
    if (slot < 0 || slot >= kColumnSlotCount) {
        return -1;
    }
    return kSlotDefaults[static_cast<std::size_t>(slot)];
}

int DefaultStatisticOfColumn(int n) {
    // Column 3 gives 2; 0, or any column past kStatisticPositions, gives -1.
    return n >= 1 && n <= kStatisticPositions ? n - 1 : -1;
}

bool IsSettingKey(std::u16string_view section, std::u16string_view key) {
    for (const KeyPattern& pattern : kPatterns) {
        if (pattern.name.section == section && Fits(pattern, key)) {
            return true;
        }
    }
    return false;
}

} // namespace fellstride
