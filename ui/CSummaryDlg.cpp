#include "ui/CSummaryDlg.h"

#include <QLabel>
#include <QVBoxLayout>

namespace fellstride {

CSummaryDlg::CSummaryDlg(const LogContext& log, QWidget* parent) : QWidget(parent), m_log(log) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("The Summary Screen is not built yet."), this));
}

void CSummaryDlg::RefreshSummary() {}

} // namespace fellstride
