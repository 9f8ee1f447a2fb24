#pragma once

// The program's 1222-byte block behind the category table: the equipment,
// event and activity lists, the per-activity calorie rules and speed flags,
// the recent locations and the custom field label. The open log holds it as a
// value in native order; the file holds its 16-bit fields big-endian.

#include "CalorieRule.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fellstride {

inline constexpr int kEquipmentSlots = 30;
inline constexpr int kEquipmentNameBytes = 16;
inline constexpr int kActivityNameSlots = 9;
inline constexpr int kActivityNameBytes = 16;
inline constexpr int kCalorieRuleSlots = 10;
inline constexpr int kRecentLocationSlots = 10;
inline constexpr int kRecentLocationBytes = 21;
inline constexpr int kUserFieldLabelBytes = 10;
inline constexpr int kEventSlots = 16;
inline constexpr int kEventNameBytes = 13;
// The longest names the lists hold: their bytes end with a NUL.
inline constexpr int kEquipmentNameChars = kEquipmentNameBytes - 1;
inline constexpr int kActivityNameChars = kActivityNameBytes - 1;
inline constexpr int kEventNameChars = kEventNameBytes - 1;
// Activity 0 is always "Run": it has no name slot and is never renamed.
inline constexpr int kDefaultActivity = 0;
inline constexpr std::u16string_view kDefaultActivityName = u"Run";
// Activities an entry can store, 3 bits' worth: "Run" and slots 1-7. Slots 8
// and 9 have names in the block but no entry can refer to them.
inline constexpr int kActivityCount = 8;

struct AppInfoBlock {
    std::uint8_t equipmentNames[kEquipmentSlots][kEquipmentNameBytes];
    std::uint16_t equipmentIds[kEquipmentSlots];
    std::uint16_t nextEquipmentId;
    std::uint8_t activityNames[kActivityNameSlots][kActivityNameBytes];
    std::uint16_t activitySpeedFlags;
    std::uint16_t activityCalorieRules[kCalorieRuleSlots];
    std::uint8_t recentLocations[kRecentLocationSlots][kRecentLocationBytes];
    std::uint16_t recentLocationDistances[kRecentLocationSlots];
    std::uint8_t recentLocationAttributes[kRecentLocationSlots];
    std::uint8_t userFieldLabel[kUserFieldLabelBytes];
    std::uint8_t eventNames[kEventSlots][kEventNameBytes];
    std::uint16_t eventIds[kEventSlots];
    std::uint16_t nextEventId;
    std::uint16_t reserved1200;
    std::uint8_t reserved1202[20];

    // kDefaultActivityName for 0, the name slot for 1-9 (empty when unused),
    // empty otherwise.
    std::u16string ActivityName(int activity) const;
    void SetActivityName(int activity, std::u16string_view name);
    // The activity 0-7 that has this name, or -1; an empty name finds none.
    int FindActivity(std::u16string_view name) const;
    CalorieRule ActivityCalorieRule(int activity) const;
    bool ActivityShowsSpeed(int activity) const;

    std::u16string EquipmentName(int slot) const;
    void SetEquipmentName(int slot, std::u16string_view name);
    std::u16string EventName(int slot) const;
    void SetEventName(int slot, std::u16string_view name);
    std::u16string UserFieldLabel() const;
    void SetUserFieldLabel(std::u16string_view label);

    // Slot holding the id, or -1 for id 0 or an id not in the list.
    int FindEquipmentSlot(std::uint16_t id) const;
    int FindEventSlot(std::uint16_t id) const;
    // Used slots come first; the list ends at the first id 0.
    int EquipmentCount() const;
    int EventCount() const;
    // Appends an item with a fresh id; the new slot, or -1 when the list is full.
    int AddEquipment(std::u16string_view name);
    int AddEvent(std::u16string_view name);
    // Moves the following items up one slot, each keeping its id.
    void RemoveEquipment(int slot);
    void RemoveEvent(int slot);
};

inline constexpr std::size_t kAppInfoBlockSize = 1222;

static_assert(sizeof(AppInfoBlock) == kAppInfoBlockSize);
static_assert(offsetof(AppInfoBlock, equipmentIds) == 480);
static_assert(offsetof(AppInfoBlock, nextEquipmentId) == 540);
static_assert(offsetof(AppInfoBlock, activityNames) == 542);
static_assert(offsetof(AppInfoBlock, activitySpeedFlags) == 686);
static_assert(offsetof(AppInfoBlock, activityCalorieRules) == 688);
static_assert(offsetof(AppInfoBlock, recentLocations) == 708);
static_assert(offsetof(AppInfoBlock, recentLocationDistances) == 918);
static_assert(offsetof(AppInfoBlock, recentLocationAttributes) == 938);
static_assert(offsetof(AppInfoBlock, userFieldLabel) == 948);
static_assert(offsetof(AppInfoBlock, eventNames) == 958);
static_assert(offsetof(AppInfoBlock, eventIds) == 1166);
static_assert(offsetof(AppInfoBlock, nextEventId) == 1198);
static_assert(offsetof(AppInfoBlock, reserved1200) == 1200);
static_assert(offsetof(AppInfoBlock, reserved1202) == 1202);

using AppInfoBytes = std::array<std::uint8_t, kAppInfoBlockSize>;

// The block from its bytes in the file. Bytes beyond size read as zero, so a
// part cut short by a damaged file keeps what it holds.
AppInfoBlock DecodeAppInfo(const std::uint8_t* bytes, std::size_t size);
// The block's bytes as the file holds them.
AppInfoBytes EncodeAppInfo(const AppInfoBlock& block);

// The block of a new file: three named activities and four calorie rules.
AppInfoBlock MakeDefaultAppInfo();

// The list editor's text for an empty activity slot at 1-based position n
// ("Run" is position 1): "n - Not used".
std::u16string ActivityPlaceholder(int position);
bool IsActivityPlaceholder(std::u16string_view text, int position);

} // namespace fellstride
