#include "ui/LogStatus.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

namespace fellstride {

namespace {

QString Entries(int count) {
    return count == 1 ? QStringLiteral("1 entry")
                      : QStringLiteral("%1 entries").arg(GroupedNumber(count));
}

QString Welcome(const QString& logPath, bool logOnDisk) {
    const QString where =
        logOnDisk
            ? QCoreApplication::translate("LogStatus", "Your log is kept in the file %1.")
            : QCoreApplication::translate("LogStatus", "Your log will be kept in the file %1.");
    return QCoreApplication::translate(
               "LogStatus",
               "Welcome to Fellstride!\n%1\n\nChoose New Entry on the toolbar or in the Edit "
               "menu (Ctrl+N) to record a workout,\nor Import... in the Edit menu to add the "
               "workouts of GPX, TCX, FIT and CSV files.\nThe Edit and Display menus hold "
               "everything else, and About the version.")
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
    if (filterNames.isEmpty()) {
        status.line = Entries(total);
    } else if (shown == 0 && total > 0) {
        status.line = filterNames.join(QStringLiteral(" · ")) + QStringLiteral(" — ") +
                      QStringLiteral("these filters hide all %1").arg(Entries(total));
    } else {
        status.line = filterNames.join(QStringLiteral(" · ")) + QStringLiteral(" — ") +
                      QStringLiteral("%1 of %2").arg(GroupedNumber(shown), Entries(total));
    }
    if (shown > 0 || !hasLog) {
        return status;
    }
    status.emptyHint =
        total == 0 ? Welcome(logPath, logOnDisk)
                   : QStringLiteral("No entry matches the filters.\nChoose Show All Entries in "
                                    "the Display menu to see every entry.");
    return status;
}

} // namespace fellstride
