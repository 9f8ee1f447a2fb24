/*
 * Turns text fields into UTF-8 CSV rows inside one owned buffer, which goes to the stream only
 * when it fills, on Flush and on destruction. Each field call asks BeginField for its worst-case
 * room. BeginField also writes the separating comma. The call then converts straight into the
 * buffer and hands the written span to EndField, which quotes it in place if needed and only then
 * advances m_size. EndRow writes the LF and clears the row flag, so the next field gets no leading
 * comma. A pointer from BeginField stays valid only until the next Reserve, which may flush or
 * replace the buffer.
 */
#include "model/CsvWriter.h"

#include "platform/core/AnsiText.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace fellstride {

namespace {

// 1 MiB; a field larger than this makes Reserve replace the buffer with one of the field's size.
constexpr std::size_t kBufferBytes = std::size_t{1} << 20;
// A UTF-16 unit or a Windows-1252 byte needs at most 3 bytes of UTF-8, and a
// quote once more when doubled.
constexpr std::size_t kMaxBytesPerUnit = 4;
constexpr char16_t kReplacement = 0xFFFD;

bool NeedsQuotes(std::uint32_t c) {
    return c == ',' || c == '"' || c == '\r' || c == '\n';
}

constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

// Whether any of the eight bytes in word equals byte (for bytes below 0x80).
constexpr std::uint64_t HasByte(std::uint64_t word, unsigned char byte) {
    const std::uint64_t x = word ^ (kOnes * byte);
    // x has a zero byte exactly where word holds byte. Subtracting one from each byte borrows into
    // the high bit of a zero byte, and ~x drops bytes whose high bit was already set, so the
    // result is nonzero when any byte matched.
    return (x - kOnes) & ~x & kHighBits;
}

// Eight bytes that are plain ASCII and need no quotes, copied as they stand.
bool IsPlainAscii(std::uint64_t word) {
    // Any byte with its high bit set, or any of the four quote-forcing bytes, sends the word to
    // the byte-by-byte loop.
    return ((word & kHighBits) | HasByte(word, ',') | HasByte(word, '"') | HasByte(word, '\r') |
            HasByte(word, '\n')) == 0;
}

char* PutCodePoint(char* out, std::uint32_t cp) {
    // The branches pick the 1- to 4-byte UTF-8 form by code point size; for example U+00E9 gives
    // 0xC3 0xA9.
    if (cp < 0x80) {
        *out++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
        *out++ = static_cast<char>(0xC0 | (cp >> 6));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (cp >> 12));
        *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (cp >> 18));
        *out++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

// The UTF-8 bytes of every Windows-1252 byte.
struct AnsiUtf8 {
    std::array<std::array<char, 3>, 256> bytes{};
    std::array<std::uint8_t, 256> length{};
};

const AnsiUtf8& AnsiUtf8Table() {
    static const AnsiUtf8 table = [] {
        AnsiUtf8 built;
        for (std::size_t byte = 0; byte < 256; ++byte) {
            char* end = PutCodePoint(built.bytes[byte].data(),
                                     AnsiByteToWide(static_cast<unsigned char>(byte)));
            built.length[byte] = static_cast<std::uint8_t>(end - built.bytes[byte].data());
        }
        return built;
    }();
    return table;
}

} // namespace

CsvWriter::CsvWriter(std::ostream& out)
    : m_out(out), m_buffer(new char[kBufferBytes]), m_capacity(kBufferBytes) {}

CsvWriter::~CsvWriter() {
    Flush();
}

void CsvWriter::Field(std::u16string_view text) {
    // Four bytes per UTF-16 unit covers the worst case: a surrogate pair is two units that give
    // four bytes, and a quote is one byte that doubles to two.
    char* start = BeginField(text.size() * kMaxBytesPerUnit);
    char* out = start;
    bool needsQuotes = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::uint32_t c = text[i];
        if (c < 0x80) {
            needsQuotes |= NeedsQuotes(c);
            *out++ = static_cast<char>(c);
            continue;
        }
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            // A high surrogate followed by a low one forms one code point, e.g. D83D DE00 gives
            // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, and the low unit is then skipped.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            // A surrogate without its partner becomes U+FFFD, so every unit still yields a code
            // point.
            c = kReplacement;
        }
        out = PutCodePoint(out, c);
    }
    EndField(start, out, needsQuotes);
}

