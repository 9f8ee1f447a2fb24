#include "ui/LogStatus.h"

#include <QCoreApplication>
#include <QLocale>

namespace fellstride {

namespace {

QString Entries(int count) {
    return count == 1
               ? QCoreApplication::translate("LogStatus", "1 entry")
               : QCoreApplication::translate("LogStatus", "%1 entries").arg(GroupedNumber(count));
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

LogStatus DescribeLogStatus(const QStringList& filterNames, int shown, int total, bool hasLog) {
    LogStatus status;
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
    if (shown > 0 || !hasLog) {
        return status;
    }
    status.emptyHint =
        total == 0
            ? QCoreApplication::translate("LogStatus",
                                          "No entries yet.\nChoose New Entry on the toolbar or in "
                                          "the Edit menu (Ctrl+N) to add your first workout.")
            : QCoreApplication::translate("LogStatus",
                                          "No entry matches the filters.\nChoose Show All Entries "
                                          "in the Display menu to see every entry.");
    return status;
}

} // namespace fellstride
