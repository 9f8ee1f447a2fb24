#pragma once

// One decoded log entry: the 46-byte fixed part of its record, with the display
// snapshot and the program's block beside it (either may be absent). Notes are
// not part of the entry; they travel beside it as wide text.

#include "EntryFixedPart.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fellstride {

struct AppInfoBlock;
struct DisplayPrefs;
class DataFileStore;

// Notes hold at most this many characters (250 bytes once stored).
inline constexpr std::size_t kMaxNotesChars = 251;
// The exact temperature "recorded, but no value yet".
inline constexpr int kNoTemperatureValue = -273;
// The exact temperatures a record holds, in either scale (ExactTemperature.h
// has the ranges a user types in).
inline constexpr int kMinExactTemperature = -17;
inline constexpr int kMaxExactTemperature = 109;
// Weights a record holds as given: 20 and below mean "not recorded" and the
// byte ends at 275 kg or 274 lbs; SetWeight keeps heavier pounds in kg, which
// is no longer what was typed, so typed weights stop here.
inline constexpr int kMinWeight = 21;
inline constexpr int kMaxWeightKg = 275;
inline constexpr int kMaxWeightLbs = 274;
// Hours, minutes, seconds and the heart rate are one byte each.
inline constexpr int kMaxByteField = 255;

// What the first bytes of a record hold in every layout: the date, the
// distance with its unit and the duration.
struct EntryHead {
    int year = 0;
    int month = 0;
    int day = 0;
    std::uint16_t distanceHundredths = 0;
    bool distanceInKm = false;
    std::uint32_t seconds = 0;

    // Year, month and day in one number that orders as the dates do.
    int DateKey() const { return (year << 12) | (month << 8) | day; }
};

class LogEntry {
public:
    explicit LogEntry(const DisplayPrefs* prefs = nullptr, const AppInfoBlock* appInfo = nullptr);

    EntryFixedPart& Fixed() { return m_fixed; }
    const EntryFixedPart& Fixed() const { return m_fixed; }
    const DisplayPrefs* Prefs() const { return m_prefs; }
    const AppInfoBlock* AppInfo() const { return m_appInfo; }
    void SetPrefs(const DisplayPrefs* prefs) { m_prefs = prefs; }
    void SetAppInfo(const AppInfoBlock* appInfo) { m_appInfo = appInfo; }

    int GetYear() const;
    void SetYear(int year);
    int GetMonth() const;
    void SetMonth(int month);
    int GetDay() const;
    void SetDay(int day);

    void SetDuration(int hours, int minutes, int seconds);
    std::uint32_t GetDurationSeconds() const;
    bool HasDuration() const;

    int GetActivity() const;
    void SetActivity(int activity);
    int GetConditions() const;
    void SetConditions(int conditions);
    int GetTemperatureWord() const;
    void SetTemperatureWord(int word);

    bool IsDistanceInKm() const;
    void SetDistanceInKm(bool inKm);
    std::uint16_t GetDistanceHundredths() const;
    void SetDistanceHundredths(std::uint16_t hundredths);
    // Stored modulo 65536 hundredths, rounded half up.
    void SetDistance(float value);

    std::u16string GetLocation() const;
    void SetLocation(std::u16string_view text);

    int GetHeartRate() const;
    void SetHeartRate(int beatsPerMinute);
    int GetWeight() const;
    bool IsWeightInKg() const;
    void SetWeight(int value, bool inKg);

    std::uint16_t GetEquipmentId() const;
    void SetEquipmentId(std::uint16_t id);
    std::uint16_t GetEventId() const;
    void SetEventId(std::uint16_t id);
    int FindEquipmentIndex() const;
    int FindEventIndex() const;

    std::u16string GetUserField() const;
    void SetUserField(std::u16string_view text);

    // kNoTemperatureValue marks a recorded temperature without a value; other
    // values are clamped to -17..109. The scale is kept as entered.
    void SetExactTemperature(int value, bool celsius);
    void ClearExactTemperature();
    bool GetExactTemperature(int& value) const;
    bool IsExactTemperatureCelsius() const;

    int GetNotesLength() const;
    void SetNotesLength(int length);

    bool ShowsSpeed() const;

    // Gives a new entry, or a duplicate when clearFirst is false, its date, the
    // default weight and (with summaries in km) the km unit.
    void InitNewEntry(int year, int month, int day, bool clearFirst);

    // -1, 0 or 1 by year, month and day only.
    static int CompareByDate(const LogEntry& first, const LogEntry& second);

    // Record bytes hold an entry: the current layout with its whole fixed
    // part, or one of the 64- and 106-byte legacy layouts.
    static bool HoldsEntry(const std::uint8_t* bytes, std::size_t size) {
        return bytes != nullptr && size >= kEntryFixedSize;
    }
    // Decodes record bytes of the current layout or of the legacy layouts,
    // never reading past size. False (fixed part unchanged) for bytes that
    // hold no entry.
    bool DecodeRecordBytes(const std::uint8_t* bytes, std::size_t size, std::u16string* notes);
    // As DecodeRecordBytes, handing back the notes as the record's own 8-bit
    // bytes (valid while the record is) so that a caller can convert them later.
    bool DecodeRecordView(const std::uint8_t* bytes, std::size_t size,
                          std::string_view& notesBytes);
    // The date of record bytes without decoding them: it stands in the same
    // place in every layout. False when the record is too short to hold one.
    static bool PeekDate(const std::uint8_t* bytes, std::size_t size, int& year, int& month,
                         int& day);
    // The head of record bytes without decoding the rest, for a pass over many
    // records that needs no more; false for bytes DecodeRecordBytes refuses.
    static bool PeekHead(const std::uint8_t* bytes, std::size_t size, EntryHead& head);
    // The notes text of notes bytes, at most kMaxNotesChars characters.
    static std::u16string NotesFromBytes(std::string_view notesBytes);
    // Decodes the record at that position in the store; false when there is none.
    bool ReadFromRecord(const DataFileStore& store, int recordIndex, std::u16string* notes);
    // The current-layout record bytes for this entry and its notes; also sets
    // the notes length of the entry.
    std::vector<std::uint8_t> BuildRecordBytes(std::u16string_view notes);

private:
    // The head from the first bytes of a record, which hold it alike in
    // every layout.
    static void HeadFromBytes(const std::uint8_t* bytes, EntryHead& head);

    EntryFixedPart m_fixed{};
    const DisplayPrefs* m_prefs = nullptr;
    const AppInfoBlock* m_appInfo = nullptr;
};

} // namespace fellstride
