/*
 * Converts between UTF-16 text and Windows-1252 bytes. Bytes decode through a 256-entry table,
 * built once from the 32 high-byte entries. Characters encode by passing ASCII and 0xA0-0xFF
 * straight through and otherwise searching those same 32 entries, with '?' for anything not found.
 * The field helpers apply these conversions to fixed-width, zero-filled byte fields.
 */
#include "AnsiText.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace fellstride {
namespace {

// Bytes 0x80-0x9F of Windows-1252; 0 marks the five bytes without a character,
// which decode to themselves as C1 controls like the platform's own table.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char16_t ByteToChar(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        char16_t mapped = kHighControls[byte - 0x80];
        // A zero entry leaves the byte as its own C1 control, so those five bytes also round-trip
        // through CharToByte.
        return mapped != 0 ? mapped : static_cast<char16_t>(byte);
    }
    return static_cast<char16_t>(byte);
}

// Every byte's character, so that decoding a whole log is one lookup per byte.
const std::array<char16_t, 256>& DecodeTable() {
    // The function-local static is built on the first call only, and C++ makes that initialisation
    // thread-safe.
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> built{};
        for (int byte = 0; byte < 256; ++byte) {
            built[static_cast<std::size_t>(byte)] = ByteToChar(static_cast<unsigned char>(byte));
        }
        return built;
    }();
    return table;
}

char CharToByte(char16_t ch) {
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) {
        return static_cast<char>(ch);
    }
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        char16_t mapped = kHighControls[i];
        // A character found at index i of the table is byte 0x80 + i; a zero entry instead matches
        // the control character equal to its own byte.
        if (mapped == ch || (mapped == 0 && ch == 0x80 + i)) {
            return static_cast<char>(0x80 + i);
        }
    }
    return '?';
}

bool IsHighSurrogate(char16_t ch) {
    return ch >= 0xD800 && ch <= 0xDBFF;
}
bool IsLowSurrogate(char16_t ch) {
    return ch >= 0xDC00 && ch <= 0xDFFF;
}

} // namespace

std::string WideToAnsi(std::u16string_view text, std::size_t maxBytes) {
    std::string out;
    out.reserve(std::min(text.size(), maxBytes));
    for (std::size_t i = 0; i < text.size() && out.size() < maxBytes; ++i) {
        char16_t ch = text[i];
        // A surrogate pair is one character outside Windows-1252, so both units give a single '?'
        // and count once against maxBytes.
        if (IsHighSurrogate(ch) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            ++i;
            out.push_back('?');
            continue;
        }
        out.push_back(CharToByte(ch));
    }
    return out;
}

std::u16string CharactersOutsideAnsi(std::u16string_view text) {
    std::u16string outside;
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::u16string_view character = text.substr(i, 1);
        if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            character = text.substr(i++, 2);
        } else if (text[i] == u'?' || CharToByte(text[i]) != '?') {
            continue;
        }
        if (outside.find(character) == std::u16string::npos) {
            outside += character;
        }
    }
    return outside;
}

std::u16string AnsiToWide(std::string_view bytes) {
    std::size_t length = bytes.find('\0');
    if (length == std::string_view::npos) {
        length = bytes.size();
    }
    const std::array<char16_t, 256>& table = DecodeTable();
    std::u16string out(length, u'\0');
    const auto* source = reinterpret_cast<const unsigned char*>(bytes.data());
    char16_t* target = out.data();
    for (std::size_t i = 0; i < length; ++i) {
        target[i] = table[source[i]];
    }
    return out;
}

char16_t AnsiByteToWide(unsigned char byte) {
    return DecodeTable()[byte];
}

std::u16string ReadAnsiField(const std::uint8_t* field, std::size_t width) {
    return AnsiToWide(std::string_view(reinterpret_cast<const char*>(field), width));
}

void WriteAnsiField(std::uint8_t* field, std::size_t width, std::u16string_view text,
                    bool terminated) {
    // Zero-filling first makes every byte after the text a NUL, and the width-0 return keeps width
    // - 1 from wrapping around.
    std::memset(field, 0, width);
    if (width == 0) {
        return;
    }
    // With width 4, "Hello" is written as "Hel" followed by a NUL when terminated, and as "Hell"
    // when not.
    std::string bytes = WideToAnsi(text, terminated ? width - 1 : width);
    std::memcpy(field, bytes.data(), bytes.size());
}

} // namespace fellstride
