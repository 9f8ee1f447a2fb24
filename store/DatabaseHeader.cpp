/*
 * Reads and writes the 84-byte database header in place, in its byte array. Each getter or setter
 * touches only its own offset through the ByteOrder helpers, so a header filled by a file read
 * answers from those bytes, and bytes that no setter names keep their read values.
 */
#include "DatabaseHeader.h"

#include "platform/core/AnsiText.h"
#include "store/ByteOrder.h"

namespace fellstride {
namespace {

constexpr std::size_t kInfoVersionOffset = 4;
constexpr std::size_t kDbNameOffset = 6;
constexpr std::size_t kFlagsOffset = 52;

} // namespace

// m_bytes starts zeroed, so only the header-size word at offset 0 needs a value here: 84.
DatabaseHeader::DatabaseHeader() {
    Set32(0, kSize);
}

std::uint16_t DatabaseHeader::GetInfoVersion() const {
    return LoadLE16(m_bytes.data() + kInfoVersionOffset);
}

std::u16string DatabaseHeader::GetName() const {
    return ReadAnsiField(m_bytes.data() + kDbNameOffset, kNameSize);
}

std::uint16_t DatabaseHeader::GetFlags() const {
    return LoadLE16(m_bytes.data() + kFlagsOffset);
}

void DatabaseHeader::SetInfoVersion(std::uint16_t value) {
    StoreLE16(m_bytes.data() + kInfoVersionOffset, value);
}

void DatabaseHeader::SetName(std::u16string_view name) {
    WriteAnsiField(m_bytes.data() + kDbNameOffset, kNameSize, name);
}

void DatabaseHeader::SetFlags(std::uint16_t value) {
    StoreLE16(m_bytes.data() + kFlagsOffset, value);
}

// These are four consecutive words, 56 to 71, at the same offsets that GetReserved1 to
// GetReserved4 read.
void DatabaseHeader::SetReserved(std::uint32_t r1, std::uint32_t r2, std::uint32_t r3,
                                 std::uint32_t r4) {
    Set32(56, r1);
    Set32(60, r2);
    Set32(64, r3);
    Set32(68, r4);
}

std::uint32_t DatabaseHeader::Get32(std::size_t offset) const {
    return LoadLE32(m_bytes.data() + offset);
}

void DatabaseHeader::Set32(std::size_t offset, std::uint32_t value) {
    StoreLE32(m_bytes.data() + offset, value);
}

} // namespace fellstride
