/*
 * Decodes and edits the packed fields of an entry's fixed part, where several small values share a
 * byte or word: the month with the temperature flags, the activity, conditions, temperature word
 * and distance unit across two bytes, and the notes length with the exact temperature in one
 * 16-bit word. Each setter rewrites only its own bits through WithBits, so setters may run in any
 * order without disturbing one another. The display prefs and program block are optional: lookups
 * that need them give -1 or false without them, and InitNewEntry uses the prefs only for new-entry
 * defaults.
 */
#include "LogEntry.h"

#include "AppInfoBlock.h"
#include "DisplayPrefs.h"
#include "platform/core/AnsiText.h"
#include "store/ByteOrder.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace fellstride {
namespace {

// The low bit of conditionsAndUnit holds bit 2 of the three-bit activity; its two low bits sit at
// the top of activityAndWeightFlags.
constexpr std::uint8_t kActivityHighBit = 0x01;
constexpr std::uint8_t kKmBit = 0x02;
constexpr std::uint8_t kMonthMask = 0x0F;
constexpr std::uint8_t kCelsiusBit = 0x40;
constexpr std::uint8_t kTemperatureRecordedBit = 0x80;
constexpr std::uint8_t kWeightKgBit = 0x10;
// The notes length takes the low 9 bits (0..511) of notesLengthAndTemp; the exact temperature,
// offset by kTemperatureOffset, takes the upper 7.
constexpr std::uint16_t kNotesLengthMask = 0x01FF;
constexpr int kTemperatureShift = 9;
// The offset makes the lowest held temperature, -17, store as 1, so a stored 0 is free to mean
// "recorded without a value".
constexpr int kTemperatureOffset = 18;

// Clears the mask bits and puts value there, shifted; bits of value falling outside the mask are
// dropped. Example: byte 0x3F, mask 0xC0, value 5, shift 6 gives 5<<6 = 0x140, masked to 0x40,
// result 0x7F.
std::uint8_t WithBits(std::uint8_t byte, std::uint8_t mask, int value, int shift) {
    return static_cast<std::uint8_t>((byte & ~mask) | ((value << shift) & mask));
}

int CompareBytes(int first, int second) {
    return first < second ? -1 : (first > second ? 1 : 0);
}

} // namespace

// Reads straight from record bytes, so the 16-bit distance is loaded big-endian rather than taken
// as it lies, and the month is masked off the temperature flags in its byte.
void LogEntry::HeadFromBytes(const std::uint8_t* bytes, EntryHead& head) {
    const auto at = [bytes](std::size_t offset) { return bytes[offset]; };
    head.year = at(offsetof(EntryFixedPart, yearSince1904)) + kFirstEntryYear;
    head.month = at(offsetof(EntryFixedPart, monthAndTempFlags)) & kMonthMask;
    head.day = at(offsetof(EntryFixedPart, day));
    head.distanceHundredths = LoadBE16(bytes + offsetof(EntryFixedPart, distanceHundredths));
    head.distanceInKm = (at(offsetof(EntryFixedPart, conditionsAndUnit)) & kKmBit) != 0;
    // With at most 255 in each byte the total is at most 933555 seconds, well within 32 bits.
    head.seconds = at(offsetof(EntryFixedPart, hours)) * 3600u +
                   at(offsetof(EntryFixedPart, minutes)) * 60u +
                   at(offsetof(EntryFixedPart, seconds));
}

LogEntry::LogEntry(const DisplayPrefs* prefs, const AppInfoBlock* appInfo)
    : m_prefs(prefs), m_appInfo(appInfo) {}

int LogEntry::GetYear() const {
    return m_fixed.yearSince1904 + 1904;
}

void LogEntry::SetYear(int year) {
    // The year is one byte past 1904, so it wraps outside 1904..2159: 2160 stores 0 and reads back
    // as 1904.
    m_fixed.yearSince1904 = static_cast<std::uint8_t>(year - 1904);
}

int LogEntry::GetMonth() const {
    return m_fixed.monthAndTempFlags & kMonthMask;
}

void LogEntry::SetMonth(int month) {
    // Only the low four bits are kept, so 16 stores as month 0; the temperature flags above them
    // stay.
    m_fixed.monthAndTempFlags = WithBits(m_fixed.monthAndTempFlags, kMonthMask, month, 0);
}

int LogEntry::GetDay() const {
    return m_fixed.day;
}

void LogEntry::SetDay(int day) {
    m_fixed.day = static_cast<std::uint8_t>(day);
}

void LogEntry::SetDuration(int hours, int minutes, int seconds) {
    // Each part is narrowed to one byte and not normalised: 90 minutes stays 90, and
    // GetDurationSeconds counts it as 5400 seconds.
    m_fixed.hours = static_cast<std::uint8_t>(hours);
    m_fixed.minutes = static_cast<std::uint8_t>(minutes);
    m_fixed.seconds = static_cast<std::uint8_t>(seconds);
}

std::uint32_t LogEntry::GetDurationSeconds() const {
    return m_fixed.hours * 3600u + m_fixed.minutes * 60u + m_fixed.seconds;
}

