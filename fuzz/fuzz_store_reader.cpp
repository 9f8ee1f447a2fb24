// Feeds arbitrary bytes to the data file reader as the program opens a log,
// reads every record by position and saves the store back over the temporary
// file.

#include "platform/core/Utf8.h"
#include "store/CPcMgr.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// A plain array, so that it still exists when the clean-up at exit runs.
char g_workDir[] = "/tmp/fuzz-store-XXXXXX";

void RemoveWorkDir() {
    std::error_code ignored;
    std::filesystem::remove_all(g_workDir, ignored);
}

std::string WorkDir() {
    static const bool made = [] {
        if (::mkdtemp(g_workDir) == nullptr) {
            return false;
        }
        std::atexit(RemoveWorkDir);
        return true;
    }();
    return made ? std::string(g_workDir) : std::string("/tmp");
}

// The runs throw their files away, so they need not wait for the disk.
class NoSyncCalls : public fellstride::FileCalls {
public:
    int Fsync(int) override { return 0; }
};

bool WriteInput(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    const bool ok = std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && ok;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace fellstride;
    const std::string input = WorkDir() + "/input.dat";
    if (!WriteInput(input, data, size)) {
        return 0;
    }
    CPcMgr store(nullptr, 0, u"FellstrideDB", FromUtf8(input), u"", CPcMgr::kSyncDoNothing);
    static NoSyncCalls calls;
    store.SetFileCalls(calls);
    store.SetSyncType(CPcMgr::kSyncSlow);
    store.OpenStore();
    store.SetAppInfoSupported(true);
    store.SetCategoriesSupported(true);
    store.PreAppInfoSync();

    std::uint32_t count = 0;
    store.GetRecordCount(count);
    RawRecord record;
    for (std::uint32_t n = 0; n < count; ++n) {
        store.ReadRecordByPosition(static_cast<int>(n), record);
    }
    const std::uint8_t* part = store.GetAppInfoDataPtr();
    const std::uint32_t partSize = store.GetAppInfoDataSize();
    volatile std::uint8_t sink = 0;
    for (std::uint32_t i = 0; i < partSize; ++i) {
        sink = static_cast<std::uint8_t>(sink ^ part[i]);
    }
    if (CPCategoryMgr* categories = store.GetCategoryMgr()) {
        categories->SetDirty(true);
    }
    store.PostAppInfoSync();
    // A rename over an existing file makes the file system flush it; saving
    // to a fresh name keeps the runs fast.
    std::remove(input.c_str());
    store.PostSync(0);
    return 0;
}
