/*
 * Checks how LogEntry turns its fixed part plus notes into one record and back. BuildRecordBytes
 * writes the fixed bytes followed by the notes and stores the notes length in the entry.
 * DecodeRecordBytes chooses a layout from the record's size, reading the current one and two older
 * layouts of 64 and 106 bytes. Built records are padded so they never take either older size, and
 * PeekHead must agree with a full decode on any input; random cases use fixed seeds so a failure
 * repeats.
 */
#include "model/LogEntry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace fellstride {
namespace {

std::u16string Repeat(char16_t ch, std::size_t count) {
    return std::u16string(count, ch);
}

// The notes length handed to BuildRecordBytes and the whole record size expected; the notes length
// read back is that size less the fixed part.
struct PaddingCase {
    std::size_t notesChars;
    std::size_t recordSize;
};

TEST(EntryRecord, NotesArePaddedAwayFromTheOlderLengthsAndCut) {
    // With the 46-byte fixed part these cases imply, 18 characters would make 64 bytes and 60
    // would make 106, the older sizes, so one space is added to reach 65 and 107, where 19 and 61
    // land anyway. Notes past 250 characters are cut, so 251 and 400 both give 296.
    const PaddingCase cases[] = {
        {0, 46},   {17, 63},  {18, 65},   {19, 65},   {59, 105},
        {60, 107}, {61, 107}, {250, 296}, {251, 296}, {400, 296},
    };
    for (const PaddingCase& c : cases) {
        LogEntry entry;
        const std::vector<std::uint8_t> bytes = entry.BuildRecordBytes(Repeat(u'n', c.notesChars));
        ASSERT_EQ(bytes.size(), c.recordSize) << c.notesChars;
        EXPECT_EQ(entry.GetNotesLength(), static_cast<int>(c.recordSize - kEntryFixedSize));

        LogEntry decoded;
        std::u16string notes;
        ASSERT_TRUE(decoded.DecodeRecordBytes(bytes.data(), bytes.size(), &notes));
        // Only the first 250 characters survive; any character after them must be the padding
        // space.
        const std::size_t kept = std::min<std::size_t>(c.notesChars, 250);
        EXPECT_EQ(notes.substr(0, kept), Repeat(u'n', kept));
        EXPECT_EQ(notes.size(), c.recordSize - kEntryFixedSize) << c.notesChars;
        if (notes.size() > kept) {
            EXPECT_EQ(notes.back(), u' ');
        }
    }
}

TEST(EntryRecord, NotesStopAtANulAndUnmappableCharactersBecomeQuestionMarks) {
    LogEntry entry;
    // The explicit length keeps the NUL and what follows it in the string, yet the record holds
    // only what comes before the NUL, with the unmappable character written as '?'.
    const std::u16string notes(u"a\u4E2Db\0hidden", 10);
    const std::vector<std::uint8_t> bytes = entry.BuildRecordBytes(notes);
    ASSERT_EQ(bytes.size(), kEntryFixedSize + 3);
    EXPECT_EQ(std::string(bytes.begin() + kEntryFixedSize, bytes.end()), "a?b");
}

TEST(EntryRecord, SixteenBitFieldsAreBigEndianInTheRecord) {
    LogEntry entry;
    entry.SetDistanceHundredths(0x0102);
    entry.SetEquipmentId(0x0304);
    entry.SetEventId(0x0506);
    entry.SetExactTemperature(0, false); // value bits 18 << 9
    // Bytes 30-31 form one big-endian word holding the temperature bits from bit 9 up and the
    // 3-character notes length in the low bits, so 0x2400 + 3 splits into 0x24 and 0x03.
    const std::vector<std::uint8_t> bytes = entry.BuildRecordBytes(u"xyz");
    EXPECT_EQ(bytes[4], 0x01);
    EXPECT_EQ(bytes[5], 0x02);
    EXPECT_EQ(bytes[30], 0x24);
    EXPECT_EQ(bytes[31], 0x03);
    EXPECT_EQ(bytes[36], 0x03);
    EXPECT_EQ(bytes[37], 0x04);
    EXPECT_EQ(bytes[38], 0x05);
    EXPECT_EQ(bytes[39], 0x06);
}

// Bytes 0-8 shared by the hand-written older records: km, Cloudy, Cool, activity
// bit 2 set; September 5, 2003; 10.00; 0:50:00.
void WriteOldHead(std::vector<std::uint8_t>& bytes) {
    // Bytes 4-5 are 1000 hundredths big-endian, byte 3 counts years since 1904 (99 gives 2003),
    // and bytes 6-8 are hours, minutes and seconds; the location starts at byte 9.
    const std::uint8_t head[9] = {0x1B, 0x09, 5, 99, 0x03, 0xE8, 0, 50, 0};
    std::memcpy(bytes.data(), head, sizeof head);
    std::memcpy(bytes.data() + 9, "Park", 4);
}

TEST(EntryRecord, ReadsTheSixtyFourByteLayout) {
    // In this layout the notes take bytes 30-61, the top bits of byte 62 carry the low activity
    // bits and byte 63 is the heart rate.
    std::vector<std::uint8_t> bytes(64, 0);
    WriteOldHead(bytes);
    std::memset(bytes.data() + 30, 'z', 32); // notes fill their room, no NUL
    bytes[62] = 0x40;                        // activity bits 0-1 = 1
    bytes[63] = 150;

    LogEntry entry;
    // The older layout has no user field, so decoding must clear this value rather than keep it.
    entry.SetUserField(u"stale");
    std::u16string notes;
    ASSERT_TRUE(entry.DecodeRecordBytes(bytes.data(), bytes.size(), &notes));
    EXPECT_EQ(entry.GetYear(), 2003);
    EXPECT_EQ(entry.GetMonth(), 9);
    EXPECT_EQ(entry.GetDay(), 5);
    EXPECT_TRUE(entry.IsDistanceInKm());
    EXPECT_EQ(entry.GetDistanceHundredths(), 1000);
    EXPECT_EQ(entry.GetDurationSeconds(), 3000u);
    EXPECT_EQ(entry.GetConditions(), 1);
    EXPECT_EQ(entry.GetTemperatureWord(), 2);
    // Bit 2 from byte 0 plus 1 from byte 62 gives 5.
    EXPECT_EQ(entry.GetActivity(), 5);
    EXPECT_EQ(entry.GetLocation(), u"Park");
    EXPECT_EQ(entry.GetHeartRate(), 150);
    EXPECT_EQ(entry.GetWeight(), 0);
    EXPECT_EQ(notes, Repeat(u'z', 32));
    EXPECT_EQ(entry.GetNotesLength(), 32);
    EXPECT_TRUE(entry.GetUserField().empty());
}

TEST(EntryRecord, ReadsTheHundredAndSixByteLayout) {
    // Filling with 0xEE shows that the fields this layout lacks are set to zero, not read from
    // stray bytes.
    std::vector<std::uint8_t> bytes(106, 0xEE);
    WriteOldHead(bytes);
    std::memset(bytes.data() + 13, 'L', 17); // location without a NUL in its 21 bytes
    std::memcpy(bytes.data() + 30, "Easy\0", 5);
    // Byte 101 holds the low activity bits (2, giving 6 with the head's bit 2) and the kg flag,
    // byte 102 the heart rate and byte 103 the weight code, which reads back 20 more: 50 gives 70.
    bytes[101] = 0x90; // activity 2, weight in kg
    bytes[102] = 142;
    bytes[103] = 50;

    LogEntry entry;
    std::u16string notes;
    ASSERT_TRUE(entry.DecodeRecordBytes(bytes.data(), bytes.size(), &notes));
    EXPECT_EQ(notes, u"Easy");
    EXPECT_EQ(entry.GetNotesLength(), 4);
    // With no NUL in the field, the location is cut at 20 characters.
    EXPECT_EQ(entry.GetLocation(), u"ParkLLLLLLLLLLLLLLLL");
    EXPECT_EQ(entry.GetActivity(), 6);
    EXPECT_EQ(entry.GetHeartRate(), 142);
    EXPECT_EQ(entry.GetWeight(), 70);
    EXPECT_TRUE(entry.IsWeightInKg());
    EXPECT_EQ(entry.GetEquipmentId(), 0);
    EXPECT_EQ(entry.GetEventId(), 0);
    EXPECT_TRUE(entry.GetUserField().empty());
    EXPECT_EQ(entry.Fixed().reserved35, 0);
    EXPECT_EQ(entry.Fixed().reserved45, 0);
    int temperature = 0;
    EXPECT_FALSE(entry.GetExactTemperature(temperature));
}

TEST(EntryRecord, RefusesWhatIsNotARecordAndKeepsTheEntry) {
    LogEntry entry;
    entry.SetDay(17);
    // 45 bytes is one short of the fixed part.
    const std::vector<std::uint8_t> shortRecord(45, 0xAB);
    std::u16string notes = u"kept";
    EXPECT_FALSE(entry.DecodeRecordBytes(shortRecord.data(), shortRecord.size(), &notes));
    // A null buffer is refused whatever length comes with it.
    EXPECT_FALSE(entry.DecodeRecordBytes(nullptr, 0, &notes));
    EXPECT_FALSE(entry.DecodeRecordBytes(nullptr, 64, &notes));
    EXPECT_EQ(entry.GetDay(), 17);
    EXPECT_EQ(notes, u"kept");
}

TEST(EntryRecord, NotesLengthBeyondTheRecordIsCutToTheBytesPresent) {
    LogEntry source;
    std::vector<std::uint8_t> bytes = source.BuildRecordBytes(u"abc");
    // Byte 30 carries bit 8 of the notes length, so the record claims 259 bytes of notes where
    // only 3 follow.
    bytes[30] = 0x01; // claims 256 + 3 bytes of notes
    LogEntry entry;
    std::u16string notes;
    ASSERT_TRUE(entry.DecodeRecordBytes(bytes.data(), bytes.size(), &notes));
    EXPECT_EQ(notes, u"abc");
}

TEST(EntryRecord, GeneratedEntriesSurviveARoundTrip) {
    // A fixed seed keeps the 2000 generated cases the same on every run.
    std::mt19937 random(20030905);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> length(0, 260);
    std::uniform_int_distribution<int> printable(0x20, 0x7E);
    for (int i = 0; i < 2000; ++i) {
        LogEntry entry;
        // Random bits fill every field, the notes length included; BuildRecordBytes then sets that
        // length from the notes, which is why the fixed parts compare equal after the round trip.
        auto* raw = reinterpret_cast<std::uint8_t*>(&entry.Fixed());
        for (std::size_t b = 0; b < kEntryFixedSize; ++b) {
            raw[b] = static_cast<std::uint8_t>(byte(random));
        }
        std::u16string notes(static_cast<std::size_t>(length(random)), u' ');
        for (char16_t& ch : notes) {
            ch = static_cast<char16_t>(printable(random));
        }

        const std::vector<std::uint8_t> bytes = entry.BuildRecordBytes(notes);
        // Landing on an older size would make the decode read the record with the wrong layout.
        ASSERT_NE(bytes.size(), 64u);
        ASSERT_NE(bytes.size(), 106u);
        LogEntry decoded;
        std::u16string decodedNotes;
        ASSERT_TRUE(decoded.DecodeRecordBytes(bytes.data(), bytes.size(), &decodedNotes));
        ASSERT_EQ(std::memcmp(&decoded.Fixed(), &entry.Fixed(), kEntryFixedSize), 0) << i;
        const std::size_t kept = std::min<std::size_t>(notes.size(), 250);
        ASSERT_EQ(decodedNotes.substr(0, kept), notes.substr(0, kept)) << i;
        ASSERT_EQ(decodedNotes.size(), static_cast<std::size_t>(entry.GetNotesLength()));
    }
}

// A pass over many records reads their head alone; it must agree with the
// whole decoding in every layout and refuse what the decoding refuses.
TEST(EntryRecord, HeadAgreesWithTheDecodedEntry) {
    std::mt19937 random(20030907);
    std::uniform_int_distribution<int> byte(0, 255);
    // Sizes below the fixed part must be refused by both; 64 and 106 take the older layouts and
    // the rest the current one.
    for (const std::size_t size : {0, 8, 45, 46, 64, 100, 106, 300}) {
        for (int round = 0; round < 50; ++round) {
            std::vector<std::uint8_t> bytes(size);
            for (std::uint8_t& b : bytes) {
                b = static_cast<std::uint8_t>(byte(random));
            }
            LogEntry entry;
            // A null notes pointer asks for the entry alone.
            const bool decodes = entry.DecodeRecordBytes(bytes.data(), size, nullptr);
            EntryHead head;
            ASSERT_EQ(LogEntry::PeekHead(bytes.data(), size, head), decodes) << size;
            if (!decodes) {
                continue;
            }
            EXPECT_EQ(head.year, entry.GetYear());
            EXPECT_EQ(head.month, entry.GetMonth());
            EXPECT_EQ(head.day, entry.GetDay());
            EXPECT_EQ(head.distanceHundredths, entry.GetDistanceHundredths());
            EXPECT_EQ(head.distanceInKm, entry.IsDistanceInKm());
            EXPECT_EQ(head.seconds, entry.GetDurationSeconds());
        }
    }
}

} // namespace
} // namespace fellstride
