/*
 * Builds the live-entry range from a store's records, or from a log once it is loaded.
 */
#include "model/LiveEntries.h"

#include "model/LogDocument.h"
#include "store/DataFileStore.h"

namespace fellstride {

LiveEntries::LiveEntries(const DataFileStore& store) : LiveEntries(store.Records()) {}

LiveEntries::LiveEntries(const LogDocument& log) {
    if (log.IsLoaded()) {
        *this = LiveEntries(log.Store());
    }
}

} // namespace fellstride
