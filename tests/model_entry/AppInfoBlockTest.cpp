/*
 * Checks the app info block: the contents of a new file, and a byte form that writes 16-bit fields
 * high byte first at fixed offsets. It also checks that decoding keeps every byte and pads short
 * input with zeros, and the slot and id rules of the equipment and event lists. Ids come from a
 * counter that passes over 0 and over ids in use, and they stay with their items when other items
 * are removed.
 */
#include "model/AppInfoBlock.h"

#include <gtest/gtest.h>

#include <cstring>

namespace fellstride {
namespace {

TEST(AppInfoBlock, NewFileDefaults) {
    const AppInfoBlock block = MakeDefaultAppInfo();
    const char16_t* names[] = {u"Run", u"Hike/Walk", u"Bike", u"Other", u"", u"", u"", u""};
    for (int a = 0; a < kActivityCount; ++a) {
        EXPECT_TRUE(block.ActivityName(a) == names[a]) << a;
    }
    EXPECT_TRUE(block.ActivityName(10).empty());
    EXPECT_TRUE(block.ActivityName(-1).empty());
    EXPECT_EQ(block.EquipmentCount(), 0);
    EXPECT_EQ(block.EventCount(), 0);
    EXPECT_EQ(block.nextEquipmentId, 0);
    EXPECT_EQ(block.nextEventId, 0);
    EXPECT_EQ(block.activitySpeedFlags, 0);
    EXPECT_TRUE(block.UserFieldLabel().empty());
    // The first ten raw rule words, compared as bytes. The second reads as 88 per minute; the
    // first has kind 0 and is not per minute.
    const std::uint16_t rules[] = {1036, 32856, 32841, 1000, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::memcmp(block.activityCalorieRules, rules, sizeof rules), 0);
    EXPECT_EQ(block.ActivityCalorieRule(1).Rate(), 88);
    EXPECT_TRUE(block.ActivityCalorieRule(1).PerMinute());
    EXPECT_EQ(block.ActivityCalorieRule(0).Kind(), 0);
    EXPECT_FALSE(block.ActivityCalorieRule(0).PerMinute());
}

TEST(AppInfoBlock, FileBytesHoldTheSixteenBitFieldsBigEndian) {
    AppInfoBlock block = MakeDefaultAppInfo();
    block.AddEquipment(u"Shoes");
    // Sets fields the encoder must write high byte first; the table below gives, at each offset,
    // the high byte and then the low one.
    block.equipmentIds[29] = 0x1234;
    block.recentLocationDistances[9] = 0x0A0B;
    block.eventIds[15] = 0x0C0D;
    block.nextEventId = 0x0E0F;
    block.reserved1200 = 0x1122;
    block.activitySpeedFlags = 0x0102;
    const AppInfoBytes bytes = EncodeAppInfo(block);
    const struct {
        std::size_t offset;
        std::uint8_t high;
        std::uint8_t low;
    } fields[] = {{480, 0x00, 0x01},  {538, 0x12, 0x34},  {540, 0x00, 0x02},
                  {686, 0x01, 0x02},  {688, 0x04, 0x0C},  {936, 0x0A, 0x0B},
                  {1196, 0x0C, 0x0D}, {1198, 0x0E, 0x0F}, {1200, 0x11, 0x22}};
    for (const auto& f : fields) {
        EXPECT_EQ(bytes[f.offset], f.high) << f.offset;
        EXPECT_EQ(bytes[f.offset + 1], f.low) << f.offset;
    }
    EXPECT_EQ(bytes[0], 'S'); // names go as they are
    EXPECT_EQ(bytes[542], 'H');

    const AppInfoBlock decoded = DecodeAppInfo(bytes.data(), bytes.size());
    // Compares the whole objects as bytes, so every field, reserved ones included, must come back
    // as it was set.
    EXPECT_EQ(std::memcmp(&decoded, &block, sizeof block), 0);
    EXPECT_EQ(decoded.EquipmentName(0), u"Shoes");
    EXPECT_EQ(decoded.reserved1200, 0x1122);
}

// Bytes of a file decode and encode back unchanged, whatever they hold.
TEST(AppInfoBlock, DecodingAndEncodingKeepEveryByte) {
    AppInfoBytes file;
    for (std::size_t i = 0; i < file.size(); ++i) {
        // Because 7 is odd, i * 7 + 3 runs through every byte value over each 256 bytes: 3, 10, 17
        // and so on, wrapping past 255.
        file[i] = static_cast<std::uint8_t>(i * 7 + 3);
    }
    EXPECT_EQ(EncodeAppInfo(DecodeAppInfo(file.data(), file.size())), file);
}

TEST(AppInfoBlock, AShortPartDecodesAsIfZeroPadded) {
    AppInfoBytes file = EncodeAppInfo(MakeDefaultAppInfo());
    // Offset 690 keeps both bytes of the first rule and none of the second, which then decodes as
    // 0, as if the part went on with zeros.
    const AppInfoBlock block = DecodeAppInfo(file.data(), 690); // cut inside the rules
    EXPECT_EQ(block.ActivityName(2), u"Bike");
    EXPECT_EQ(block.activityCalorieRules[0], 1036);
    EXPECT_EQ(block.activityCalorieRules[1], 0);
    // A null pointer with length 0 is accepted as an empty part.
    EXPECT_EQ(DecodeAppInfo(nullptr, 0).nextEventId, 0);
}

TEST(AppInfoBlock, RemovingAnItemKeepsTheIdsOfTheOthers) {
    AppInfoBlock block = MakeDefaultAppInfo();
    EXPECT_EQ(block.AddEquipment(u"A"), 0);
    EXPECT_EQ(block.AddEquipment(u"B"), 1);
    EXPECT_EQ(block.AddEquipment(u"C"), 2);
    EXPECT_EQ(block.equipmentIds[0], 1); // a counter of 0 starts at 1
    EXPECT_EQ(block.nextEquipmentId, 4);

    // Removing slot 1 (id 2) moves C down to slot 1 with its id 3, so id 2 is found nowhere. D
    // then takes slot 2 and the next id, 4.
    block.RemoveEquipment(1);
    EXPECT_EQ(block.EquipmentCount(), 2);
    EXPECT_EQ(block.EquipmentName(1), u"C");
    EXPECT_EQ(block.equipmentIds[1], 3);
    EXPECT_EQ(block.FindEquipmentSlot(2), -1);
    EXPECT_EQ(block.FindEquipmentSlot(3), 1);
    EXPECT_EQ(block.AddEquipment(u"D"), 2);
    EXPECT_EQ(block.equipmentIds[2], 4);
    // Slots out of range remove nothing.
    block.RemoveEquipment(30);
    block.RemoveEquipment(-1);
    EXPECT_EQ(block.EquipmentCount(), 3);
}

TEST(AppInfoBlock, FullListsRefuseAnotherItem) {
    AppInfoBlock block = MakeDefaultAppInfo();
    for (int i = 0; i < kEquipmentSlots; ++i) {
        // Each add returns the slot it took, counting up from 0; a full list returns -1 and keeps
        // its count.
        ASSERT_EQ(block.AddEquipment(u"Item"), i);
    }
    EXPECT_EQ(block.AddEquipment(u"One more"), -1);
    for (int i = 0; i < kEventSlots; ++i) {
        ASSERT_EQ(block.AddEvent(u"Race"), i);
    }
    EXPECT_EQ(block.AddEvent(u"One more"), -1);
    EXPECT_EQ(block.EventCount(), kEventSlots);
}

TEST(AppInfoBlock, AWrappedCounterPassesOverIdsInUse) {
    AppInfoBlock block = MakeDefaultAppInfo();
    block.AddEvent(u"First");  // id 1
    block.AddEvent(u"Second"); // id 2
    // After 0xFFFF the counter wraps to 0. The next add passes over 0 and over ids 1 and 2, which
    // are in use, takes 3, and leaves the counter at 4.
    block.nextEventId = 0xFFFF;
    block.AddEvent(u"Third");
    EXPECT_EQ(block.eventIds[2], 0xFFFF);
    EXPECT_EQ(block.nextEventId, 0);
    block.AddEvent(u"Fourth");
    EXPECT_EQ(block.eventIds[3], 3);
    EXPECT_EQ(block.nextEventId, 4);
}

TEST(AppInfoBlock, NamesAreCutToTheirSlots) {
    AppInfoBlock block = MakeDefaultAppInfo();
    block.AddEvent(u"A very long event name");
    // The event slot keeps the first twelve characters, trailing space included, and the label
    // keeps nine; index 16 reads empty.
    EXPECT_EQ(block.EventName(0), u"A very long ");
    block.SetUserFieldLabel(u"Shoe size!!");
    EXPECT_EQ(block.UserFieldLabel(), u"Shoe size");
    EXPECT_TRUE(block.EventName(16).empty());
}

TEST(AppInfoBlock, ActivityPlaceholderText) {
    EXPECT_EQ(ActivityPlaceholder(2), u"2 - Not used");
    // A placeholder matches only the text made for the same index.
    EXPECT_TRUE(IsActivityPlaceholder(u"8 - Not used", 8));
    EXPECT_FALSE(IsActivityPlaceholder(u"8 - Not used", 7));
    EXPECT_FALSE(IsActivityPlaceholder(u"Swim", 8));
}

} // namespace
} // namespace fellstride
