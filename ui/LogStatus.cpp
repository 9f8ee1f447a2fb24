/*
 * Builds the status line and the empty-list hint from the set filters' names and two counts. The
 * two local helpers word the entry count and the welcome, and GroupedNumber formats every count
 * they show.
 */
#include "ui/LogStatus.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

namespace fellstride {

namespace {

// Only exactly one takes the singular. Zero and larger counts take the plural with grouped digits:
// 0 gives "0 entries", and 32768 gives "32,768 entries" under the fallback locale.
QString Entries(int count) {
    return count == 1
               ? QCoreApplication::translate("LogStatus", "1 entry")
               : QCoreApplication::translate("LogStatus", "%1 entries").arg(GroupedNumber(count));
}

QString Welcome(const QString& logPath, bool logOnDisk) {
    const QString where =
        logOnDisk
            ? QCoreApplication::translate("LogStatus", "Your log is kept in the file %1.")
            : QCoreApplication::translate("LogStatus", "Your log will be kept in the file %1.");
    // The path, with native separators, goes into the where sentence first, and that sentence then
    // fills the welcome's %1.
    return QCoreApplication::translate(
               "LogStatus",
               "Welcome to Fellstride!\n%1\n\nChoose New Entry on the toolbar or in the Edit "
               "menu (Ctrl+N) to record a workout,\nor Import... in the File menu to add the "
               "workouts of GPX, TCX, FIT and CSV files.\nThe Help menu (F1) opens the manual.")
        .arg(where.arg(QDir::toNativeSeparators(logPath)));
}

} // namespace

QString GroupedNumber(long long number) {
    QLocale locale;
    // The C locale groups no digits; long counts read better grouped.
    if (locale.language() == QLocale::C) {
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    }
    return locale.toString(number);
}

LogStatus DescribeLogStatus(const QStringList& filterNames, int shown, int total, bool hasLog,
                            const QString& logPath, bool logOnDisk) {
    LogStatus status;
    // With no filter set every entry passes, so only the total is given and shown goes unused.
    if (filterNames.isEmpty()) {
        status.line = Entries(total);
    } else if (shown == 0 && total > 0) {
        status.line = QCoreApplication::translate("LogStatus", "%1 — these filters hide all %2")
                          .arg(filterNames.join(QStringLiteral(" · ")), Entries(total));
    } else {
        status.line =
            QCoreApplication::translate("LogStatus", "%1 — %2 of %3")
                .arg(filterNames.join(QStringLiteral(" · ")), GroupedNumber(shown), Entries(total));
    }
    // The hint stays empty while there are rows, and when there is no log at all.
    if (shown > 0 || !hasLog) {
        return status;
    }
    // A total of zero means an empty log and brings the welcome. Otherwise entries exist but the
    // filters let none through.
    status.emptyHint =
        total == 0 ? Welcome(logPath, logOnDisk)
                   : QCoreApplication::translate("LogStatus",
                                                 "No entry matches the filters.\nChoose Show All "
                                                 "Entries in the View menu to see every entry.");
    return status;
}

} // namespace fellstride
