/*
 * Manages a record's bytes, whether owned or viewed, and its copying. SetData always makes an
 * owned copy, while SetDataView points into bytes held elsewhere. FreeOwned serves both, and Reset
 * and the destructor too, and deletes only owned bytes; copy construction and assignment go
 * through Assign, so a copy owns its data.
 */
#include "RawRecord.h"

#include "store/ResultCodes.h"

#include <cstring>
#include <new>

namespace fellstride {

// Members start at their defaults, so Assign has no old bytes to free here.
RawRecord::RawRecord(const RawRecord& other) {
    (void)Assign(other); // Assign always answers 0
}

RawRecord& RawRecord::operator=(const RawRecord& other) {
    if (this != &other) {
        (void)Assign(other); // Assign always answers 0
    }
    return *this;
}

int RawRecord::SetData(std::uint32_t size, const std::uint8_t* bytes) {
    std::uint8_t* copy = nullptr;
    if (size != 0) {
        // If allocation fails, the old bytes are still freed below and the record is left without
        // data, with the out-of-memory code returned.
        copy = new (std::nothrow) std::uint8_t[size];
        if (copy != nullptr && bytes != nullptr) {
            std::memcpy(copy, bytes, size);
        } else if (copy != nullptr) {
            std::memset(copy, 0, size);
        }
    }
    // Copied before the old bytes go, so that a record may be given its own.
    FreeOwned();
    m_bytes = copy;
    m_owned = copy != nullptr;
    m_size = copy != nullptr ? size : 0;
    return size != 0 && copy == nullptr ? kErrOutOfMemory : kOk;
}

void RawRecord::SetDataView(std::uint32_t size, std::uint8_t* bytes) {
    // Owned bytes are freed first; viewed bytes are only dropped, so the kept file bytes are never
    // freed by a record.
    FreeOwned();
    m_bytes = size != 0 ? bytes : nullptr;
    m_size = m_bytes != nullptr ? size : 0;
}

int RawRecord::GetData(std::uint8_t* out, std::uint32_t& size) const {
    if (out == nullptr) {
        return kErrNoBuffer;
    }
    if (m_size == 0) {
        out[0] = 0;
        size = 0;
        return kOk;
    }
    // size is both the room and the result: with room 10 and 12 bytes held, size becomes 12, the
    // too-small code comes back, and nothing is copied.
    std::uint32_t room = size;
    size = m_size;
    if (room < m_size) {
        return kErrBufferTooSmall;
    }
    std::memcpy(out, m_bytes, m_size);
    return kOk;
}

void RawRecord::ClearAllFlags() {
    m_attributes = 0;
    m_syncFlags = 0;
}

int RawRecord::Assign(const RawRecord& other) {
    if (this == &other) {
        return kOk;
    }
    m_id = other.m_id;
    m_index = other.m_index;
    m_category = other.m_category;
    m_attributes = other.m_attributes;
    m_private = other.m_private;
    m_syncFlags = other.m_syncFlags;
    // A copy that cannot get its bytes is left without data, and the caller
    // sees its size differ.
    (void)SetData(other.m_size, other.m_bytes);
    return kOk;
}

void RawRecord::FreeOwned() {
    if (m_owned) {
        delete[] m_bytes;
        m_owned = false;
    }
    m_bytes = nullptr;
    m_size = 0;
}

void RawRecord::Reset() {
    FreeOwned();
    m_id = kNoId;
    m_index = -1;
    m_category = 0;
    m_attributes = 0;
    m_syncFlags = 0;
    m_private = false;
}

void RawRecord::Set(std::uint32_t flag, bool on) {
    if (on) {
        m_attributes |= flag;
    } else {
        m_attributes &= ~flag;
    }
}

} // namespace fellstride