bool LogEntry::HasDuration() const {
    return m_fixed.hours != 0 || m_fixed.minutes != 0 || m_fixed.seconds != 0;
}

// Activity 5 (binary 101) is stored as 0x40 in activityAndWeightFlags plus bit 0 of
// conditionsAndUnit, and reads back as (1 << 2) | 1.
int LogEntry::GetActivity() const {
    return ((m_fixed.conditionsAndUnit & kActivityHighBit) << 2) |
           (m_fixed.activityAndWeightFlags >> 6);
}

void LogEntry::SetActivity(int activity) {
    // WithBits drops bit 2 of the activity here; the next statement stores it on its own.
    m_fixed.activityAndWeightFlags = WithBits(m_fixed.activityAndWeightFlags, 0xC0, activity, 6);
    m_fixed.conditionsAndUnit =
        WithBits(m_fixed.conditionsAndUnit, kActivityHighBit, activity >> 2, 0);
}

int LogEntry::GetConditions() const {
    return (m_fixed.conditionsAndUnit >> 4) & 7;
}

void LogEntry::SetConditions(int conditions) {
    m_fixed.conditionsAndUnit = WithBits(m_fixed.conditionsAndUnit, 0x70, conditions, 4);
}

int LogEntry::GetTemperatureWord() const {
    return (m_fixed.conditionsAndUnit >> 2) & 3;
}

void LogEntry::SetTemperatureWord(int word) {
    m_fixed.conditionsAndUnit = WithBits(m_fixed.conditionsAndUnit, 0x0C, word, 2);
}

bool LogEntry::IsDistanceInKm() const {
    return (m_fixed.conditionsAndUnit & kKmBit) != 0;
}

void LogEntry::SetDistanceInKm(bool inKm) {
    m_fixed.conditionsAndUnit = WithBits(m_fixed.conditionsAndUnit, kKmBit, inKm ? 1 : 0, 1);
}

std::uint16_t LogEntry::GetDistanceHundredths() const {
    return m_fixed.distanceHundredths;
}

void LogEntry::SetDistanceHundredths(std::uint16_t hundredths) {
    m_fixed.distanceHundredths = hundredths;
}

void LogEntry::SetDistance(float value) {
    const float scaled = value * 100.0f;
    // Adding 0.5 before truncating rounds halves up for non-negative values: 0.125 scales to 12.5
    // and stores 13 hundredths.
    double whole = std::trunc(static_cast<double>(scaled) + 0.5);
    // NaN or infinite input stores 0.
    if (!std::isfinite(whole)) {
        whole = 0.0;
    }
    // fmod keeps any magnitude exact before the narrowing to 16 bits.
    const auto hundredths = static_cast<long long>(std::fmod(whole, 65536.0));
    // Example: 700.00 gives 70000 hundredths, stored as 70000 - 65536 = 4464.
    m_fixed.distanceHundredths = static_cast<std::uint16_t>(hundredths);
}

std::u16string LogEntry::GetLocation() const {
    return ReadAnsiField(m_fixed.location, kLocationBytes);
}

void LogEntry::SetLocation(std::u16string_view text) {
    WriteAnsiField(m_fixed.location, kLocationBytes, text);
}

int LogEntry::GetHeartRate() const {
    return m_fixed.heartRate;
}

void LogEntry::SetHeartRate(int beatsPerMinute) {
    m_fixed.heartRate = static_cast<std::uint8_t>(beatsPerMinute);
}

int LogEntry::GetWeight() const {
    // Code 0 means not recorded and reads as 0; other codes read as code + 20, so 21..275.
    return m_fixed.weightCode == 0 ? 0 : m_fixed.weightCode + 20;
}

bool LogEntry::IsWeightInKg() const {
    return (m_fixed.activityAndWeightFlags & kWeightKgBit) != 0;
}

void LogEntry::SetWeight(int value, bool inKg) {
    // Values below 20 are raised to 20, which stores code 0, "not recorded".
    const int weight = std::max(value, 20);
    // Anything that fits neither unit saturates at code 255, read back as 275.
    std::uint8_t code = 255;
    if (weight < 275) {
        code = static_cast<std::uint8_t>(weight - 20);
    } else if (!inKg) {
        // Pounds above the field's range are kept in kg when they fit there.
        const int kg = static_cast<int>(static_cast<float>(weight) * 0.453592f);
        // Example: 300 lbs gives 136 kg, stored as code 116 with the kg bit set; 700 lbs gives 317
        // kg, still too heavy, so code 255 stays in lbs.
        if (kg < 275) {
            code = static_cast<std::uint8_t>(kg - 20);
            inKg = true;
        }
    }
    m_fixed.weightCode = code;
    m_fixed.activityAndWeightFlags =
        WithBits(m_fixed.activityAndWeightFlags, kWeightKgBit, inKg ? 1 : 0, 4);
}

std::uint16_t LogEntry::GetEquipmentId() const {
    return m_fixed.equipmentId;
}

void LogEntry::SetEquipmentId(std::uint16_t id) {
    m_fixed.equipmentId = id;
}

