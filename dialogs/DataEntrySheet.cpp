#include "dialogs/DataEntrySheet.h"

#include "dialogs/NotBuiltYet.h"

namespace fellstride {

bool RunDataEntrySheet(const EntrySheetContext& context, bool, LogEntry&, RawRecord&,
                       std::u16string&) {
    ShowNotBuiltYet(context.owner, "The entry sheet");
    return false;
}

} // namespace fellstride
