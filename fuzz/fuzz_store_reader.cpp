// Feeds arbitrary bytes to the data file reader as the program opens a log,
// decodes every entry and saves the log back over the temporary file.

#include "fuzz/FuzzScratchFile.h"
#include "model/LogDocument.h"
#include "platform/core/Utf8.h"
#include "store/DataFileStore.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace fellstride;
    using namespace fellstride::fuzz;
    const std::string input = WorkDir() + "/input.dat";
    if (!WriteInput(input, data, size)) {
        return 0;
    }
    LogDocument log;
    // Whatever the load answers, the program goes on with what was read.
    (void)log.Load(FromUtf8(input));
    static NoSyncCalls calls;
    log.Store().SetFileCalls(calls);
    if (!log.HasProgramBlock() && !log.CreateNewContent().Ok()) {
        return 0;
    }
    for (int n = 0; n < log.RecordCount(); ++n) {
        EntryDraft draft;
        // An entry too short to decode is skipped, as every screen skips it.
        (void)log.ReadEntry(n, draft);
    }
    // A rename over an existing file makes the file system flush it; saving
    // to a fresh name keeps the runs fast.
    std::remove(input.c_str());
    // A save may fail on a foreign file's odd sizes; the run only looks for crashes.
    (void)log.Save();
    return 0;
}
