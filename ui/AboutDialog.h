#pragma once

// The About box (template 100): program name and version.

#include <QDialog>

namespace fellstride {

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

} // namespace fellstride