void CsvWriter::AnsiField(std::string_view bytes) {
    // Bytes from the first NUL on are dropped; with no NUL, find returns npos and substr keeps the
    // whole view.
    bytes = bytes.substr(0, bytes.find('\0'));
    char* start = BeginField(bytes.size() * kMaxBytesPerUnit);
    char* out = start;
    bool needsQuotes = false;
    const AnsiUtf8& table = AnsiUtf8Table();
    std::size_t at = 0;
    // Text is nearly all plain ASCII, which goes eight bytes at a time.
    for (std::uint64_t word = 0; at + sizeof word <= bytes.size(); at += sizeof word) {
        std::memcpy(&word, bytes.data() + at, sizeof word);
        // On break, at still points at this word, so the byte loop below reprocesses all eight
        // bytes. needsQuotes may stay false for the copied words since they hold no quote-forcing
        // byte.
        if (!IsPlainAscii(word)) {
            break;
        }
        std::memcpy(out, &word, sizeof word);
        out += sizeof word;
    }
    for (const char byte : bytes.substr(at)) {
        const auto b = static_cast<unsigned char>(byte);
        if (b < 0x80) {
            needsQuotes |= NeedsQuotes(b);
            *out++ = byte;
        } else {
            // Always copies three bytes, which the reserve of four per byte allows, then advances
            // only by the real length.
            std::memcpy(out, table.bytes[b].data(), 3);
            out += table.length[b];
        }
    }
    EndField(start, out, needsQuotes);
}

void CsvWriter::EndRow() {
    // EndRow writes only LF, so a row ends without a trailing comma and the next field sees
    // m_rowStarted false.
    Reserve(1);
    m_buffer[m_size++] = '\n';
    m_rowStarted = false;
}

void CsvWriter::Flush() {
    if (m_size > 0) {
        m_out.write(m_buffer.get(), static_cast<std::streamsize>(m_size));
        m_size = 0;
    }
}

char* CsvWriter::BeginField(std::size_t maxBytes) {
    // One byte more for the comma and two for the quotes.
    Reserve(maxBytes + 3);
    // The comma goes before the returned pointer, so the field's span excludes it and EndField
    // quotes only the field.
    if (m_rowStarted) {
        m_buffer[m_size++] = ',';
    }
    m_rowStarted = true;
    return m_buffer.get() + m_size;
}

void CsvWriter::Reserve(std::size_t bytes) {
    if (m_size + bytes <= m_capacity) {
        return;
    }
    Flush();
    // The buffer is replaced only after Flush has emptied it, so no pending bytes are lost; it is
    // never shrunk back.
    if (bytes > m_capacity) {
        m_buffer.reset(new char[bytes]);
        m_capacity = bytes;
    }
}

void CsvWriter::EndField(char* start, char* end, bool needsQuotes) {
    if (needsQuotes) {
        // Quoted in place from the back, where BeginField left room.
        const auto quotes = static_cast<std::size_t>(std::count(start, end, '"'));
        // Example: a"b occupies 3 bytes with one quote, so the quoted form ends 1 + 2 bytes
        // further on and reads "a""b" in 6 bytes.
        char* to = end + quotes + 2;
        char* const quotedEnd = to;
        *--to = '"';
        // The copy runs from the back because the quoted text overlaps the original and lands at
        // or beyond it; a forward copy would overwrite bytes not yet read.
        for (const char* from = end; from != start;) {
            const char c = *--from;
            *--to = c;
            if (c == '"') {
                *--to = '"';
            }
        }
        *--to = '"';
        end = quotedEnd;
    }
    m_size = static_cast<std::size_t>(end - m_buffer.get());
}

} // namespace fellstride
