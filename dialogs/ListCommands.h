#pragma once

// The four list editors of the Edit menu. Each loads its list into the generic
// list editor, runs it, and on OK writes the result back and returns true; the
// caller then saves and refreshes as each list requires.

class QWidget;

namespace fellstride {

class CPcMgr;
struct AppInfoBlock;

bool RunActivityList(QWidget* owner, AppInfoBlock& appInfo);
bool RunEquipmentList(QWidget* owner, AppInfoBlock& appInfo);
bool RunEventList(QWidget* owner, AppInfoBlock& appInfo);
bool RunCategoryList(QWidget* owner, CPcMgr& store);

} // namespace fellstride
