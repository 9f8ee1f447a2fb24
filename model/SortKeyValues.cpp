/*
 * Builds one 64-bit sort key for each Log Screen row in a single column. Number columns turn each
 * row's value into an OrderedKey as the row is added. Text columns keep, for each row, only an
 * index into a list of distinct texts, deduplicated by the raw bytes each text is made from.
 * TakeKeys then replaces each index with that text's rank. The column is fixed at construction,
 * rows are added with Add, and TakeKeys is called once at the end.
 */
#include "model/SortKeyValues.h"

#include "model/Calories.h"
#include "model/EntryFormat.h"
#include "model/LogEntry.h"
#include "model/RadixOrder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>
#include <string_view>
#include <utility>

namespace fellstride {

namespace {

// Day, month and year in one number that orders like CompareByDate.
double DateValue(const LogEntry& entry) {
    const EntryFixedPart& fixed = entry.Fixed();
    // Year weighs 65536 and month 256, so year decides first: year 120, month 3, day 7 gives 120 ×
    // 65536 + 3 × 256 + 7 = 7865095.
    return static_cast<double>(fixed.yearSince1904) * 65536.0 + entry.GetMonth() * 256.0 +
           fixed.day;
}

double KilometreValue(const LogEntry& entry) {
    // Converts hundredths to units in float precision, so 1000 gives 10; the factor is applied
    // only when the entry is not already in km.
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
    // The int cast truncates: 70 kg gives 154.32, which sorts as 154, the same as an entry of 154
    // lbs.
    return static_cast<int>(static_cast<float>(entry.GetWeight()) * 2.204623f);
}

// The 8-bit location, one code unit per byte, so that text order is byte order.
std::u16string LocationBytes(const LogEntry& entry) {
    std::u16string bytes;
    // The location ends at its first zero byte or at its full length; bytes 128 to 255 keep their
    // values as code units, so comparison follows unsigned byte order.
    for (std::uint8_t byte : entry.Fixed().location) {
        if (byte == 0) {
            break;
        }
        bytes.push_back(byte);
    }
    return bytes;
}

template <typename Value> void PutInto(SortKeyValues::Source& source, std::size_t at, Value value) {
    // memcpy places the value's bytes at any offset regardless of alignment; the caller keeps at
    // plus sizeof value within the source.
    std::memcpy(source.data() + at, &value, sizeof value);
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
                                     std::u16string_view categoryName) const {
    switch (m_columnId) {
    case LogColumnId::Location:
        return LocationBytes(entry);
    case LogColumnId::Activity:
        return FormatEntryField(entry, kFieldActivity);
    case LogColumnId::Category:
        return std::u16string(categoryName);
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

// What a row's text is made from: rows with the same source show the same text.
SortKeyValues::Source SortKeyValues::SourceOf(const LogEntry& entry, int category) const {
    // Zero-filled first, so any bytes a case leaves unwritten are equal for every row, and equal
    // sources hash and compare equal.
    Source source{};
    const EntryFixedPart& fixed = entry.Fixed();
    switch (m_columnId) {
    case LogColumnId::Location:
        std::memcpy(source.data(), fixed.location, kLocationBytes);
        break;
    case LogColumnId::Activity:
        PutInto(source, 0, entry.GetActivity());
        break;
    case LogColumnId::Category:
        PutInto(source, 0, category);
        break;
    case LogColumnId::Conditions:
        PutInto(source, 0, entry.GetConditions());
        // The temperature word follows the conditions, so rows that differ in either one get their
        // own text.
        PutInto(source, sizeof(int), entry.GetTemperatureWord());
        break;
    case LogColumnId::Equipment:
        PutInto(source, 0, fixed.equipmentId);
        break;
    case LogColumnId::Event:
        PutInto(source, 0, fixed.eventId);
        break;
    default:
        std::memcpy(source.data(), fixed.userField, kUserFieldBytes);
        break;
    }
    return source;
}

void SortKeyValues::Add(int recordIndex, const LogEntry& entry, int category,
                        std::u16string_view categoryName) {
    if (!IsTextColumn()) {
        m_keys.push_back(OrderedKey(NumberOf(recordIndex, entry)));
        return;
    }
    // The texts repeat a few values (activities, categories, places), so each
    // is made once, for the first row with its source.
    const auto [found, added] =
        m_sourceTexts.try_emplace(SourceOf(entry, category), m_texts.size());
    // try_emplace stores the next text index only for a new source; for a known source, found
    // points at the index made for an earlier row, whose text and category name are reused.
    if (added) {
        m_texts.push_back(TextOf(entry, categoryName));
    }
    m_textIndexes.push_back(static_cast<std::uint32_t>(found->second));
}

SortKeyValues::SortKeyValues(LogColumnId columnId, std::size_t rows) : m_columnId(columnId) {
    if (IsTextColumn()) {
        m_textIndexes.reserve(rows);
    } else {
        m_keys.reserve(rows);
    }
}

std::vector<std::uint64_t> SortKeyValues::TakeKeys() {
    if (IsTextColumn()) {
        // Each distinct text's rank among them; equal texts share one.
        std::vector<std::size_t> sorted(m_texts.size());
        std::iota(sorted.begin(), sorted.end(), std::size_t{0});
        std::sort(sorted.begin(), sorted.end(),
                  [&](std::size_t a, std::size_t b) { return m_texts[a] < m_texts[b]; });
        // Ranks start at 0 for the smallest text and grow by one at each change: texts
        // {"Road","Trail","Road"} sort to indexes 0, 2, 1 and get ranks 0, 1, 0. The sameness test
        // is needed because different sources can make equal texts.
        std::vector<std::uint64_t> ranks(m_texts.size());
        for (std::size_t at = 1; at < sorted.size(); ++at) {
            const bool same = m_texts[sorted[at]] == m_texts[sorted[at - 1]];
            ranks[sorted[at]] = ranks[sorted[at - 1]] + (same ? 0 : 1);
        }
        m_keys.reserve(m_textIndexes.size());
        for (std::uint32_t index : m_textIndexes) {
            m_keys.push_back(ranks[index]);
        }
    }
    // Moves the keys out, leaving m_keys valid but unspecified, so a second call does not return
    // them again.
    return std::move(m_keys);
}

std::size_t SortKeyValues::SourceHash::operator()(const Source& source) const {
    // Hashes every byte of the source, zero padding included, as one byte string.
    return std::hash<std::string_view>()(std::string_view(source.data(), source.size()));
}

} // namespace fellstride
