#pragma once

// The kinds of row of the settings table. A row names its value in the
// settings file (section and key, kept verbatim so that every existing file
// reads as before) and says once how its text is read and written, its
// default ("fallback") and its range. A stored value that cannot be read, or
// lies outside the range, takes effect as the row says; a value never written
// reads as the fallback.

#include "platform/core/SettingsProfile.h"

#include <climits>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace fellstride {

// Where a value lives. In a family of rows "{}" in the key stands for the
// row's number or name.
struct SettingKey {
    std::u16string_view section;
    std::u16string_view key;
};

// On or off, written "1" or "0". Any number but 0 is on.
struct FlagRow {
    using Value = bool;
    SettingKey name;
    bool fallback = false;
};

// One of count choices, written as its number 0 to count - 1. Any other number
// stands for the choice others, or with kWrapsAround for the number taken
// modulo count (a day of the week).
inline constexpr int kWrapsAround = -1;

template <class Choice = int> struct ChoiceRow {
    using Value = Choice;
    SettingKey name;
    Choice fallback{};
    int count = 2;
    int others = 0;
};

// A whole number, written in decimal. As in C's atol: leading blanks, a sign,
// then the digits up to the first other character; a text without digits is 0.
// A number outside min to max reads as the fallback.
struct NumberRow {
    using Value = int;
    SettingKey name;
    int fallback = 0;
    int min = INT_MIN;
    int max = INT_MAX;
};

// A real number, written with `decimals` digits after the point, and the
// fallback in its shortest form ("0"). A text that is no number as a whole, or
// one outside min to max, reads as the fallback.
struct RealRow {
    using Value = double;
    SettingKey name;
    double fallback = 0.0;
    double min = 0.0;
    double max = 0.0;
    int decimals = 0;
};

// A text of at most maxLength UTF-16 units; a longer one is cut.
struct TextRow {
    using Value = std::u16string;
    SettingKey name;
    std::u16string_view fallback;
    std::size_t maxLength = 0;
};

// The size of a window, written "@Size(w h)"; -1 x -1 until first written.
struct SizeRow {
    using Value = StoredSize;
    SettingKey name;
};

// A block of bytes, written "@ByteArray(...)" (the main window's place); empty
// until first written.
struct BytesRow {
    using Value = StoredBytes;
    SettingKey name;
};

// Whole numbers by whole-number key, written as a list "key:value, ..."
// (column widths by column id). Items that are not two numbers, and values
// below 1, are left out; empty until first written.
struct NumberMapRow {
    using Value = std::map<int, int>;
    SettingKey name;
};

// The value of a row never written: its fallback, or for the kinds without
// one an empty value.
template <class Row> typename Row::Value RowFallback(const Row& row) {
    if constexpr (requires { row.fallback; }) {
        return typename Row::Value(row.fallback);
    } else {
        return {};
    }
}

// Rows alike but for a number in their key: "Col_{}" for the Log Screen's
// column slots 0-16. A number outside first to last names no row: it reads
// the fallback and writes nothing.
template <class Row> struct NumberedRows {
    Row row;
    int first = 0;
    int last = 0;
    // The fallback of row n where it differs by row; nullptr: row.fallback.
    typename Row::Value (*fallbackOf)(int n) = nullptr;

    typename Row::Value FallbackOf(int n) const {
        return fallbackOf != nullptr ? fallbackOf(n) : RowFallback(row);
    }
    bool Holds(int n) const { return n >= first && n <= last; }
};

// Rows alike but for a name in their key: "{}Size" for each dialog that keeps
// its size.
template <class Row> struct NamedRows { Row row; };

// The key with "{}" replaced by the parameter.
std::u16string FillKey(std::u16string_view pattern, std::u16string_view parameter);

// The leading number of a text, as a NumberRow reads it; beyond long it is
// clamped.
long ParseSettingNumber(std::u16string_view text);

// Each kind's reading of what the file holds and writing of a value.
bool DecodeSetting(const FlagRow& row, const std::optional<StoredValue>& stored, bool fallback);
int DecodeChoice(int count, int others, const std::optional<StoredValue>& stored, int fallback);
int DecodeSetting(const NumberRow& row, const std::optional<StoredValue>& stored, int fallback);
double DecodeSetting(const RealRow& row, const std::optional<StoredValue>& stored, double fallback);
std::u16string DecodeSetting(const TextRow& row, const std::optional<StoredValue>& stored,
                             const std::u16string& fallback);
StoredSize DecodeSetting(const SizeRow& row, const std::optional<StoredValue>& stored,
                         const StoredSize& fallback);
StoredBytes DecodeSetting(const BytesRow& row, const std::optional<StoredValue>& stored,
                          const StoredBytes& fallback);
std::map<int, int> DecodeSetting(const NumberMapRow& row, const std::optional<StoredValue>& stored,
                                 const std::map<int, int>& fallback);

template <class Choice>
Choice DecodeSetting(const ChoiceRow<Choice>& row, const std::optional<StoredValue>& stored,
                     Choice fallback) {
    return static_cast<Choice>(
        DecodeChoice(row.count, row.others, stored, static_cast<int>(fallback)));
}

StoredValue EncodeSetting(const FlagRow& row, bool value);
StoredValue EncodeSetting(const NumberRow& row, int value);
StoredValue EncodeSetting(const RealRow& row, double value);
StoredValue EncodeSetting(const TextRow& row, const std::u16string& value);
StoredValue EncodeSetting(const SizeRow& row, const StoredSize& value);
StoredValue EncodeSetting(const BytesRow& row, const StoredBytes& value);
StoredValue EncodeSetting(const NumberMapRow& row, const std::map<int, int>& value);

template <class Choice> StoredValue EncodeSetting(const ChoiceRow<Choice>& row, Choice value) {
    return EncodeSetting(NumberRow{row.name}, static_cast<int>(value));
}

} // namespace fellstride
