#pragma once

// What the screens and dialogs need of the open log. The main view owns every
// object; the pointers stay valid while the log is open (store and appInfo may be
// null when no log could be opened).

namespace fellstride {

class CPcMgr;
class SettingsStore;
class Clock;
struct AppInfoBlock;
struct DisplayPrefs;
struct Filters;

struct LogContext {
    CPcMgr* store = nullptr;
    AppInfoBlock* appInfo = nullptr;
    DisplayPrefs* prefs = nullptr;
    SettingsStore* settings = nullptr;
    Filters* filters = nullptr;
    const Clock* clock = nullptr;
};

} // namespace fellstride
