#pragma once

// The line under both screens (the set filters and how many entries they let
// through) and the hint the Log Screen shows when it has no rows.

#include <QString>
#include <QStringList>

namespace fellstride {

struct LogStatus {
    QString line;
    // Empty when there are rows to show.
    QString emptyHint;
};

// filterNames are the set filters' choices; shown of total entries pass them.
// Without a log there is nothing to count and nothing to add to. An empty log
// shows the welcome: where the log is kept (logPath; "will be kept" until the
// first save puts it on the disk) and the two ways to its first entries.
LogStatus DescribeLogStatus(const QStringList& filterNames, int shown, int total, bool hasLog,
                            const QString& logPath = {}, bool logOnDisk = true);

// A count with the digits grouped, "32,768".
QString GroupedNumber(long long number);

} // namespace fellstride
