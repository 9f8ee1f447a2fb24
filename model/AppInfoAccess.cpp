/*
 * Hands out the store's program part as an AppInfoBlock edited in place. A part shorter than a
 * block is first zero-padded and stored again, and then the bytes are turned into native order.
 */
#include "AppInfoAccess.h"

#include "AppInfoBlock.h"
#include "store/CPcMgr.h"

#include <cstring>
#include <vector>

namespace fellstride {
namespace {

bool PadToFullBlock(CPcMgr& store) {
    const std::uint32_t size = store.GetAppInfoDataSize();
    std::vector<std::uint8_t> padded(kAppInfoBlockSize, 0);
    std::memcpy(padded.data(), store.GetAppInfoDataPtr(), size);
    return store.SetAppInfoData(kAppInfoBlockSize, padded.data()) == 0;
}

} // namespace

AppInfoBlock* AttachAppInfo(CPcMgr& store) {
    if (store.GetAppInfoDataPtr() == nullptr) {
        return nullptr;
    }
    if (store.GetAppInfoDataSize() < kAppInfoBlockSize && !PadToFullBlock(store)) {
        return nullptr;
    }
    // The pointer is read again after padding, so it refers to the data the store holds now.
    auto* block = reinterpret_cast<AppInfoBlock*>(store.GetAppInfoDataPtr());
    SwapAppInfoByteOrder(*block);
    return block;
}

} // namespace fellstride
