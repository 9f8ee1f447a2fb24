// Record bytes of an entry: the current layout (fixed part, then notes) and the
// two older layouts, recognised by their length alone, that are still read.

#include "LogEntry.h"

#include "platform/core/AnsiText.h"
#include "store/ByteOrder.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace fellstride {
namespace {

// Record offsets of the big-endian 16-bit fields, which are rewritten after the raw copy of the
// fixed part in both directions.
constexpr std::size_t kDistanceOffset = 4;
constexpr std::size_t kNotesLengthOffset = 30;
constexpr std::size_t kEquipmentOffset = 36;
constexpr std::size_t kEventOffset = 38;
// Legacy records share only their first 9 bytes with the fixed part; the location follows them and
// the notes start at byte 30.
constexpr std::size_t kLegacyHeadBytes = 9;
constexpr std::size_t kLegacyNotesOffset = 30;
constexpr std::size_t kMaxNotesBytes = kMaxNotesChars - 1;

// Where the trailing fields of a legacy record lie; its exact size is what identifies it.
struct LegacyLayout {
    std::size_t size;
    std::size_t notesEnd; // one past the last byte the notes may occupy
    std::size_t flagsOffset;
    std::size_t heartRateOffset;
    std::size_t weightOffset; // 0: the layout has no weight
};

// The 64-byte layout holds up to 32 bytes of notes (bytes 30..61) and no weight; the 106-byte one
// holds up to 71 (30..100) with the weight at 103.
constexpr LegacyLayout kLegacyLayouts[] = {
    {64, 62, 62, 63, 0},
    {106, 101, 101, 102, 103},
};

// Only an exact size match counts, so a record of any other length is read as the current layout.
const LegacyLayout* FindLegacyLayout(std::size_t size) {
    for (const LegacyLayout& layout : kLegacyLayouts) {
        if (layout.size == size) {
            return &layout;
        }
    }
    return nullptr;
}

// Length up to the first NUL within limit, or limit when there is none, so unterminated text stays
// bounded.
std::size_t TextLength(const std::uint8_t* bytes, std::size_t limit) {
    const auto* end = static_cast<const std::uint8_t*>(std::memchr(bytes, 0, limit));
    return end ? static_cast<std::size_t>(end - bytes) : limit;
}

EntryFixedPart DecodeLegacy(const std::uint8_t* bytes, const LegacyLayout& layout,
                            std::string_view& notes) {
    // Zeroed first, so fields legacy layouts lack, such as the equipment, event and temperature
    // bits, read as 0, and the location copied below stays NUL-terminated.
    EntryFixedPart fixed{};
    std::memcpy(&fixed, bytes, kLegacyHeadBytes);
    fixed.distanceHundredths = LoadBE16(bytes + kDistanceOffset);
    const std::uint8_t* location = bytes + kLegacyHeadBytes;
    // At most kLocationBytes - 1 bytes are copied, leaving the last byte as terminator.
    std::memcpy(fixed.location, location, TextLength(location, kLocationBytes - 1));
    const std::uint8_t* notesBytes = bytes + kLegacyNotesOffset;
    const std::size_t notesLength = TextLength(notesBytes, layout.notesEnd - kLegacyNotesOffset);
    fixed.notesLengthAndTemp = static_cast<std::uint16_t>(notesLength);
    fixed.activityAndWeightFlags = bytes[layout.flagsOffset];
    fixed.heartRate = bytes[layout.heartRateOffset];
    fixed.weightCode = layout.weightOffset != 0 ? bytes[layout.weightOffset] : 0;
    // The view points into the record's own bytes, so it is valid only while they are.
    notes = std::string_view(reinterpret_cast<const char*>(notesBytes), notesLength);
    return fixed;
}

EntryFixedPart DecodeCurrent(const std::uint8_t* bytes, std::size_t size, std::string_view& notes) {
    EntryFixedPart fixed;
    std::memcpy(&fixed, bytes, kEntryFixedSize);
    // The raw copy leaves these four fields in record byte order; each is reloaded big-endian.
    fixed.distanceHundredths = LoadBE16(bytes + kDistanceOffset);
    fixed.notesLengthAndTemp = LoadBE16(bytes + kNotesLengthOffset);
    fixed.equipmentId = LoadBE16(bytes + kEquipmentOffset);
    fixed.eventId = LoadBE16(bytes + kEventOffset);
    const std::size_t stored = fixed.notesLengthAndTemp & 0x01FF;
    // The stored length is capped at the bytes actually present: a length of 40 with only 10 bytes
    // after the fixed part gives 10 bytes of notes; HoldsEntry has already ensured the subtraction
    // cannot wrap.
    notes = std::string_view(reinterpret_cast<const char*>(bytes + kEntryFixedSize),
                             std::min(stored, size - kEntryFixedSize));
    return fixed;
}

} // namespace

