#pragma once

// The three lists of the program's block as the list editor shows them: each
// editor comes configured and filled, and its items are written back on OK.

#include "model/EntryUse.h"

#include <memory>

class QWidget;

namespace fellstride {

class CEditListDlg;
struct AppInfoBlock;

// Each editor's removal question says how many entries use the item (use).

// "Run" (never stored, never renamed) and activities 1-7, unused ones as
// placeholders. The items keep fixed ids, so an item whose id moved is
// reported (1007) and skipped.
std::unique_ptr<CEditListDlg> MakeActivityEditor(QWidget* owner, const AppInfoBlock& appInfo,
                                                 const EntryUse& use = {});
void StoreActivityItems(const CEditListDlg& editor, AppInfoBlock& appInfo);

// The lists are rewritten compact, each item keeping its id.
std::unique_ptr<CEditListDlg> MakeEventEditor(QWidget* owner, const AppInfoBlock& appInfo,
                                              const EntryUse& use = {});
void StoreEventItems(const CEditListDlg& editor, AppInfoBlock& appInfo);
std::unique_ptr<CEditListDlg> MakeEquipmentEditor(QWidget* owner, const AppInfoBlock& appInfo,
                                                  const EntryUse& use = {});
void StoreEquipmentItems(const CEditListDlg& editor, AppInfoBlock& appInfo);

} // namespace fellstride
