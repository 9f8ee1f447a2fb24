/*
 * Creates, fills and saves the log's store: MakeLogStore opens it with app info and categories
 * enabled, CreateNewLogContent gives a new log its database info, default program block and a
 * single category, and SaveLog writes it back. The program block is byte-swapped only while
 * SaveLog syncs and is swapped back afterwards, so the caller's copy is left as it was.
 */
#include "model/LogFile.h"

#include "model/AppInfoAccess.h"
#include "model/AppInfoBlock.h"
#include "store/CPcMgr.h"

#include <cstring>

namespace fellstride {
namespace {

constexpr char16_t kDatabaseName[] = u"FellstrideDB";
constexpr int kSyncDoNothing = 6;
constexpr int kSyncSlow = 1;
constexpr std::uint32_t kTypeData = 0x44415441;    // "DATA"
constexpr std::uint32_t kCreatorZelk = 0x5A656C6B; // "Zelk"

} // namespace

std::unique_ptr<CPcMgr> MakeLogStore(std::u16string_view path) {
    auto store = std::make_unique<CPcMgr>(nullptr, 0, kDatabaseName, path, u"", kSyncDoNothing);
    store->SetSyncType(kSyncSlow);
    store->OpenStore();
    store->SetAppInfoSupported(true);
    store->SetCategoriesSupported(true);
    return store;
}

int LoadLog(CPcMgr& store) {
    return store.PreAppInfoSync();
}

AppInfoBlock* CreateNewLogContent(CPcMgr& store) {
    store.SetDBInfo(kDatabaseName, 8, kTypeData, kCreatorZelk, 1, 0, 0, 0, 0);
    InfoBlockDesc desc;
    // sizeof the literal counts its terminating NUL, which is copied too.
    std::memcpy(desc.name, "FellstrideDB", sizeof "FellstrideDB");
    store.SetAppInfo(desc);
    AppInfoBlock defaults = MakeDefaultAppInfo();
    // Swapped before handing over; the local copy is not used again.
    SwapAppInfoByteOrder(defaults);
    store.SetAppInfoData(sizeof defaults, reinterpret_cast<const std::uint8_t*>(&defaults));
    store.ExtractCategories();
    CPCategoryMgr* categories = store.GetCategoryMgr();
    // Without a category manager no block is attached and nullptr is returned.
    if (categories == nullptr) {
        return nullptr;
    }
    // Any extracted categories are replaced by one: "Untitled" at index 0 with id 0.
    categories->RemoveAll();
    Category untitled;
    untitled.SetName(u"Untitled");
    untitled.SetIndex(0);
    untitled.SetId(0);
    categories->Add(untitled);
    return AttachAppInfo(store);
}

int SaveLog(CPcMgr& store, AppInfoBlock* appInfo) {
    if (appInfo != nullptr) {
        SwapAppInfoByteOrder(*appInfo);
    }
    if (CPCategoryMgr* categories = store.GetCategoryMgr()) {
        // Categories are marked dirty before the sync whether or not they changed.
        categories->SetDirty(true);
    }
    store.PostAppInfoSync();
    // This result is returned only after the block is swapped back.
    int result = store.PostSync(0);
    if (appInfo != nullptr) {
        SwapAppInfoByteOrder(*appInfo);
    }
    return result;
}

} // namespace fellstride
