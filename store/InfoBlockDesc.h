#pragma once

// Describes an info block handed to SetAppInfo: its name, the bytes to store
// and the reserved word of the block header.

#include <cstdint>

namespace fellstride {

struct InfoBlockDesc {
    char name[32] = {};
    std::uint16_t bufferSize = 0;
    std::uint16_t byteCount = 0;
    const std::uint8_t* data = nullptr;
    std::uint32_t reserved = 0;
};

} // namespace fellstride
