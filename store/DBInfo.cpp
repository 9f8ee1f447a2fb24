/*
 * Reads and writes a fixed-size byte image of database info, where each field is a little-endian
 * integer or a fixed-width 8-bit text field at a set offset. The constructor writes the image's
 * own size into its first four bytes.
 */
#include "DBInfo.h"

#include "platform/core/AnsiText.h"
#include "store/ByteOrder.h"

namespace fellstride {
namespace {

constexpr std::size_t kInfoVersionOffset = 4;
constexpr std::size_t kDbNameOffset = 6;
constexpr std::size_t kFlagsOffset = 52;

} // namespace

DBInfo::DBInfo() {
    Set32(0, kSize);
}

std::uint16_t DBInfo::GetInfoVersion() const {
    return LoadLE16(m_bytes.data() + kInfoVersionOffset);
}

std::u16string DBInfo::GetName() const {
    return ReadAnsiField(m_bytes.data() + kDbNameOffset, kNameSize);
}

std::uint16_t DBInfo::GetFlags() const {
    return LoadLE16(m_bytes.data() + kFlagsOffset);
}

void DBInfo::SetInfoVersion(std::uint16_t value) {
    StoreLE16(m_bytes.data() + kInfoVersionOffset, value);
}

void DBInfo::SetName(std::u16string_view name) {
    WriteAnsiField(m_bytes.data() + kDbNameOffset, kNameSize, name);
}

void DBInfo::SetFlags(std::uint16_t value) {
    StoreLE16(m_bytes.data() + kFlagsOffset, value);
}

void DBInfo::SetReserved(std::uint32_t r1, std::uint32_t r2, std::uint32_t r3, std::uint32_t r4) {
    // The four reserved words fill bytes 56 to 71 in argument order.
    Set32(56, r1);
    Set32(60, r2);
    Set32(64, r3);
    Set32(68, r4);
}

std::uint32_t DBInfo::Get32(std::size_t offset) const {
    // Callers must pass an offset that leaves four bytes inside the image.
    return LoadLE32(m_bytes.data() + offset);
}

void DBInfo::Set32(std::size_t offset, std::uint32_t value) {
    StoreLE32(m_bytes.data() + offset, value);
}

} // namespace fellstride
