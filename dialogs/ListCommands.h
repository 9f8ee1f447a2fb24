#pragma once

// The four list editors of the Edit menu. Each loads its list into the generic
// list editor, runs it, and on OK writes the result back and returns true; the
// caller then saves and refreshes as each list requires.

#include "model/EntryUse.h"

class QWidget;

namespace fellstride {

class LogDocument;
class SettingsStore;
struct AppInfoBlock;

// Each removal question says how many entries use the item (use). The editor
// keeps its size in the settings.
bool RunActivityList(QWidget* owner, SettingsStore& settings, AppInfoBlock& appInfo,
                     const EntryUse& use = {});
bool RunEquipmentList(QWidget* owner, SettingsStore& settings, AppInfoBlock& appInfo,
                      const EntryUse& use = {});
bool RunEventList(QWidget* owner, SettingsStore& settings, AppInfoBlock& appInfo,
                  const EntryUse& use = {});
bool RunCategoryList(QWidget* owner, SettingsStore& settings, LogDocument& log,
                     const EntryUse& use = {});

} // namespace fellstride
