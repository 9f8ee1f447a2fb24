/*
 * Reads the record layer of a FIT file. Decode walks the bytes one record header at a time,
 * storing each definition message by its local type in a table of 16. It hands each data message
 * to the handler as a FitMessage that points into the buffer. A data message's fields are found
 * through the definition last stored for its local type, so a definition must come before its
 * data, and a later one replaces it. The last full timestamp is kept so that compressed headers,
 * which carry only its low five bits, can be dated.
 */
#include "import/FitDecoder.h"

namespace fellstride::import {

namespace {

constexpr std::uint8_t kCompressedHeader = 0x80;
constexpr std::uint8_t kDefinitionHeader = 0x40;
constexpr std::uint8_t kDeveloperFields = 0x20;
constexpr std::uint8_t kTimeOffsetMask = 0x1F;
constexpr std::size_t kDefinitionFixedBytes = 5;
constexpr std::size_t kFieldDefinitionBytes = 3;

// The base type's size and whether it is signed; 0 for text and bytes.
struct BaseType {
    std::size_t size;
    bool isSigned;
    // When set, 0 rather than all ones marks a missing value.
    bool zeroInvalid;
};

BaseType BaseTypeOf(std::uint8_t baseType) {
    // Only the low five bits pick the type; a size of 0 makes Integer give nothing for the field.
    switch (baseType & 0x1F) {
    case 0x00: // enum
    case 0x02: // uint8
        return {1, false, false};
    case 0x01:
        return {1, true, false};
    case 0x03:
        return {2, true, false};
    case 0x04:
        return {2, false, false};
    case 0x05:
        return {4, true, false};
    case 0x06:
        return {4, false, false};
    case 0x0A:
        return {1, false, true};
    case 0x0B:
        return {2, false, true};
    case 0x0C:
        return {4, false, true};
    case 0x0E:
        return {8, true, false};
    case 0x0F:
        return {8, false, false};
    case 0x10:
        return {8, false, true};
    default: // text, floats, bytes
        return {0, false, false};
    }
}

} // namespace

// Example: bytes 01 02 give 0x0102 big-endian and 0x0201 little-endian; size must be at most 8 for
// the shifts to keep every byte.
std::uint64_t FitUnsigned(const std::uint8_t* bytes, std::size_t size, bool bigEndian) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i) {
        value = (value << 8) | bytes[bigEndian ? i : size - 1 - i];
    }
    return value;
}

std::optional<std::int64_t> FitMessage::Integer(std::uint8_t number) const {
    // Only the first field with the number counts, and only type.size bytes are taken, so an array
    // field yields just its first element.
    for (const FitFieldDefinition& field : m_definition.fields) {
        if (field.number != number) {
            continue;
        }
        const BaseType type = BaseTypeOf(field.baseType);
        // A field declared shorter than its base type would read past its own bytes, so it gives
        // nothing.
        if (type.size == 0 || field.size < type.size) {
            return std::nullopt;
        }
        const std::uint64_t raw =
            FitUnsigned(m_data + field.offset, type.size, m_definition.bigEndian);
        const unsigned bits = static_cast<unsigned>(type.size * 8);
        const std::uint64_t allOnes =
            bits == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << bits) - 1;
        // The missing-value marker for two bytes is 0xFFFF unsigned, 0x7FFF signed, and 0 for the
        // zero-invalid types.
        const std::uint64_t invalid = type.zeroInvalid ? 0 : type.isSigned ? allOnes >> 1 : allOnes;
        if (raw == invalid) {
            return std::nullopt;
        }
        // Sign extension by hand: a one-byte signed raw 0xFE gives 254 - 255 - 1 = -2; eight-byte
        // values skip this and rely on the cast.
        if (type.isSigned && bits < 64 && (raw >> (bits - 1)) != 0) {
            return static_cast<std::int64_t>(raw) - static_cast<std::int64_t>(allOnes) - 1;
        }
        return static_cast<std::int64_t>(raw);
    }
    return std::nullopt;
}

std::optional<std::uint32_t> FitMessage::Timestamp() const {
    // A timestamp field wins over the compressed header's time, and the 64-bit value is cut to 32
    // bits.
    if (const std::optional<std::int64_t> time = Integer(kFitTimestampField)) {
        return static_cast<std::uint32_t>(*time);
    }
    return m_compressedTime;
}

