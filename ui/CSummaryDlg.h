#pragma once

// The Summary Screen: statistics per week, month and year, beside the Log Screen.

#include "ui/LogContext.h"

#include <QWidget>

namespace fellstride {

class CSummaryDlg : public QWidget {
    Q_OBJECT
public:
    CSummaryDlg(const LogContext& log, QWidget* parent);

    // Recomputes the rows of the current time frame from the whole log.
    void RefreshSummary();

private:
    LogContext m_log;
};

} // namespace fellstride
