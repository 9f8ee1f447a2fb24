// Saves the log named on the command line over and over until it is killed:
// each save adds record 3 when the log lacks it and removes it otherwise, so
// the file always holds one of two known contents. Writes one byte to
// standard output once the log is loaded.

#include "StoreFixture.h"
#include "store/ResultCodes.h"

#include <unistd.h>

int main(int argc, char** argv) {
    using namespace fellstride;
    if (argc != 2) {
        return 2;
    }
    int result = -1;
    auto store = test::LoadStore(argv[1], result);
    if (result != kOk) {
        return 1;
    }
    if (::write(STDOUT_FILENO, "r", 1) != 1) {
        return 1;
    }
    const test::Bytes data = test::CrashSaverRecord();
    RawRecord third;
    third.SetId(3);
    for (;;) {
        const int changed = store->Records().GetIndexById(3) >= 0
                                ? store->DeleteRecord(third)
                                : test::AddRecord(*store, 3, data);
        if (changed != kOk || test::SaveStore(*store) != kOk) {
            return 1;
        }
    }
}
