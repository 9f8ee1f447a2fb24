#include "platform/settings/QtSettingsProfile.h"

#include "platform/core/ProgramIdentity.h"
#include "platform/settings/QtText.h"

#include <QByteArray>
#include <QSize>
#include <QStringList>
#include <QVariant>

namespace fellstride {

namespace {

QString KeyPath(std::u16string_view section, std::u16string_view key) {
    return ToQString(section) + QLatin1Char('/') + ToQString(key);
}

StoredList ToStoredList(const QStringList& items) {
    StoredList list;
    for (const QString& item : items) {
        list.push_back(item.toStdU16String());
    }
    return list;
}

// The QVariant whose type makes QSettings write the value as it always has.
struct ToVariant {
    QVariant operator()(const std::u16string& text) const { return ToQString(text); }
    QVariant operator()(const StoredList& list) const {
        QStringList items;
        for (const std::u16string& item : list) {
            items.append(ToQString(item));
        }
        return items;
    }
    QVariant operator()(const StoredSize& size) const { return QSize(size.width, size.height); }
    QVariant operator()(const StoredBytes& bytes) const {
        return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                          static_cast<qsizetype>(bytes.size()));
    }
};

} // namespace

QtSettingsProfile::QtSettingsProfile()
    : m_settings(QSettings::IniFormat, QSettings::UserScope, ToQString(kProgramName),
                 ToQString(kProgramName)) {}

std::optional<StoredValue> QtSettingsProfile::ReadValue(std::u16string_view section,
                                                        std::u16string_view key) const {
    const QVariant value = m_settings.value(KeyPath(section, key));
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return std::nullopt;
    case QMetaType::QStringList:
        // Also an INI value with unquoted commas in a hand-edited file.
        return ToStoredList(value.toStringList());
    case QMetaType::QSize:
        return StoredSize{value.toSize().width(), value.toSize().height()};
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return StoredBytes(bytes.begin(), bytes.end());
    }
    default:
        // Texts, and numbers a QSettings of this process has just been given.
        if (value.canConvert<QString>()) {
            return value.toString().toStdU16String();
        }
        return std::nullopt;
    }
}

void QtSettingsProfile::WriteValue(std::u16string_view section, std::u16string_view key,
                                   const StoredValue& value) {
    m_settings.setValue(KeyPath(section, key), std::visit(ToVariant{}, value));
    // Written at once so that a crash or a second process never loses a value.
    m_settings.sync();
}

} // namespace fellstride
