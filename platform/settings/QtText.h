#pragma once

// The one conversion from the core's UTF-16 text to QString; the other way is
// QString::toStdU16String().

#include <QString>
#include <QStringView>

#include <string_view>

namespace fellstride {

inline QString ToQString(std::u16string_view text) {
    return QStringView(text.data(), static_cast<qsizetype>(text.size())).toString();
}

} // namespace fellstride
