#pragma once

// The conversions from the core's text to QString: UTF-16 as it stands, and a
// UserText translated into the program's language. The other way is
// QString::toStdU16String().

#include <QString>
#include <QStringView>

#include <string_view>

namespace fellstride {

class UserText;

inline QString ToQString(std::u16string_view text) {
    return QStringView(text.data(), static_cast<qsizetype>(text.size())).toString();
}

// The source translated in its context (the plural form chosen by its count),
// then its arguments, translated in turn, put in their places.
QString ToQString(const UserText& text);

// English text kept as data, marked with FS_TR_U16, translated in context.
QString ToTranslatedQString(const char* context, std::u16string_view english);

} // namespace fellstride
