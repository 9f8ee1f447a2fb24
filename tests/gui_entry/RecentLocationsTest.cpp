/*
 * Checks how RememberLocation reorders the recent-location slots of an app info block, and that
 * RecentLocationNames stops at the first empty name. The helpers write a list of Slot values into
 * a default block and read every slot back. Each case therefore compares whole lists, including
 * distances, attributes and trailing empty slots. Each table case starts from a fresh block.
 */
#include "dialogs/RecentLocations.h"
#include "model/AppInfoBlock.h"
#include "platform/core/AnsiText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fellstride {
namespace {

struct Slot {
    std::u16string name;
    std::uint16_t distance = 0;
    std::uint8_t attributes = 0;

    friend bool operator==(const Slot&, const Slot&) = default;
};

// Only the slots given are overwritten, so locations must not have more entries than the block has
// slots.
AppInfoBlock BlockWith(const std::vector<Slot>& locations) {
    AppInfoBlock block = MakeDefaultAppInfo();
    for (std::size_t i = 0; i < locations.size(); ++i) {
        WriteAnsiField(block.recentLocations[i], kRecentLocationBytes, locations[i].name);
        block.recentLocationDistances[i] = locations[i].distance;
        block.recentLocationAttributes[i] = locations[i].attributes;
    }
    return block;
}

std::vector<Slot> SlotsOf(const AppInfoBlock& block) {
    std::vector<Slot> locations;
    for (int i = 0; i < kRecentLocationSlots; ++i) {
        locations.push_back({ReadAnsiField(block.recentLocations[i], kRecentLocationBytes),
                             block.recentLocationDistances[i], block.recentLocationAttributes[i]});
    }
    return locations;
}

// Numbered(2) gives "Loc 0" at 100 with attributes 0 and "Loc 1" at 200 with attributes 1,
// followed by empty slots with zeros. The single-digit name holds only for counts up to 10.
std::vector<Slot> Numbered(int count) {
    std::vector<Slot> locations;
    for (int i = 0; i < count; ++i) {
        const std::u16string digit(1, static_cast<char16_t>(u'0' + i));
        locations.push_back({u"Loc " + digit, static_cast<std::uint16_t>(100 * (i + 1)),
                             static_cast<std::uint8_t>(i)});
    }
    locations.resize(kRecentLocationSlots);
    return locations;
}

struct RememberCase {
    const char* what;
    std::vector<Slot> before;
    std::u16string location;
    std::vector<Slot> after;
};

std::vector<RememberCase> RememberCases() {
    const Slot added{u"Park", 512, 0x12};
    const std::vector<Slot> full = Numbered(10);
    std::vector<RememberCase> cases;

    // "Loc 3" is taken out of index 3 and put at the front with the new distance and attributes.
    // Slots 0 to 2 each move down one, and slots 4 onward keep their places.
    std::vector<Slot> movedUp = full;
    movedUp.erase(movedUp.begin() + 3);
    movedUp.insert(movedUp.begin(), {u"Loc 3", 512, 0x12});
    cases.push_back(
        {"a held location moves up; the locations behind it stay", full, u"Loc 3", movedUp});

    // Dropping the last slot before inserting keeps the list at its full length.
    std::vector<Slot> pushed = full;
    pushed.pop_back();
    pushed.insert(pushed.begin(), added);
    cases.push_back(
        {"a new location pushes the others down and drops the tenth", full, u"Park", pushed});

    std::vector<Slot> partial = Numbered(2);
    std::vector<Slot> partialAfter = Numbered(2);
    partialAfter.insert(partialAfter.begin(), added);
    partialAfter.resize(kRecentLocationSlots);
    cases.push_back({"a new location on a short list", partial, u"Park", partialAfter});

    std::vector<Slot> atTop = full;
    atTop[0] = {u"Loc 0", 512, 0x12};
    cases.push_back({"the location in slot 0 only takes the new distance", full, u"Loc 0", atTop});

    cases.push_back({"an empty location changes nothing", full, u"", full});
    return cases;
}

TEST(RecentLocationsTest, RememberLocationKeepsTheMostRecentFirst) {
    for (const RememberCase& c : RememberCases()) {
        AppInfoBlock block = BlockWith(c.before);
        // Every case remembers with distance 512 and attributes 0x12, which are the values the
        // expected lists give the remembered location.
        RememberLocation(block, c.location, 512, 0x12);
        EXPECT_EQ(SlotsOf(block), c.after) << c.what;
    }
}

TEST(RecentLocationsTest, NamesStopAtTheFirstEmptySlot) {
    std::vector<Slot> locations = Numbered(5);
    // Clearing slot 2 hides slots 3 and 4 from the result, even though they still hold names.
    locations[2].name.clear();
    const AppInfoBlock block = BlockWith(locations);
    EXPECT_EQ(RecentLocationNames(block), (std::vector<std::u16string>{u"Loc 0", u"Loc 1"}));
}

} // namespace
} // namespace fellstride