bool FitDecoder::Decode(const std::uint8_t* p, const std::uint8_t* end) {
    while (p < end) {
        const std::uint8_t header = *p++;
        bool whole = false;
        // In a compressed header, bits 5-6 name the local type and the low five bits hold the time
        // offset.
        if ((header & kCompressedHeader) != 0) {
            whole = Data((header >> 5) & 0x03, CompressedTime(header & kTimeOffsetMask), p, end);
        } else if ((header & kDefinitionHeader) != 0) {
            whole = Definition(header, p, end);
        } else {
            // A normal data header names its local type in the low four bits.
            whole = Data(header & 0x0F, std::nullopt, p, end);
        }
        if (!whole) {
            return false;
        }
    }
    return true;
}

bool FitDecoder::Definition(std::uint8_t header, const std::uint8_t*& p, const std::uint8_t* end) {
    // Of the five fixed bytes, p[0] is not read, p[1] gives the byte order (only 0 or 1 accepted),
    // p[2..3] the global number and p[4] the field count.
    if (static_cast<std::size_t>(end - p) < kDefinitionFixedBytes || p[1] > 1) {
        return false;
    }
    FitMessageDefinition definition;
    definition.defined = true;
    definition.bigEndian = p[1] == 1;
    definition.global = static_cast<std::uint16_t>(FitUnsigned(p + 2, 2, definition.bigEndian));
    const std::size_t count = p[4];
    p += kDefinitionFixedBytes;
    if (static_cast<std::size_t>(end - p) < count * kFieldDefinitionBytes) {
        return false;
    }
    for (std::size_t i = 0; i < count; ++i, p += kFieldDefinitionBytes) {
        // Each field's offset is the sum of the sizes before it: sizes 4, 2, 1 give offsets 0, 4,
        // 6 and dataSize 7.
        definition.fields.push_back({p[0], p[1], p[2], definition.dataSize});
        definition.dataSize += p[1];
    }
    if ((header & kDeveloperFields) != 0) {
        // Developer fields: their sizes count, their contents do not matter here.
        if (p == end || static_cast<std::size_t>(end - p - 1) < *p * kFieldDefinitionBytes) {
            return false;
        }
        // The check above made sure of one count byte plus three bytes per developer field before
        // any is read.
        const std::size_t developerCount = *p++;
        for (std::size_t i = 0; i < developerCount; ++i, p += kFieldDefinitionBytes) {
            definition.dataSize += p[1];
        }
    }
    // Only four bits index the table of 16, so it cannot be overrun; a redefinition of a local
    // type replaces the old one.
    m_definitions[header & 0x0F] = std::move(definition);
    return true;
}

bool FitDecoder::Data(int localType, std::optional<std::uint32_t> compressedTime,
                      const std::uint8_t*& p, const std::uint8_t* end) {
    const FitMessageDefinition& definition = m_definitions[static_cast<std::size_t>(localType)];
    // Data for an undefined local type, or shorter than its definition says, ends the pass.
    if (!definition.defined || static_cast<std::size_t>(end - p) < definition.dataSize) {
        return false;
    }
    const FitMessage message(definition, p, compressedTime);
    // The full timestamp is stored before the handler runs so that the next compressed header
    // builds on it.
    if (const std::optional<std::int64_t> time = message.Integer(kFitTimestampField)) {
        m_lastTime = static_cast<std::uint32_t>(*time);
    }
    m_handler(message);
    // The pointer moves only after the handler, which reads the message in place.
    p += definition.dataSize;
    return true;
}

// A compressed header carries the low five bits of the time; the rest comes
// from the last full timestamp, rolling over when the bits wrap.
std::uint32_t FitDecoder::CompressedTime(std::uint8_t offset) {
    const std::uint32_t last = m_lastTime.value_or(0);
    // Example: last 1000 has low bits 8; offset 3 gives 992 + 3 = 995, and since 3 < 8 the bits
    // wrapped, so 32 is added for 1027. With no earlier timestamp the base is 0.
    std::uint32_t time = (last & ~std::uint32_t{kTimeOffsetMask}) + offset;
    if (offset < (last & kTimeOffsetMask)) {
        time += kTimeOffsetMask + 1;
    }
    // Each compressed time becomes the base for the next one.
    m_lastTime = time;
    return time;
}

} // namespace fellstride::import
