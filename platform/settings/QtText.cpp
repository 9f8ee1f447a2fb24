#include "platform/settings/QtText.h"

#include "platform/core/UserText.h"

#include <QCoreApplication>

#include <vector>

namespace fellstride {

QString ToQString(const UserText& text) {
    if (text.Source() == nullptr) {
        return ToQString(text.PlainText());
    }
    // Counted has chosen the one or the many form already: the translation
    // holds a single form, which a count would look past for a plural.
    const QString translated = QCoreApplication::translate(text.Context(), text.Source());
    std::vector<std::u16string> args;
    args.reserve(text.Args().size());
    for (const UserText& arg : text.Args()) {
        args.push_back(ToQString(arg).toStdU16String());
    }
    return ToQString(FillPlaceholders(translated.toStdU16String(), args, text.CountValue()));
}

QString ToTranslatedQString(const char* context, std::u16string_view english) {
    if (english.empty()) {
        return {};
    }
    return QCoreApplication::translate(context, ToQString(english).toUtf8().constData());
}

} // namespace fellstride
