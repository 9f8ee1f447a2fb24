#pragma once

// A data file opened for reading only: the session reads it as the window
// reads it, without its lock, and nothing is ever written back.

#include <iosfwd>

namespace fellstride {
class LogSession;
class SettingsStore;
} // namespace fellstride

namespace fellstride::cli {

struct CliOptions;

// Chooses and reads the data file; false (with the reason on err, naming the
// store's result code in words) when it gives no log. A file without a
// program block, an empty one too, is read as a log with the default block
// and the category "Untitled", as the window reads it; programBlockMissing
// then says so.
bool OpenChosenLog(const CliOptions& options, const SettingsStore& settings, LogSession& session,
                   std::ostream& err, bool* programBlockMissing = nullptr);

} // namespace fellstride::cli
