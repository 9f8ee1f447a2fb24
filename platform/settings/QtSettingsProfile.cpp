#include "platform/settings/QtSettingsProfile.h"

#include "platform/core/ProgramIdentity.h"
#include "platform/settings/QtText.h"

#include <QStringList>
#include <QVariant>

namespace fellstride {

namespace {

QString KeyPath(std::u16string_view section, std::u16string_view key) {
    return ToQString(section) + QLatin1Char('/') + ToQString(key);
}

} // namespace

QtSettingsProfile::QtSettingsProfile()
    : m_settings(QSettings::IniFormat, QSettings::UserScope, ToQString(kProgramName),
                 ToQString(kProgramName)) {}

std::optional<std::u16string> QtSettingsProfile::Read(std::u16string_view section,
                                                      std::u16string_view key) const {
    const QVariant value = m_settings.value(KeyPath(section, key));
    if (!value.isValid()) {
        return std::nullopt;
    }
    // An INI value with unquoted commas in a hand-edited file reads as a list.
    const QString text = value.typeId() == QMetaType::QStringList
                             ? value.toStringList().join(QStringLiteral(", "))
                             : value.toString();
    return text.toStdU16String();
}

void QtSettingsProfile::Write(std::u16string_view section, std::u16string_view key,
                              std::u16string_view value) {
    m_settings.setValue(KeyPath(section, key), ToQString(value));
    // Written at once so that a crash or a second process never loses a value.
    m_settings.sync();
}

} // namespace fellstride
