#pragma once

// The About box (template 100): program name and version.

#include <QDialog>

namespace fellstride {

class CAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit CAboutBox(QWidget* parent = nullptr);
};

} // namespace fellstride
