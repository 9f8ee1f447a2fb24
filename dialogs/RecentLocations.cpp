/*
 * Keeps the recent-location slots of the program's block as a most-recent-first list. Each slot is
 * a fixed-size ANSI name with a distance in hundredths and an attribute byte, and CopySlot moves
 * all three together. RememberLocation shifts slots down to free slot 0 and writes the entry
 * there. RecentLocationNames reads the names back up to the first empty one.
 */
#include "dialogs/RecentLocations.h"

#include "model/AppInfoBlock.h"
#include "platform/core/AnsiText.h"

#include <algorithm>
#include <iterator>

namespace fellstride {

namespace {

std::u16string SlotName(const AppInfoBlock& appInfo, int slot) {
    return ReadAnsiField(appInfo.recentLocations[slot], kRecentLocationBytes);
}

// Copies every byte of the fixed name field, together with the two parallel arrays, so a slot
// always moves as a whole.
void CopySlot(AppInfoBlock& appInfo, int from, int to) {
    std::copy(std::begin(appInfo.recentLocations[from]), std::end(appInfo.recentLocations[from]),
              appInfo.recentLocations[to]);
    appInfo.recentLocationDistances[to] = appInfo.recentLocationDistances[from];
    appInfo.recentLocationAttributes[to] = appInfo.recentLocationAttributes[from];
}

int FindSlot(const AppInfoBlock& appInfo, std::u16string_view location) {
    for (int slot = 0; slot < kRecentLocationSlots; ++slot) {
        if (SlotName(appInfo, slot) == location) {
            return slot;
        }
    }
    return -1;
}

} // namespace

std::vector<std::u16string> RecentLocationNames(const AppInfoBlock& appInfo) {
    std::vector<std::u16string> names;
    for (int slot = 0; slot < kRecentLocationSlots; ++slot) {
        std::u16string name = SlotName(appInfo, slot);
        if (name.empty()) {
            break;
        }
        names.push_back(std::move(name));
    }
    return names;
}

void RememberLocation(AppInfoBlock& appInfo, std::u16string_view location,
                      std::uint16_t distanceHundredths, std::uint8_t attributes) {
    if (location.empty()) {
        return;
    }
    const int found = FindSlot(appInfo, location);
    if (found >= 0) {
        // Only the slots in front of the found one shift, and the found slot is overwritten. For
        // example, a location found at 3 gives 2→3, 1→2, 0→1, then slot 0 gets the location.
        for (int slot = found - 1; slot >= 0; --slot) {
            CopySlot(appInfo, slot, slot + 1);
        }
    } else {
        // An empty slot is not copied, so the slot behind it keeps its old content.
        for (int slot = kRecentLocationSlots - 2; slot >= 0; --slot) {
            if (appInfo.recentLocations[slot][0] != 0) {
                CopySlot(appInfo, slot, slot + 1);
            }
        }
    }
    // The distance and attributes are replaced even when the name was already held.
    WriteAnsiField(appInfo.recentLocations[0], kRecentLocationBytes, location);
    appInfo.recentLocationDistances[0] = distanceHundredths;
    appInfo.recentLocationAttributes[0] = attributes;
}

} // namespace fellstride
