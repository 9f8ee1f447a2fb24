/*
 * Keeps the equipment and event lists. Each is a run of name slots beside a run of 16-bit ids,
 * where used slots come first and id 0 marks an empty slot. Adding takes the first empty slot and
 * a fresh id from the list's counter. Removing shifts the later items up. Both lists go through
 * the same templates.
 */
#include "AppInfoBlock.h"

#include "platform/core/AnsiText.h"

#include <algorithm>
#include <cstring>

namespace fellstride {
namespace {

int FindId(const std::uint16_t* ids, int count, std::uint16_t id) {
    // Id 0 marks empty slots, so it never names an item.
    if (id == 0) {
        return -1;
    }
    const std::uint16_t* found = std::find(ids, ids + count, id);
    return found == ids + count ? -1 : static_cast<int>(found - ids);
}

int CountUsed(const std::uint16_t* ids, int count) {
    return static_cast<int>(std::find(ids, ids + count, 0) - ids);
}

std::uint16_t NextId(std::uint16_t id) {
    ++id;
    // Skips 0 on wrap, so 65535 becomes 1.
    return id == 0 ? 1 : id;
}

// The counter gives the id (0 counts as 1). After the 16-bit counter has
// wrapped, ids still in the list are passed over so that no two items share one.
std::uint16_t TakeId(std::uint16_t& counter, const std::uint16_t* ids, int count) {
    std::uint16_t id = counter == 0 ? 1 : counter;
    // The loop ends because a list holds at most 30 ids. With counter 65535 and ids 65535 and 1 in
    // use, it tries 65535 and 1 and gives 2, leaving the counter at 3.
    while (FindId(ids, count, id) >= 0) {
        id = NextId(id);
    }
    // Id 65535 wraps the counter to 0, which the next call reads as 1.
    counter = static_cast<std::uint16_t>(id + 1);
    return id;
}

template <int Slots, int NameBytes>
int AddItem(std::uint8_t (&names)[Slots][NameBytes], std::uint16_t (&ids)[Slots],
            std::uint16_t& counter, std::u16string_view name) {
    int slot = CountUsed(ids, Slots);
    if (slot >= Slots) {
        return -1;
    }
    // The new slot still holds 0 while the id is taken, and FindId never matches 0.
    ids[slot] = TakeId(counter, ids, Slots);
    WriteAnsiField(names[slot], NameBytes, name);
    return slot;
}

template <int Slots, int NameBytes>
void RemoveItem(std::uint8_t (&names)[Slots][NameBytes], std::uint16_t (&ids)[Slots], int slot) {
    if (slot < 0 || slot >= Slots) {
        return;
    }
    for (int i = slot; i + 1 < Slots; ++i) {
        std::memcpy(names[i], names[i + 1], NameBytes);
        ids[i] = ids[i + 1];
    }
    std::memset(names[Slots - 1], 0, NameBytes);
    ids[Slots - 1] = 0;
}

} // namespace

int AppInfoBlock::FindEquipmentSlot(std::uint16_t id) const {
    return FindId(equipmentIds, kEquipmentSlots, id);
}

int AppInfoBlock::FindEventSlot(std::uint16_t id) const {
    return FindId(eventIds, kEventSlots, id);
}

int AppInfoBlock::EquipmentCount() const {
    return CountUsed(equipmentIds, kEquipmentSlots);
}

int AppInfoBlock::EventCount() const {
    return CountUsed(eventIds, kEventSlots);
}

int AppInfoBlock::AddEquipment(std::u16string_view name) {
    return AddItem(equipmentNames, equipmentIds, nextEquipmentId, name);
}

int AppInfoBlock::AddEvent(std::u16string_view name) {
    return AddItem(eventNames, eventIds, nextEventId, name);
}

void AppInfoBlock::RemoveEquipment(int slot) {
    RemoveItem(equipmentNames, equipmentIds, slot);
}

void AppInfoBlock::RemoveEvent(int slot) {
    RemoveItem(eventNames, eventIds, slot);
}

} // namespace fellstride