std::uint16_t LogEntry::GetEventId() const {
    return m_fixed.eventId;
}

void LogEntry::SetEventId(std::uint16_t id) {
    m_fixed.eventId = id;
}

int LogEntry::FindEquipmentIndex() const {
    return m_appInfo ? m_appInfo->FindEquipmentSlot(m_fixed.equipmentId) : -1;
}

int LogEntry::FindEventIndex() const {
    return m_appInfo ? m_appInfo->FindEventSlot(m_fixed.eventId) : -1;
}

std::u16string LogEntry::GetUserField() const {
    return ReadAnsiField(m_fixed.userField, kUserFieldBytes);
}

void LogEntry::SetUserField(std::u16string_view text) {
    // The text is cut to kUserFieldBytes characters before it is written.
    WriteAnsiField(m_fixed.userField, kUserFieldBytes, text.substr(0, kUserFieldBytes), false);
}

void LogEntry::SetExactTemperature(int value, bool celsius) {
    // The recorded flag is set even for kNoTemperatureValue; the scale bit follows celsius.
    std::uint8_t flags = m_fixed.monthAndTempFlags | kTemperatureRecordedBit;
    flags = WithBits(flags, kCelsiusBit, celsius ? 1 : 0, 6);
    m_fixed.monthAndTempFlags = flags;
    // Keeps the notes length and drops any earlier temperature, so the sentinel leaves the
    // temperature bits 0.
    std::uint16_t word = m_fixed.notesLengthAndTemp & kNotesLengthMask;
    if (value != kNoTemperatureValue) {
        // Clamped values plus 18 give 1..127, which fit the 7 bits above the notes length; 72
        // stores 90, placed as 90 << 9.
        const int stored =
            std::clamp(value, kMinExactTemperature, kMaxExactTemperature) + kTemperatureOffset;
        word = static_cast<std::uint16_t>(word | (stored << kTemperatureShift));
    }
    m_fixed.notesLengthAndTemp = word;
}

void LogEntry::ClearExactTemperature() {
    m_fixed.monthAndTempFlags &=
        static_cast<std::uint8_t>(~(kCelsiusBit | kTemperatureRecordedBit));
    // Only the flags and temperature bits are cleared; the notes length survives.
    m_fixed.notesLengthAndTemp &= kNotesLengthMask;
}

bool LogEntry::GetExactTemperature(int& value) const {
    // Without the recorded flag, value is left untouched.
    if ((m_fixed.monthAndTempFlags & kTemperatureRecordedBit) == 0) {
        return false;
    }
    const int stored = m_fixed.notesLengthAndTemp >> kTemperatureShift;
    value = stored == 0 ? kNoTemperatureValue : stored - kTemperatureOffset;
    return true;
}

bool LogEntry::IsExactTemperatureCelsius() const {
    return (m_fixed.monthAndTempFlags & kCelsiusBit) != 0;
}

int LogEntry::GetNotesLength() const {
    return m_fixed.notesLengthAndTemp & kNotesLengthMask;
}

void LogEntry::SetNotesLength(int length) {
    // Lengths are masked to 9 bits, 0..511, and the temperature bits above are kept.
    m_fixed.notesLengthAndTemp = static_cast<std::uint16_t>(
        (m_fixed.notesLengthAndTemp & ~kNotesLengthMask) | (length & kNotesLengthMask));
}

bool LogEntry::ShowsSpeed() const {
    return m_appInfo != nullptr && m_appInfo->ActivityShowsSpeed(GetActivity());
}

void LogEntry::InitNewEntry(int year, int month, int day, bool clearFirst) {
    // Without clearing, every other field is kept, which is how a duplicate carries its data over.
    if (clearFirst) {
        std::memset(&m_fixed, 0, sizeof m_fixed);
    }
    SetYear(year);
    SetMonth(month);
    SetDay(day);
    if (m_prefs == nullptr) {
        return;
    }
    // The low 12 bits of defaultWeight are the weight and a flag bit gives its unit; SetWeight
    // then applies its own range rules.
    SetWeight(m_prefs->defaultWeight & 0x0FFF,
              (m_prefs->defaultWeight & DisplayPrefs::kDefaultWeightInKg) != 0);
    // Only ever sets km; otherwise the unit stays as it was, which after zeroing is the cleared
    // bit.
    if (m_prefs->SummaryInKm()) {
        SetDistanceInKm(true);
    }
}

int LogEntry::CompareByDate(const LogEntry& first, const LogEntry& second) {
    const EntryFixedPart& a = first.m_fixed;
    const EntryFixedPart& b = second.m_fixed;
    // The raw year bytes order as the years do; the month goes through GetMonth so the temperature
    // flags sharing its byte do not affect the order.
    if (a.yearSince1904 != b.yearSince1904) {
        return CompareBytes(a.yearSince1904, b.yearSince1904);
    }
    if (first.GetMonth() != second.GetMonth()) {
        return CompareBytes(first.GetMonth(), second.GetMonth());
    }
    return CompareBytes(a.day, b.day);
}

} // namespace fellstride
