// The application info block as the rest of the program sees it: the category
// table at the front of its data, the program's own part behind it.

#include "CPcMgr.h"

#include "store/ResultCodes.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <string_view>

namespace fellstride {
namespace {

// The largest capacity whose block size, header included, still fits in 32 bits. Larger requests
// are refused before any sum can overflow.
constexpr std::uint32_t kMaxCapacity =
    std::numeric_limits<std::uint32_t>::max() - InfoBlock::kHeaderSize;
// Header and category table, kept when the block grows.
constexpr std::uint32_t kHeaderAndTable = InfoBlock::kHeaderSize + CPCategoryMgr::kTableSize;

} // namespace

// The category table takes the front of the block's data only when categories are supported.
// Otherwise the program's part is the whole data.
std::uint32_t CPcMgr::TableShare() const {
    return AreCategoriesSupported() ? kTableShare : 0;
}

int CPcMgr::SetAppInfo(const InfoBlockDesc& desc) {
    // Dirty is set before the allocation. A failed call still marks the store changed and has
    // already dropped the old block.
    m_bDirty = true;
    m_pAppInfo = InfoBlock::Create(desc.byteCount);
    if (!m_pAppInfo) {
        return kErrOutOfMemory;
    }
    // The name is taken as the descriptor's whole fixed field.
    m_pAppInfo->SetNameBytes(std::string_view(desc.name, sizeof desc.name));
    m_pAppInfo->SetDataLength(desc.byteCount);
    m_pAppInfo->SetReserved(desc.reserved);
    if (desc.data != nullptr && desc.byteCount > 0) {
        std::memcpy(m_pAppInfo->Data(), desc.data, desc.byteCount);
    }
    return kOk;
}

std::uint8_t* CPcMgr::GetAppInfoDataPtr() {
    // Example: a data length of 100 with a table share of s puts the program's part at Data() + s,
    // with 100 - s bytes. A data length no greater than the share gives nullptr.
    return GetAppInfoDataSize() == 0 ? nullptr : m_pAppInfo->Data() + TableShare();
}

const std::uint8_t* CPcMgr::GetAppInfoDataPtr() const {
    return const_cast<CPcMgr*>(this)->GetAppInfoDataPtr();
}

std::uint32_t CPcMgr::GetAppInfoDataSize() const {
    if (!m_pAppInfo || m_pAppInfo->GetDataLength() <= TableShare()) {
        return 0;
    }
    return m_pAppInfo->GetDataLength() - TableShare();
}

int CPcMgr::SetAppInfoData(std::uint32_t size, const std::uint8_t* bytes) {
    const std::uint32_t share = TableShare();
    // Comparing against kMaxCapacity - share keeps share + size from overflowing.
    if (size > kMaxCapacity - share) {
        return kErrTooLong;
    }
    const int result = ReserveAppInfo(share + size);
    if (result != kOk) {
        return result;
    }
    const std::uint32_t capacity = m_pAppInfo->GetCapacity();
    // Everything past the table up to the capacity is cleared, so no bytes of an earlier, longer
    // value remain.
    std::memset(m_pAppInfo->Data() + share, 0, capacity - share);
    m_bDirty = true;
    // Size 0 keeps just the table and needs no bytes.
    if (size == 0) {
        m_pAppInfo->SetDataLength(share);
        return kOk;
    }
    if (bytes == nullptr) {
        // With a null pointer the block has already been cleared and marked dirty, but its length
        // is left unchanged.
        return kErrNoBytes;
    }
    if (size > capacity - share) {
        return kErrTooLong;
    }
    m_pAppInfo->SetDataLength(share + size);
    std::memcpy(m_pAppInfo->Data() + share, bytes, size);
    return kOk;
}

// The room is judged by the capacity rather than the block size, so that a
// block read with a capacity short of its size is never written past.
int CPcMgr::ReserveAppInfo(std::uint32_t size) {
    if (size > kMaxCapacity) {
        return kErrOutOfMemory;
    }
    // A block is never shrunk.
    if (m_pAppInfo && m_pAppInfo->GetCapacity() >= size) {
        return kOk;
    }
    auto grown = InfoBlock::Allocate(InfoBlock::kHeaderSize + size);
    if (!grown) {
        return kErrOutOfMemory;
    }
    if (m_pAppInfo) {
        // Only the header is carried over, with the table when categories are supported;
        // SetAppInfoData rewrites the program's part. A held size shorter than that limits the
        // copy.
        const std::uint32_t keep =
            std::min(AreCategoriesSupported() ? kHeaderAndTable : InfoBlock::kHeaderSize,
                     m_pAppInfo->HeldSize());
        std::memcpy(grown->Bytes(), m_pAppInfo->Bytes(), keep);
    } else {
        // For a new block the data starts right after the header and has no length yet.
        grown->SetDataOffset(InfoBlock::kHeaderSize);
        grown->SetDataLength(0);
    }
    grown->SetBlockSize(InfoBlock::kHeaderSize + size);
    grown->SetCapacity(size);
    grown->SetTag(InfoBlock::kTag);
    m_pAppInfo = std::move(grown);
    return kOk;
}

int CPcMgr::ExtractCategories() {
    if (!AreCategoriesSupported()) {
        return kOk;
    }
    // The old manager goes first, so a block without data leaves no category manager.
    m_pCatMgr.reset();
    if (!m_pAppInfo || m_pAppInfo->GetDataLength() == 0) {
        return kErrNoAppInfoData;
    }
    m_pCatMgr.reset(new (std::nothrow)
                        CPCategoryMgr(m_pAppInfo->Data(), m_pAppInfo->GetDataLength()));
    return m_pCatMgr ? kOk : kErrOutOfMemory;
}

int CPcMgr::CompactCategories() {
    if (!AreCategoriesSupported() || !m_pCatMgr || !m_pCatMgr->IsDirty()) {
        return kOk;
    }
    if (!m_pAppInfo) {
        // With no block yet, one sized for just the table is made and named after the database.
        m_pAppInfo = InfoBlock::Create(CPCategoryMgr::kTableSize);
        if (!m_pAppInfo) {
            return kErrOutOfMemory;
        }
        m_pAppInfo->SetName(m_szDbName);
    }
    std::uint32_t size = m_pAppInfo->GetCapacity();
    const int result = m_pCatMgr->ToTable(m_pAppInfo->Data(), size);
    // A block without a data length gets exactly the table's length, so GetAppInfoDataSize still
    // answers 0.
    if (result == kOk && m_pAppInfo->GetDataLength() == 0) {
        m_pAppInfo->SetDataLength(CPCategoryMgr::kTableSize);
    }
    m_bDirty = true;
    return result;
}

} // namespace fellstride
