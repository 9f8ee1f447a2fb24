/*
 * Builds and checks info blocks held as one byte vector whose first 56 bytes are the header.
 * Allocate only sizes and zeroes the bytes, for a reader that fills them and then calls
 * IsConsistent; Create fills in the header of a new block.
 */
#include "InfoBlock.h"

#include "platform/core/AnsiText.h"
#include "store/ByteOrder.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

namespace fellstride {
namespace {

constexpr std::size_t kBlockNameOffset = 12;

} // namespace

std::unique_ptr<InfoBlock> InfoBlock::Allocate(std::uint32_t size) {
    try {
        return std::unique_ptr<InfoBlock>(new InfoBlock(std::vector<std::uint8_t>(size)));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

std::unique_ptr<InfoBlock> InfoBlock::Create(std::uint32_t capacity) {
    // Keeps kHeaderSize + capacity from wrapping a 32-bit value; a capacity of 100 gives a
    // 156-byte block with data length 0.
    if (capacity > std::numeric_limits<std::uint32_t>::max() - kHeaderSize) {
        return nullptr;
    }
    auto block = Allocate(kHeaderSize + capacity);
    if (block) {
        block->SetBlockSize(kHeaderSize + capacity);
        block->SetTag(kTag);
        block->SetDataOffset(kHeaderSize);
        block->SetCapacity(capacity);
    }
    return block;
}

bool InfoBlock::IsConsistent() const {
    // The length test runs first because the getters read bytes up to offset 51 and must not run
    // past a short vector.
    if (m_bytes.size() < kHeaderSize || GetBlockSize() != m_bytes.size() ||
        GetDataOffset() != kHeaderSize) {
        return false;
    }
    return GetCapacity() <= GetBlockSize() - kHeaderSize && GetDataLength() <= GetCapacity();
}

std::u16string InfoBlock::GetName() const {
    return ReadAnsiField(m_bytes.data() + kBlockNameOffset, kNameSize);
}

void InfoBlock::SetTag(std::uint16_t value) {
    StoreLE16(m_bytes.data() + 4, value);
}

void InfoBlock::SetName(std::u16string_view name) {
    WriteAnsiField(m_bytes.data() + kBlockNameOffset, kNameSize, name);
}

void InfoBlock::SetNameBytes(std::string_view bytes) {
    std::uint8_t* field = m_bytes.data() + kBlockNameOffset;
    std::memset(field, 0, kNameSize);
    // find gives npos when there is no NUL, so a 40-byte name with none keeps 31 bytes, and the
    // memset leaves the 32nd byte zero.
    const std::size_t end = std::min(bytes.find('\0'), std::min(bytes.size(), kNameSize - 1));
    std::memcpy(field, bytes.data(), end);
}

std::uint32_t InfoBlock::Get32(std::size_t offset) const {
    return LoadLE32(m_bytes.data() + offset);
}

void InfoBlock::Set32(std::size_t offset, std::uint32_t value) {
    StoreLE32(m_bytes.data() + offset, value);
}

} // namespace fellstride
