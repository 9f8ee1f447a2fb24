#pragma once

// The three lists of the program's block as the list editor shows them: each
// editor comes configured and filled, and its items are written back on OK.

#include <memory>

class QWidget;

namespace fellstride {

class CEditListDlg;
struct AppInfoBlock;

// "Run" (never stored) and activities 1-7, unused ones as placeholders. The
// items keep fixed ids, so an item whose id moved is reported (1007) and skipped.
std::unique_ptr<CEditListDlg> MakeActivityEditor(QWidget* owner, const AppInfoBlock& appInfo);
void StoreActivityItems(const CEditListDlg& editor, AppInfoBlock& appInfo);

// The lists are rewritten compact, each item keeping its id.
std::unique_ptr<CEditListDlg> MakeEventEditor(QWidget* owner, const AppInfoBlock& appInfo);
void StoreEventItems(const CEditListDlg& editor, AppInfoBlock& appInfo);
std::unique_ptr<CEditListDlg> MakeEquipmentEditor(QWidget* owner, const AppInfoBlock& appInfo);
void StoreEquipmentItems(const CEditListDlg& editor, AppInfoBlock& appInfo);

} // namespace fellstride
