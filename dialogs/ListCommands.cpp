/*
 * Runs each Edit-menu list editor the same way: build it from the stored list and entry use,
 * restore its remembered size, run it modally, and store the items back only on OK. Cancel stores
 * nothing and returns false.
 */
#include "dialogs/ListCommands.h"

#include "dialogs/CategoryListEditor.h"
#include "dialogs/ListEditDialog.h"
#include "dialogs/ListEditors.h"
#include "dialogs/RememberedSize.h"
#include "model/LogDocument.h"

namespace fellstride {

namespace {

bool RunEditor(ListEditDialog& editor, SettingsStore& settings) {
    // All four editors share the "ListEditor" key, so they share one remembered size.
    RememberSize(&editor, settings, u"ListEditor");
    return editor.exec() == QDialog::Accepted;
}

} // namespace

bool RunActivityList(QWidget* owner, SettingsStore& settings, AppInfoBlock& appInfo,
                     const EntryUse& use) {
    const auto editor = MakeActivityEditor(owner, appInfo, use);
    if (!RunEditor(*editor, settings)) {
        return false;
    }
    StoreActivityItems(*editor, appInfo);
    return true;
}

bool RunEquipmentList(QWidget* owner, SettingsStore& settings, AppInfoBlock& appInfo,
                      const EntryUse& use) {
    const auto editor = MakeEquipmentEditor(owner, appInfo, use);
    if (!RunEditor(*editor, settings)) {
        return false;
    }
    StoreEquipmentItems(*editor, appInfo);
    return true;
}

bool RunEventList(QWidget* owner, SettingsStore& settings, AppInfoBlock& appInfo,
                  const EntryUse& use) {
    const auto editor = MakeEventEditor(owner, appInfo, use);
    if (!RunEditor(*editor, settings)) {
        return false;
    }
    StoreEventItems(*editor, appInfo);
    return true;
}

bool RunCategoryList(QWidget* owner, SettingsStore& settings, LogDocument& log,
                     const EntryUse& use) {
    // A log without categories gets no editor at all and reports no change.
    if (!log.HasCategories()) {
        return false;
    }
    const auto editor = MakeCategoryEditor(owner, log, use);
    if (!RunEditor(*editor, settings)) {
        return false;
    }
    // Unlike the other stores, this one also takes owner and writes into the log rather than the
    // info block.
    StoreCategoryItems(owner, *editor, log);
    return true;
}

} // namespace fellstride
