/*
 * Holds one category's name in a fixed 16-byte array whose last byte stays NUL, because every
 * setter zeroes the array and copies at most 15 bytes. The getters find the name's length by
 * searching for that NUL, and the changed mark is one bit of the flags word.
 */
#include "Category.h"

#include "platform/core/AnsiText.h"
#include "store/ResultCodes.h"

#include <algorithm>
#include <cstring>

namespace fellstride {

const char* Category::GetNamePtr() const {
    return m_name[0] == '\0' ? nullptr : m_name.data();
}

std::size_t Category::NameLength() const {
    return static_cast<std::size_t>(std::find(m_name.begin(), m_name.end(), '\0') - m_name.begin());
}

int Category::GetName(char* buffer, int& size) const {
    if (buffer == nullptr) {
        return kErrNoBuffer;
    }
    if (size > 0) {
        // Zeroing first means a name shorter than the buffer comes back NUL-terminated, since the
        // copy below writes no terminator of its own.
        std::memset(buffer, 0, static_cast<std::size_t>(size));
    }
    const int length = static_cast<int>(NameLength());
    if (length == 0) {
        return kOk;
    }
    const int room = size;
    size = length;
    if (room < length) {
        return kErrBufferTooSmall;
    }
    std::memcpy(buffer, m_name.data(), static_cast<std::size_t>(length));
    return kOk;
}

std::u16string Category::GetNameText() const {
    return AnsiToWide(std::string_view(m_name.data(), NameLength()));
}

int Category::SetName(std::u16string_view text) {
    const std::string bytes = WideToAnsi(text, kMaxNameLength + 1);
    SetNameBytes(bytes);
    return bytes.size() > kMaxNameLength ? kErrTooLong : kOk;
}

void Category::SetNameBytes(std::string_view bytes) {
    m_name.fill('\0');
    // Example: bytes "Home\0x" end at 4, and 20 bytes without a NUL end at 15, because find
    // answers npos and the smaller limit wins.
    const std::size_t end = std::min(bytes.find('\0'), std::min(bytes.size(), kMaxNameLength));
    std::copy_n(bytes.begin(), end, m_name.begin());
}

void Category::SetChanged(bool changed) {
    if (changed) {
        m_flags |= kFlagChanged;
    } else {
        m_flags &= ~kFlagChanged;
    }
}

} // namespace fellstride
