#include "RecordPool.h"

#include <new>

namespace fellstride {
namespace {

// Records added one by one come from blocks of this many.
constexpr std::size_t kBlockRecords = 256;

} // namespace

bool RecordPool::Reserve(std::size_t count) {
    if (count <= Available()) {
        return true;
    }
    std::unique_ptr<RawRecord[]> block(new (std::nothrow) RawRecord[count]);
    if (!block) {
        return false;
    }
    try {
        m_blocks.push_back(std::move(block));
    } catch (const std::bad_alloc&) {
        return false;
    }
    m_next = m_blocks.back().get();
    m_end = m_next + count;
    return true;
}

RawRecord* RecordPool::Take() {
    if (!m_given.empty()) {
        RawRecord* record = m_given.back();
        m_given.pop_back();
        return record;
    }
    if (m_next == m_end && !Reserve(kBlockRecords)) {
        return nullptr;
    }
    return m_next++;
}

void RecordPool::Give(RawRecord* record) {
    record->Reset();
    try {
        m_given.push_back(record);
    } catch (const std::bad_alloc&) {
        // The record stays in its block, unused, until the pool is cleared.
    }
}

void RecordPool::Clear() {
    m_given.clear();
    m_given.shrink_to_fit();
    m_blocks.clear();
    m_blocks.shrink_to_fit();
    m_next = m_end = nullptr;
}

std::size_t RecordPool::Available() const {
    return static_cast<std::size_t>(m_end - m_next) + m_given.size();
}

} // namespace fellstride
