#include "dialogs/ListCommands.h"

#include "dialogs/NotBuiltYet.h"

namespace fellstride {

bool RunActivityList(QWidget* owner, AppInfoBlock&) {
    ShowNotBuiltYet(owner, "The activity list");
    return false;
}

bool RunEquipmentList(QWidget* owner, AppInfoBlock&) {
    ShowNotBuiltYet(owner, "The equipment list");
    return false;
}

bool RunEventList(QWidget* owner, AppInfoBlock&) {
    ShowNotBuiltYet(owner, "The event list");
    return false;
}

bool RunCategoryList(QWidget* owner, CPcMgr&) {
    ShowNotBuiltYet(owner, "The category list");
    return false;
}

} // namespace fellstride
