/*
 * Reads and writes the program block's names, calorie rules and speed flags, and converts the
 * block between file and native byte order. Setters ignore slots out of range, and getters return
 * empty for them. Both conversions first copy every byte as it is. They then rewrite only the
 * 16-bit fields listed in kWordRuns, so text and single bytes pass unchanged.
 */
#include "AppInfoBlock.h"

#include "NumberText.h"
#include "platform/core/AnsiText.h"
#include "store/ByteOrder.h"

#include <algorithm>
#include <cstring>

namespace fellstride {
namespace {

// The 16-bit fields of the block, each a run of words at its offset; every
// other byte is text or a single byte and is copied as it is.
struct WordRun {
    std::size_t offset;
    int count;
};

// Every 16-bit field must be listed here. A field left out would stay big-endian in the native
// block and be written back without conversion.
constexpr WordRun kWordRuns[] = {
    {offsetof(AppInfoBlock, equipmentIds), kEquipmentSlots},
    {offsetof(AppInfoBlock, nextEquipmentId), 1},
    {offsetof(AppInfoBlock, activitySpeedFlags), 1},
    {offsetof(AppInfoBlock, activityCalorieRules), kCalorieRuleSlots},
    {offsetof(AppInfoBlock, recentLocationDistances), kRecentLocationSlots},
    {offsetof(AppInfoBlock, eventIds), kEventSlots},
    {offsetof(AppInfoBlock, nextEventId), 1},
    {offsetof(AppInfoBlock, reserved1200), 1},
};

constexpr std::size_t kWordBytes = 2;

bool InRange(int value, int count) {
    return value >= 0 && value < count;
}

} // namespace

std::u16string AppInfoBlock::ActivityName(int activity) const {
    if (activity == kDefaultActivity) {
        return std::u16string(kDefaultActivityName);
    }
    // Activity n lives in name slot n-1, so only 1-9 are valid. Activity 3 reads activityNames[2],
    // and 10 reads nothing.
    if (!InRange(activity - 1, kActivityNameSlots)) {
        return {};
    }
    return ReadAnsiField(activityNames[activity - 1], kActivityNameBytes);
}

void AppInfoBlock::SetActivityName(int activity, std::u16string_view name) {
    if (InRange(activity - 1, kActivityNameSlots)) {
        WriteAnsiField(activityNames[activity - 1], kActivityNameBytes, name);
    }
}

int AppInfoBlock::FindActivity(std::u16string_view name) const {
    // An empty name stops the loop at once, so unused slots, which read as empty, are never
    // matched. Only activities 0-7 are searched.
    for (int activity = 0; activity < kActivityCount && !name.empty(); ++activity) {
        if (ActivityName(activity) == name) {
            return activity;
        }
    }
    return -1;
}

CalorieRule AppInfoBlock::ActivityCalorieRule(int activity) const {
    // Rules are indexed by the activity itself, not n-1. Out of range gives a zero rule: fixed
    // rate 0 per km.
    if (!InRange(activity, kCalorieRuleSlots)) {
        return {};
    }
    return CalorieRule{activityCalorieRules[activity]};
}

bool AppInfoBlock::ActivityShowsSpeed(int activity) const {
    // Bit n of the 16-bit flags belongs to activity n, so activities outside 0-15 never show
    // speed.
    return InRange(activity, 16) && ((activitySpeedFlags >> activity) & 1) != 0;
}

std::u16string AppInfoBlock::EquipmentName(int slot) const {
    if (!InRange(slot, kEquipmentSlots)) {
        return {};
    }
    return ReadAnsiField(equipmentNames[slot], kEquipmentNameBytes);
}

void AppInfoBlock::SetEquipmentName(int slot, std::u16string_view name) {
    if (InRange(slot, kEquipmentSlots)) {
        WriteAnsiField(equipmentNames[slot], kEquipmentNameBytes, name);
    }
}

std::u16string AppInfoBlock::EventName(int slot) const {
    if (!InRange(slot, kEventSlots)) {
        return {};
    }
    return ReadAnsiField(eventNames[slot], kEventNameBytes);
}

void AppInfoBlock::SetEventName(int slot, std::u16string_view name) {
    if (InRange(slot, kEventSlots)) {
        WriteAnsiField(eventNames[slot], kEventNameBytes, name);
    }
}

std::u16string AppInfoBlock::UserFieldLabel() const {
    return ReadAnsiField(userFieldLabel, kUserFieldLabelBytes);
}

void AppInfoBlock::SetUserFieldLabel(std::u16string_view label) {
    WriteAnsiField(userFieldLabel, kUserFieldLabelBytes, label);
}

AppInfoBlock DecodeAppInfo(const std::uint8_t* bytes, std::size_t size) {
    AppInfoBytes file{};
    if (bytes != nullptr) {
        // Bytes past the given size stay zero, and so do all of them for nullptr. More than a
        // block is cut to one block.
        std::memcpy(file.data(), bytes, std::min(size, file.size()));
    }
    AppInfoBlock block;
    // Each listed word is then rewritten from big-endian. For example, file bytes 01 02 at offset
    // 540 give nextEquipmentId 0x0102, which is 258.
    std::memcpy(&block, file.data(), sizeof block);
    auto* native = reinterpret_cast<std::uint8_t*>(&block);
    for (const WordRun& run : kWordRuns) {
        for (int i = 0; i < run.count; ++i) {
            const std::size_t at = run.offset + kWordBytes * static_cast<std::size_t>(i);
            const std::uint16_t word = LoadBE16(file.data() + at);
            std::memcpy(native + at, &word, kWordBytes);
        }
    }
    return block;
}

AppInfoBytes EncodeAppInfo(const AppInfoBlock& block) {
    AppInfoBytes file;
    std::memcpy(file.data(), &block, file.size());
    const auto* native = reinterpret_cast<const std::uint8_t*>(&block);
    for (const WordRun& run : kWordRuns) {
        for (int i = 0; i < run.count; ++i) {
            const std::size_t at = run.offset + kWordBytes * static_cast<std::size_t>(i);
            std::uint16_t word;
            std::memcpy(&word, native + at, kWordBytes);
            StoreBE16(file.data() + at, word);
        }
    }
    return file;
}

AppInfoBlock MakeDefaultAppInfo() {
    AppInfoBlock block{};
    block.SetActivityName(1, u"Hike/Walk");
    block.SetActivityName(2, u"Bike");
    block.SetActivityName(3, u"Other");
    // Calorie rules use activity numbers directly, so index 0 is Run, unlike the names set above
    // at 1-3.
    block.activityCalorieRules[0] = CalorieRule::Fixed(1036, false).bits;
    block.activityCalorieRules[1] = CalorieRule::Fixed(88, true).bits;
    block.activityCalorieRules[2] = CalorieRule::Fixed(73, true).bits;
    block.activityCalorieRules[3] = CalorieRule::Fixed(1000, false).bits;
    return block;
}

std::u16string ActivityPlaceholder(int position) {
    // Position 2, for example, gives "2 - Not used".
    return IntText(position) + u" - Not used";
}

bool IsActivityPlaceholder(std::u16string_view text, int position) {
    // Only the exact text for this position matches, so "2 - Not used" is not a placeholder at
    // position 3.
    return text == ActivityPlaceholder(position);
}

} // namespace fellstride
