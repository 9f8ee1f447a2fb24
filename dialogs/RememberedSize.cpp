/*
 * Restores a dialog's stored size and keeps the stored value current through an event filter that
 * writes the size to the settings each time the dialog hides.
 */
#include "dialogs/RememberedSize.h"

#include "model/SettingsStore.h"

#include <QEvent>
#include <QWidget>

#include <string>

namespace fellstride {

namespace {

// Parented to the dialog, so it is destroyed with it; the settings it writes to must outlive the
// dialog.
class SizeKeeper : public QObject {
public:
    SizeKeeper(QWidget* dialog, SettingsStore& settings, std::u16string_view name)
        : QObject(dialog), m_settings(settings), m_name(name) {
        dialog->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide) {
            const QSize size = static_cast<QWidget*>(watched)->size();
            m_settings.Write(setting::DialogSize, m_name, StoredSize{size.width(), size.height()});
        }
        // Returning false lets the Hide event reach the dialog as usual; the filter only observes
        // it.
        return false;
    }

private:
    SettingsStore& m_settings;
    std::u16string m_name;
};

} // namespace

void RememberSize(QWidget* dialog, SettingsStore& settings, std::u16string_view name) {
    const StoredSize stored = settings.Read(setting::DialogSize, name);
    const QSize size(stored.width, stored.height);
    // A negative width or height fails isValid, and the dialog keeps its own size. expandedTo
    // raises each dimension to the layout's minimum hint, so a stored 200×600 against a hint of
    // 320×400 gives 320×600.
    if (size.isValid()) {
        dialog->resize(size.expandedTo(dialog->minimumSizeHint()));
    }
    new SizeKeeper(dialog, settings, name);
}

} // namespace fellstride
