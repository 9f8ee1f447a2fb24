#include "ui/EntryDetail.h"

#include "dialogs/NotBuiltYet.h"

namespace fellstride {

int RunEntryDetail(QWidget* owner, const LogContext&, int, const std::function<int(int)>&, int&) {
    ShowNotBuiltYet(owner, "The entry detail screen");
    return 0;
}

} // namespace fellstride
