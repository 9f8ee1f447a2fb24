#pragma once

// The 40 bytes in front of each record's data in the file.

#include <cstdint>

namespace fellstride {

struct FileRecordHeader {
    static constexpr std::uint32_t kSize = 40;
    static constexpr std::uint32_t kTag = 0x1002;
    // Both directions move one entry through a buffer of this size.
    static constexpr std::uint32_t kMaxEntrySize = 65520;
    static constexpr std::uint16_t kFileModified = 0x01;
    static constexpr std::uint16_t kFileDeleted = 0x02;
    static constexpr std::uint16_t kFileArchived = 0x04;
    static constexpr std::uint16_t kFileNew = 0x08;
    static constexpr std::uint16_t kFilePrivate = 0x10;

    std::uint32_t entrySize = 0;
    std::uint32_t tag = 0;
    std::uint32_t dataOffset = 0;
    std::uint32_t recordId = 0;
    std::uint16_t attributes = 0;
    std::uint32_t category = 0;
    std::uint32_t dataLength = 0;

    static FileRecordHeader Decode(const std::uint8_t* bytes);
    // Writes all 40 bytes; reserved fields are zero.
    void Encode(std::uint8_t* bytes) const;
};

} // namespace fellstride