// HoldsEntry asks for the current fixed part's length, the least any layout has.
static_assert(kLegacyLayouts[0].size >= kEntryFixedSize &&
              kLegacyLayouts[1].size >= kEntryFixedSize);

bool LogEntry::DecodeRecordView(const std::uint8_t* bytes, std::size_t size,
                                std::string_view& notesBytes) {
    if (!HoldsEntry(bytes, size)) {
        return false;
    }
    // Legacy sizes are tried first, so a current record of exactly those lengths would be misread.
    if (const LegacyLayout* layout = FindLegacyLayout(size)) {
        m_fixed = DecodeLegacy(bytes, *layout, notesBytes);
    } else {
        m_fixed = DecodeCurrent(bytes, size, notesBytes);
    }
    return true;
}

bool LogEntry::DecodeRecordBytes(const std::uint8_t* bytes, std::size_t size,
                                 std::u16string* notes) {
    std::string_view notesBytes;
    if (!DecodeRecordView(bytes, size, notesBytes)) {
        return false;
    }
    // A null notes pointer skips the conversion.
    if (notes) {
        *notes = NotesFromBytes(notesBytes);
    }
    return true;
}

bool LogEntry::PeekDate(const std::uint8_t* bytes, std::size_t size, int& year, int& month,
                        int& day) {
    if (bytes == nullptr || size < offsetof(EntryFixedPart, yearSince1904) + 1) {
        return false;
    }
    LogEntry entry;
    // Only the bytes up to and including the year byte are copied into a zeroed entry, so the
    // getters see zeros for anything past it.
    std::memcpy(&entry.m_fixed, bytes, offsetof(EntryFixedPart, yearSince1904) + 1);
    year = entry.GetYear();
    month = entry.GetMonth();
    day = entry.GetDay();
    return true;
}

bool LogEntry::PeekHead(const std::uint8_t* bytes, std::size_t size, EntryHead& head) {
    // Given the static_assert above, this accepts exactly the sizes DecodeRecordView accepts.
    if (bytes == nullptr || (size < kEntryFixedSize && FindLegacyLayout(size) == nullptr)) {
        return false;
    }
    // Ties the seconds byte to the prefix every layout shares, so HeadFromBytes reads it alike in
    // all layouts.
    static_assert(offsetof(EntryFixedPart, seconds) < kLegacyHeadBytes);
    HeadFromBytes(bytes, head);
    return true;
}

std::u16string LogEntry::NotesFromBytes(std::string_view notesBytes) {
    std::u16string text = AnsiToWide(notesBytes);
    // The conversion may give more characters than the limit, so the text is cut to
    // kMaxNotesChars.
    if (text.size() > kMaxNotesChars) {
        text.resize(kMaxNotesChars);
    }
    return text;
}

std::vector<std::uint8_t> LogEntry::BuildRecordBytes(std::u16string_view notes) {
    // The notes end at their first NUL, as the stored text has no room for one.
    notes = notes.substr(0, std::min(notes.find(u'\0'), kMaxNotesChars));
    // At most kMaxNotesBytes bytes of converted text.
    std::string text = WideToAnsi(notes, kMaxNotesBytes);
    // The length alone tells the layouts apart, so 64 and 106 must never occur.
    for (const LegacyLayout& layout : kLegacyLayouts) {
        // One space makes the record one byte longer; 65 and 107 match no legacy size, so a single
        // pad always suffices.
        if (kEntryFixedSize + text.size() == layout.size) {
            text.push_back(' ');
        }
    }
    // The length, padding included, is set before the fixed part is copied out, so the record's
    // length field matches the bytes that follow.
    SetNotesLength(static_cast<int>(text.size()));

    std::vector<std::uint8_t> bytes(kEntryFixedSize + text.size());
    std::memcpy(bytes.data(), &m_fixed, kEntryFixedSize);
    // Host-order fields are overwritten big-endian, mirroring DecodeCurrent.
    StoreBE16(bytes.data() + kDistanceOffset, m_fixed.distanceHundredths);
    StoreBE16(bytes.data() + kNotesLengthOffset, m_fixed.notesLengthAndTemp);
    StoreBE16(bytes.data() + kEquipmentOffset, m_fixed.equipmentId);
    StoreBE16(bytes.data() + kEventOffset, m_fixed.eventId);
    std::memcpy(bytes.data() + kEntryFixedSize, text.data(), text.size());
    return bytes;
}

} // namespace fellstride
