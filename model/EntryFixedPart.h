#pragma once

// The packed 46-byte front of an entry record. In memory every multi-byte field
// is in native order; the record bytes hold them big-endian (see LogEntry).

#include <cstddef>
#include <cstdint>

namespace fellstride {

inline constexpr std::size_t kLocationBytes = 21;
inline constexpr std::size_t kUserFieldBytes = 5;
// The years an entry can hold: one byte counted from 1904.
inline constexpr int kFirstEntryYear = 1904;
inline constexpr int kLastEntryYear = 1904 + 255;

struct EntryFixedPart {
    std::uint8_t conditionsAndUnit;
    std::uint8_t monthAndTempFlags;
    std::uint8_t day;
    std::uint8_t yearSince1904;
    std::uint16_t distanceHundredths;
    std::uint8_t hours;
    std::uint8_t minutes;
    std::uint8_t seconds;
    std::uint8_t location[kLocationBytes];
    std::uint16_t notesLengthAndTemp;
    std::uint8_t activityAndWeightFlags;
    std::uint8_t heartRate;
    std::uint8_t weightCode;
    std::uint8_t reserved35;
    std::uint16_t equipmentId;
    std::uint16_t eventId;
    std::uint8_t userField[kUserFieldBytes];
    std::uint8_t reserved45;
};

inline constexpr std::size_t kEntryFixedSize = 46;

static_assert(sizeof(EntryFixedPart) == kEntryFixedSize);
static_assert(offsetof(EntryFixedPart, distanceHundredths) == 4);
static_assert(offsetof(EntryFixedPart, hours) == 6);
static_assert(offsetof(EntryFixedPart, location) == 9);
static_assert(offsetof(EntryFixedPart, notesLengthAndTemp) == 30);
static_assert(offsetof(EntryFixedPart, activityAndWeightFlags) == 32);
static_assert(offsetof(EntryFixedPart, heartRate) == 33);
static_assert(offsetof(EntryFixedPart, weightCode) == 34);
static_assert(offsetof(EntryFixedPart, reserved35) == 35);
static_assert(offsetof(EntryFixedPart, equipmentId) == 36);
static_assert(offsetof(EntryFixedPart, eventId) == 38);
static_assert(offsetof(EntryFixedPart, userField) == 40);
static_assert(offsetof(EntryFixedPart, reserved45) == 45);

} // namespace fellstride
