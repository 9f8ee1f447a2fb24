/*
 * Holds the fixed word lists for conditions, temperature words and months and looks up indexes
 * into them, giving an empty view for any index outside a list.
 */
#include "EntryFormat.h"

#include "platform/core/UserText.h"

#include <array>

namespace fellstride {
namespace {

constexpr std::array<std::u16string_view, 8> kConditions = {
    FS_TR_U16("EntryWords", "Clear"), FS_TR_U16("EntryWords", "Cloudy"),
    FS_TR_U16("EntryWords", "Rainy"), FS_TR_U16("EntryWords", "Snowy"),
    FS_TR_U16("EntryWords", "Foggy"), FS_TR_U16("EntryWords", "Indoor"),
    FS_TR_U16("EntryWords", "Humid"), FS_TR_U16("EntryWords", "Windy")};

constexpr std::array<std::u16string_view, 4> kTemperatureWords = {
    FS_TR_U16("EntryWords", "Hot"), FS_TR_U16("EntryWords", "Warm"),
    FS_TR_U16("EntryWords", "Cool"), FS_TR_U16("EntryWords", "Cold")};

constexpr std::array<std::u16string_view, 12> kMonths = {u"Jan",  u"Feb",  u"Mar",  u"Apr",
                                                         u"May",  u"June", u"July", u"Aug",
                                                         u"Sept", u"Oct",  u"Nov",  u"Dec"};

template <std::size_t N>
std::u16string_view Lookup(const std::array<std::u16string_view, N>& words, int index) {
    // The negative check comes first, so the cast to size_t never turns a negative index into a
    // huge one.
    return index >= 0 && static_cast<std::size_t>(index) < N ? words[index] : std::u16string_view();
}

} // namespace

std::u16string_view ConditionsText(int conditions) {
    return Lookup(kConditions, conditions);
}

std::u16string_view TemperatureWordText(int word) {
    return Lookup(kTemperatureWords, word);
}

std::u16string_view MonthAbbreviation(int month) {
    // Months count from 1, so 1 gives "Jan", 6 gives "June", and 0 or 13 give empty.
    return Lookup(kMonths, month - 1);
}

} // namespace fellstride
