#pragma once

// What the screens and dialogs need of the open log. The main view owns every
// object (the document through its session, which keeps it in place when
// another file is opened); the pointers stay valid while the view lives. The log may be unusable
// (no file name, or no categories), and both log pointers are null only in tests
// of a screen that needs no log.

namespace fellstride {

class LogDocument;
class LogItemFile;
class SettingsStore;
class Clock;
struct AppInfoBlock;
struct DisplayPrefs;
struct Filters;

struct LogContext {
    LogDocument* document = nullptr;
    AppInfoBlock* appInfo = nullptr; // the document's block
    DisplayPrefs* prefs = nullptr;
    SettingsStore* settings = nullptr;
    LogItemFile* items = nullptr; // the values of the log's items, kept beside it
    Filters* filters = nullptr;
    const Clock* clock = nullptr;
};

} // namespace fellstride
