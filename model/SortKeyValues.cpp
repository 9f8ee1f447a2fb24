#include "model/SortKeyValues.h"

#include "model/Calories.h"
#include "model/EntryFormat.h"
#include "model/LogEntry.h"
#include "model/RadixOrder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <unordered_map>

namespace fellstride {

namespace {

// Day, month and year in one number that orders like CompareByDate.
double DateValue(const LogEntry& entry) {
    const EntryFixedPart& fixed = entry.Fixed();
    return static_cast<double>(fixed.yearSince1904) * 65536.0 + entry.GetMonth() * 256.0 +
           fixed.day;
}

double KilometreValue(const LogEntry& entry) {
    float km = static_cast<float>(entry.GetDistanceHundredths()) * 0.01f;
    if (!entry.IsDistanceInKm()) {
        km *= 1.609344f;
    }
    return km;
}

// An entry with neither distance nor duration has no pace (0 / 0); it sorts
// with the entries without distance so that the order stays a strict one.
double PaceValue(const LogEntry& entry) {
    const float pace = GetPaceSeconds(entry);
    return std::isnan(pace) ? std::numeric_limits<double>::infinity() : pace;
}

double WholePoundsValue(const LogEntry& entry) {
    if (!entry.IsWeightInKg()) {
        return entry.GetWeight();
    }
    return static_cast<int>(static_cast<float>(entry.GetWeight()) * 2.204623f);
}

// The 8-bit location, one code unit per byte, so that text order is byte order.
std::u16string LocationBytes(const LogEntry& entry) {
    std::u16string bytes;
    for (std::uint8_t byte : entry.Fixed().location) {
        if (byte == 0) {
            break;
        }
        bytes.push_back(byte);
    }
    return bytes;
}

// Each text's rank among the distinct texts, found by sorting the distinct ones.
std::vector<std::uint64_t> RanksOfDistinct(const std::vector<std::u16string>& texts) {
    std::unordered_map<std::u16string_view, std::uint64_t> ranks;
    for (const std::u16string& text : texts) {
        ranks.emplace(text, 0);
    }
    std::vector<std::u16string_view> distinct;
    distinct.reserve(ranks.size());
    for (const auto& entry : ranks) {
        distinct.push_back(entry.first);
    }
    std::sort(distinct.begin(), distinct.end());
    for (std::size_t rank = 0; rank < distinct.size(); ++rank) {
        ranks[distinct[rank]] = rank;
    }
    std::vector<std::uint64_t> keys;
    keys.reserve(texts.size());
    for (const std::u16string& text : texts) {
        keys.push_back(ranks[text]);
    }
    return keys;
}

} // namespace

bool SortKeyValues::IsTextColumn() const {
    switch (m_columnId) {
    case LogColumnId::Location:
    case LogColumnId::Activity:
    case LogColumnId::Category:
    case LogColumnId::Conditions:
    case LogColumnId::Equipment:
    case LogColumnId::Event:
    case LogColumnId::UserField:
        return true;
    default:
        return false;
    }
}

double SortKeyValues::NumberOf(int recordIndex, const LogEntry& entry) const {
    switch (m_columnId) {
    case LogColumnId::Entry:
        return recordIndex;
    case LogColumnId::Date:
        return DateValue(entry);
    case LogColumnId::Distance:
        return KilometreValue(entry);
    case LogColumnId::Duration:
        return entry.GetDurationSeconds();
    case LogColumnId::Pace:
        return PaceValue(entry);
    case LogColumnId::Weight:
        return WholePoundsValue(entry);
    case LogColumnId::HeartRate:
        return entry.GetHeartRate();
    case LogColumnId::Calories:
        return GetCalories(entry);
    default:
        return 0.0; // no such column: every row compares equal
    }
}

std::u16string SortKeyValues::TextOf(const LogEntry& entry,
                                     const std::u16string& categoryName) const {
    switch (m_columnId) {
    case LogColumnId::Location:
        return LocationBytes(entry);
    case LogColumnId::Activity:
        return FormatEntryField(entry, kFieldActivity);
    case LogColumnId::Category:
        return categoryName;
    case LogColumnId::Conditions:
        return FormatEntryField(entry, kFieldConditions);
    case LogColumnId::Equipment:
        return FormatEntryField(entry, kFieldEquipment);
    case LogColumnId::Event:
        return FormatEntryField(entry, kFieldEvent);
    default:
        return entry.GetUserField();
    }
}

void SortKeyValues::Add(int recordIndex, const LogEntry& entry,
                        const std::u16string& categoryName) {
    if (IsTextColumn()) {
        m_texts.push_back(TextOf(entry, categoryName));
    } else {
        m_numbers.push_back(NumberOf(recordIndex, entry));
    }
}

std::vector<std::uint64_t> SortKeyValues::Keys() const {
    std::vector<std::uint64_t> keys;
    if (IsTextColumn()) {
        // The texts repeat a few values (activities, categories, places), which
        // are cheaper to rank as a set than row by row.
        return RanksOfDistinct(m_texts);
    }
    keys.reserve(m_numbers.size());
    for (double number : m_numbers) {
        keys.push_back(OrderedKey(number));
    }
    return keys;
}

} // namespace fellstride
