#pragma once

// An application or auxiliary info block, held byte for byte as in the file: a
// 56-byte header followed by capacity data bytes.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fellstride {

class InfoBlock {
public:
    static constexpr std::uint32_t kHeaderSize = 56;
    static constexpr std::uint16_t kTag = 0x1002;
    static constexpr std::size_t kNameSize = 32;

    // size zeroed bytes, header left to the caller; nullptr when out of memory.
    static std::unique_ptr<InfoBlock> Allocate(std::uint32_t size);
    // A zeroed block with blockSize, tag, dataOffset and capacity set.
    static std::unique_ptr<InfoBlock> Create(std::uint32_t capacity);

    // True when the header describes exactly these bytes: blockSize equal to
    // the bytes held, data at offset 56, capacity and data length inside.
    bool IsConsistent() const;

    std::uint8_t* Bytes() { return m_bytes.data(); }
    const std::uint8_t* Bytes() const { return m_bytes.data(); }
    std::uint32_t HeldSize() const { return static_cast<std::uint32_t>(m_bytes.size()); }
    std::uint8_t* Data() { return m_bytes.data() + kHeaderSize; }
    const std::uint8_t* Data() const { return m_bytes.data() + kHeaderSize; }

    std::uint32_t GetBlockSize() const { return Get32(0); }
    std::uint32_t GetDataOffset() const { return Get32(8); }
    std::u16string GetName() const;
    std::uint32_t GetCapacity() const { return Get32(44); }
    std::uint32_t GetDataLength() const { return Get32(48); }

    void SetBlockSize(std::uint32_t value) { Set32(0, value); }
    void SetTag(std::uint16_t value);
    void SetDataOffset(std::uint32_t value) { Set32(8, value); }
    void SetName(std::u16string_view name);
    // 8-bit name, up to its NUL and at most 31 bytes.
    void SetNameBytes(std::string_view bytes);
    void SetCapacity(std::uint32_t value) { Set32(44, value); }
    void SetDataLength(std::uint32_t value) { Set32(48, value); }
    void SetReserved(std::uint32_t value) { Set32(52, value); }

private:
    explicit InfoBlock(std::vector<std::uint8_t>&& bytes) : m_bytes(std::move(bytes)) {}
    std::uint32_t Get32(std::size_t offset) const;
    void Set32(std::size_t offset, std::uint32_t value);

    std::vector<std::uint8_t> m_bytes;
};

} // namespace fellstride
