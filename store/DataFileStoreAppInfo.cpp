// The application info block as the rest of the program sees it: the category
// table at the front of its data, the program's own part behind it.

#include "DataFileStore.h"

#include "store/ResultCodes.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <string_view>

namespace fellstride {
namespace {

constexpr std::uint32_t kMaxCapacity =
    std::numeric_limits<std::uint32_t>::max() - InfoBlock::kHeaderSize;
// The category table's share of the block's data, in front of the program's.
constexpr std::uint32_t kTableShare = CategoryTable::kTableSize;
// Header and category table, kept when the block grows.
constexpr std::uint32_t kHeaderAndTable = InfoBlock::kHeaderSize + kTableShare;

} // namespace

int DataFileStore::SetAppInfo(const InfoBlockDesc& desc) {
    m_dirty = true;
    m_appInfo = InfoBlock::Create(desc.byteCount);
    if (!m_appInfo) {
        return kErrOutOfMemory;
    }
    m_appInfo->SetNameBytes(std::string_view(desc.name, sizeof desc.name));
    m_appInfo->SetDataLength(desc.byteCount);
    m_appInfo->SetReserved(desc.reserved);
    if (desc.data != nullptr && desc.byteCount > 0) {
        std::memcpy(m_appInfo->Data(), desc.data, desc.byteCount);
    }
    return kOk;
}

std::uint8_t* DataFileStore::GetAppInfoDataPtr() {
    return GetAppInfoDataSize() == 0 ? nullptr : m_appInfo->Data() + kTableShare;
}

const std::uint8_t* DataFileStore::GetAppInfoDataPtr() const {
    return const_cast<DataFileStore*>(this)->GetAppInfoDataPtr();
}

std::uint32_t DataFileStore::GetAppInfoDataSize() const {
    if (!m_appInfo || m_appInfo->GetDataLength() <= kTableShare) {
        return 0;
    }
    return m_appInfo->GetDataLength() - kTableShare;
}

int DataFileStore::SetAppInfoData(std::uint32_t size, const std::uint8_t* bytes) {
    if (size > kMaxCapacity - kTableShare) {
        return kErrTooLong;
    }
    const int result = ReserveAppInfo(kTableShare + size);
    if (result != kOk) {
        return result;
    }
    const std::uint32_t capacity = m_appInfo->GetCapacity();
    std::memset(m_appInfo->Data() + kTableShare, 0, capacity - kTableShare);
    m_dirty = true;
    if (size == 0) {
        m_appInfo->SetDataLength(kTableShare);
        return kOk;
    }
    if (bytes == nullptr) {
        return kErrNoBytes;
    }
    if (size > capacity - kTableShare) {
        return kErrTooLong;
    }
    m_appInfo->SetDataLength(kTableShare + size);
    std::memcpy(m_appInfo->Data() + kTableShare, bytes, size);
    return kOk;
}

// The room is judged by the capacity rather than the block size, so that a
// block read with a capacity short of its size is never written past.
int DataFileStore::ReserveAppInfo(std::uint32_t size) {
    if (size > kMaxCapacity) {
        return kErrOutOfMemory;
    }
    if (m_appInfo && m_appInfo->GetCapacity() >= size) {
        return kOk;
    }
    auto grown = InfoBlock::Allocate(InfoBlock::kHeaderSize + size);
    if (!grown) {
        return kErrOutOfMemory;
    }
    if (m_appInfo) {
        const std::uint32_t keep = std::min(kHeaderAndTable, m_appInfo->HeldSize());
        std::memcpy(grown->Bytes(), m_appInfo->Bytes(), keep);
    } else {
        grown->SetDataOffset(InfoBlock::kHeaderSize);
        grown->SetDataLength(0);
    }
    grown->SetBlockSize(InfoBlock::kHeaderSize + size);
    grown->SetCapacity(size);
    grown->SetTag(InfoBlock::kTag);
    m_appInfo = std::move(grown);
    return kOk;
}

int DataFileStore::ExtractCategories() {
    m_categories.reset();
    if (!m_appInfo || m_appInfo->GetDataLength() == 0) {
        return kErrNoAppInfoData;
    }
    m_categories.reset(new (std::nothrow)
                           CategoryTable(m_appInfo->Data(), m_appInfo->GetDataLength()));
    return m_categories ? kOk : kErrOutOfMemory;
}

int DataFileStore::CompactCategories() {
    if (!m_categories || !m_categories->IsDirty()) {
        return kOk;
    }
    if (!m_appInfo) {
        m_appInfo = InfoBlock::Create(CategoryTable::kTableSize);
        if (!m_appInfo) {
            return kErrOutOfMemory;
        }
        m_appInfo->SetName(m_dbName);
    }
    std::uint32_t size = m_appInfo->GetCapacity();
    const int result = m_categories->ToTable(m_appInfo->Data(), size);
    if (result == kOk && m_appInfo->GetDataLength() == 0) {
        m_appInfo->SetDataLength(CategoryTable::kTableSize);
    }
    m_dirty = true;
    return result;
}

} // namespace fellstride
