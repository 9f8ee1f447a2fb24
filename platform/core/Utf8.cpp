/*
 * Converts text between UTF-8 and UTF-16. Decode reads each lead byte's sequence length, checks
 * the continuation bytes, and rejects overlong, surrogate and out-of-range results; for each
 * rejected byte it emits one unit, either U+FFFD or the escape U+DC00 plus the byte. ToUtf8 works
 * the other way: it joins surrogate pairs, turns escapes in U+DC80-U+DCFF back into their byte,
 * and writes any other lone surrogate as U+FFFD. FromUtf8 and FromPathBytes differ only in the
 * flag they pass to Decode.
 */
#include "Utf8.h"

#include <cstdint>

namespace fellstride {
namespace {

constexpr char16_t kReplacement = 0xFFFD;
// Where a byte that is not valid UTF-8 is kept: U+DC80-U+DCFF.
constexpr char16_t kEscapeBase = 0xDC00;

// This matches exactly what Decode emits for a rejected byte. A byte below 0x80 is never rejected,
// so the escape always lies in U+DC80-U+DCFF.
bool IsEscapedByte(std::uint32_t unit) {
    return unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF;
}

// Standard UTF-8 lengths. For example, U+00E9 gives 0xC0|(0xE9>>6) = C3, then 0x80|0x29 = A9.
void AppendCodePoint(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// A code point above U+FFFF becomes a surrogate pair. For example, U+1F600 minus 0x10000 is
// 0xF600, which gives D800+0x3D = D83D and DC00+0x200 = DE00.
void AppendUtf16(std::u16string& out, std::uint32_t cp) {
    if (cp < 0x10000) {
        out.push_back(static_cast<char16_t>(cp));
        return;
    }
    cp -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
}

// With keepBytes, a byte that is not part of valid UTF-8 is kept as a lone
// surrogate; otherwise it becomes U+FFFD.
std::u16string Decode(std::string_view text, bool keepBytes) {
    std::u16string out;
    // This reserve is an upper bound. A rejected byte yields one unit and a sequence of n bytes
    // yields at most two units, so the output never has more units than the input has bytes.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        // 0xxxxxxx needs no continuation bytes, 110xxxxx one, 1110xxxx two and 11110xxx three. A
        // stray continuation byte (10xxxxxx) or F8-FF gets -1 and is always rejected.
        int extra = lead < 0x80         ? 0
                    : (lead >> 5) == 6  ? 1
                    : (lead >> 4) == 14 ? 2
                    : (lead >> 3) == 30 ? 3
                                        : -1;
        std::uint32_t cp = extra == 0   ? lead
                           : extra == 1 ? (lead & 0x1F)
                           : extra == 2 ? (lead & 0x0F)
                                        : (lead & 0x07);
        // A sequence cut off at the end of the text fails here. Only its lead byte is rejected,
        // and the bytes after it are read again as leads of their own.
        bool valid = extra >= 0 && i + extra < text.size();
        for (int k = 1; valid && k <= extra; ++k) {
            auto cont = static_cast<unsigned char>(text[i + k]);
            valid = (cont & 0xC0) == 0x80;
            cp = (cp << 6) | (cont & 0x3F);
        }
        // An overlong form is no character: "\xC0\xAF" must not pass for '/'.
        constexpr std::uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        // Only one byte is consumed on rejection. For example, "\xC0\xAF" decodes to 0x2F, which
        // is below 0x80, so C0 is rejected; AF is then a stray continuation byte and is rejected
        // too, giving DCC0 DCAF with keepBytes.
        if (!valid || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF) || cp < kSmallest[extra]) {
            out.push_back(keepBytes ? static_cast<char16_t>(kEscapeBase + lead) : kReplacement);
            ++i;
            continue;
        }
        AppendUtf16(out, cp);
        i += extra + 1;
    }
    return out;
}

} // namespace

std::string ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::uint32_t cp = text[i];
        // A pair is joined only when a low surrogate follows. For example, D83D DE00 gives 0x10000
        // + (0x3D<<10) + 0x200 = 0x1F600.
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (IsEscapedByte(cp)) {
            // The escape is written back as its raw byte and skips AppendCodePoint, because that
            // byte was never a character.
            out.push_back(static_cast<char>(cp - kEscapeBase));
            continue;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            // A lone surrogate has no UTF-8 form, so it is written as U+FFFD (EF BF BD).
            cp = kReplacement;
        }
        AppendCodePoint(out, cp);
    }
    return out;
}

std::u16string FromUtf8(std::string_view text) {
    return Decode(text, false);
}

// Keeping the bytes lets ToUtf8 rebuild the exact name even when it is not valid UTF-8.
std::u16string FromPathBytes(std::string_view bytes) {
    return Decode(bytes, true);
}

} // namespace fellstride
