// Feeds arbitrary bytes to the import as one file of a session: the kind is
// found from the contents, so one target covers the FIT, GPX, TCX and CSV
// readers and the mapping to entries.

#include "import/ImportSession.h"
#include "model/AppInfoBlock.h"
#include "model/DisplayPrefs.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace fellstride;
    static const AppInfoBlock appInfo = MakeDefaultAppInfo();
    static const DisplayPrefs prefs;
    import::ImportSession session(appInfo, prefs);
    const std::vector<char> bytes(data, data + size);
    const import::FileImport file = session.ImportBytes(bytes);
    // Every entry must encode into record bytes.
    for (import::ImportedEntry entry : file.entries) {
        entry.entry.BuildRecordBytes(entry.notes);
    }
    return 0;
}
