#include "dialogs/ListCommands.h"

#include "dialogs/CategoryListEditor.h"
#include "dialogs/ListEditDialog.h"
#include "dialogs/ListEditors.h"
#include "model/LogDocument.h"

namespace fellstride {

bool RunActivityList(QWidget* owner, AppInfoBlock& appInfo, const EntryUse& use) {
    const auto editor = MakeActivityEditor(owner, appInfo, use);
    if (editor->exec() != QDialog::Accepted) {
        return false;
    }
    StoreActivityItems(*editor, appInfo);
    return true;
}

bool RunEquipmentList(QWidget* owner, AppInfoBlock& appInfo, const EntryUse& use) {
    const auto editor = MakeEquipmentEditor(owner, appInfo, use);
    if (editor->exec() != QDialog::Accepted) {
        return false;
    }
    StoreEquipmentItems(*editor, appInfo);
    return true;
}

bool RunEventList(QWidget* owner, AppInfoBlock& appInfo, const EntryUse& use) {
    const auto editor = MakeEventEditor(owner, appInfo, use);
    if (editor->exec() != QDialog::Accepted) {
        return false;
    }
    StoreEventItems(*editor, appInfo);
    return true;
}

bool RunCategoryList(QWidget* owner, LogDocument& log, const EntryUse& use) {
    if (!log.HasCategories()) {
        return false;
    }
    const auto editor = MakeCategoryEditor(owner, log, use);
    if (editor->exec() != QDialog::Accepted) {
        return false;
    }
    StoreCategoryItems(owner, *editor, log);
    return true;
}

} // namespace fellstride
