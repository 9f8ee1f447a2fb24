#include "AppInfoBlock.h"

#include "NumberText.h"
#include "platform/core/AnsiText.h"

#include <bit>

namespace fellstride {
namespace {

// Between big-endian and native order; nothing to do on a big-endian host.
void SwapAll(std::uint16_t* values, int count) {
    if constexpr (std::endian::native == std::endian::little) {
        for (int i = 0; i < count; ++i) {
            values[i] = static_cast<std::uint16_t>((values[i] >> 8) | (values[i] << 8));
        }
    }
}

bool InRange(int value, int count) {
    return value >= 0 && value < count;
}

} // namespace

std::u16string AppInfoBlock::ActivityName(int activity) const {
    if (activity == 0) {
        return u"Run";
    }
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

CalorieRule AppInfoBlock::ActivityCalorieRule(int activity) const {
    if (!InRange(activity, kCalorieRuleSlots)) {
        return {};
    }
    return CalorieRule{activityCalorieRules[activity]};
}

bool AppInfoBlock::ActivityShowsSpeed(int activity) const {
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

void SwapAppInfoByteOrder(AppInfoBlock& block) {
    SwapAll(block.equipmentIds, kEquipmentSlots);
    SwapAll(&block.nextEquipmentId, 1);
    SwapAll(&block.activitySpeedFlags, 1);
    SwapAll(block.activityCalorieRules, kCalorieRuleSlots);
    SwapAll(block.recentLocationDistances, kRecentLocationSlots);
    SwapAll(block.eventIds, kEventSlots);
    SwapAll(&block.nextEventId, 1);
    SwapAll(&block.reserved1200, 1);
}

AppInfoBlock MakeDefaultAppInfo() {
    AppInfoBlock block{};
    block.SetActivityName(1, u"Hike/Walk");
    block.SetActivityName(2, u"Bike");
    block.SetActivityName(3, u"Other");
    block.activityCalorieRules[0] = CalorieRule::Fixed(1036, false).bits;
    block.activityCalorieRules[1] = CalorieRule::Fixed(88, true).bits;
    block.activityCalorieRules[2] = CalorieRule::Fixed(73, true).bits;
    block.activityCalorieRules[3] = CalorieRule::Fixed(1000, false).bits;
    return block;
}

std::u16string ActivityPlaceholder(int position) {
    return IntText(position) + u" - Not used";
}

bool IsActivityPlaceholder(std::u16string_view text, int position) {
    return text == ActivityPlaceholder(position);
}

} // namespace fellstride
