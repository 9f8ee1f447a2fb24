#pragma once

// The three lists of the program's block as the list editor shows them: each
// editor comes configured and filled, and its items are written back on OK.

#include "model/EntryUse.h"

#include <memory>

class QWidget;

namespace fellstride {

class ListEditDialog;
struct AppInfoBlock;

// Each editor's removal question says how many entries use the item (use).

// "Run" (never stored, never renamed) and activities 1-7, unused ones as
// placeholders. The items keep fixed ids, so an item whose id moved is
// reported (1007) and skipped.
std::unique_ptr<ListEditDialog> MakeActivityEditor(QWidget* owner, const AppInfoBlock& appInfo,
                                                   const EntryUse& use = {});
void StoreActivityItems(const ListEditDialog& editor, AppInfoBlock& appInfo);

// The lists are rewritten compact, each item keeping its id.
std::unique_ptr<ListEditDialog> MakeEventEditor(QWidget* owner, const AppInfoBlock& appInfo,
                                                const EntryUse& use = {});
void StoreEventItems(const ListEditDialog& editor, AppInfoBlock& appInfo);
std::unique_ptr<ListEditDialog> MakeEquipmentEditor(QWidget* owner, const AppInfoBlock& appInfo,
                                                    const EntryUse& use = {});
void StoreEquipmentItems(const ListEditDialog& editor, AppInfoBlock& appInfo);

} // namespace fellstride
