#pragma once

// The four list editors of the Edit menu. Each loads its list into the generic
// list editor, runs it, and on OK writes the result back and returns true; the
// caller then saves and refreshes as each list requires.

#include "model/EntryUse.h"

class QWidget;

namespace fellstride {

class LogDocument;
struct AppInfoBlock;

// Each removal question says how many entries use the item (use).
bool RunActivityList(QWidget* owner, AppInfoBlock& appInfo, const EntryUse& use = {});
bool RunEquipmentList(QWidget* owner, AppInfoBlock& appInfo, const EntryUse& use = {});
bool RunEventList(QWidget* owner, AppInfoBlock& appInfo, const EntryUse& use = {});
bool RunCategoryList(QWidget* owner, LogDocument& log, const EntryUse& use = {});

} // namespace fellstride
