#pragma once

// The About box (template 100): the program's name, version and licence, and Qt's version.

#include <QDialog>

namespace fellstride {

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

} // namespace fellstride
