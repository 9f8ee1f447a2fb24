/*
 * Keeps dialog sizes across runs in the program's settings file. RememberSize applies the stored
 * size and attaches a SizeKeeper that writes the size back whenever the dialog hides; each read or
 * write opens the file anew.
 */
#include "platform/qt/RememberedSize.h"

#include "platform/core/ProgramIdentity.h"
#include "platform/settings/QtText.h"

#include <QEvent>
#include <QSettings>
#include <QWidget>

namespace fellstride {

namespace {

QString KeyOf(const QString& name) {
    return QLatin1String(kWindowGroup) + QLatin1Char('/') + name;
}

QSize ReadSize(const QString& name) {
    return ReadWindowValue(name).toSize();
}

void WriteSize(const QString& name, const QSize& size) {
    WriteWindowValue(name, size);
}

class SizeKeeper : public QObject {
public:
    // Parented to the dialog, so it is deleted along with it.
    SizeKeeper(QWidget* dialog, QString name) : QObject(dialog), m_name(std::move(name)) {
        dialog->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide) {
            auto* dialog = static_cast<QWidget*>(watched);
            WriteSize(m_name, dialog->size());
        }
        // Returning false lets the Hide event go on to the dialog.
        return false;
    }

private:
    QString m_name;
};

} // namespace

// Both open the program's settings file as QtSettingsProfile opens it.
QVariant ReadWindowValue(const QString& name) {
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, ToQString(kProgramName),
                             ToQString(kProgramName));
    return settings.value(KeyOf(name));
}

void WriteWindowValue(const QString& name, const QVariant& value) {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, ToQString(kProgramName),
                       ToQString(kProgramName));
    settings.setValue(KeyOf(name), value);
}

void RememberSize(QWidget* dialog, const QString& name) {
    const QSize size = ReadSize(name);
    // An invalid size means nothing is stored, so the dialog keeps its own size.
    if (size.isValid()) {
        // expandedTo takes the larger of each side: a stored 300x200 with a hint of 250x250 gives
        // 300x250.
        dialog->resize(size.expandedTo(dialog->minimumSizeHint()));
    }
    new SizeKeeper(dialog, name);
}

} // namespace fellstride
