#include "ui/ProgramWords.h"

#include "platform/settings/QtText.h"

#include <QCoreApplication>
#include <QStringList>

namespace fellstride {

QString TranslatedProgramWords(std::u16string_view text) {
    const QString separator = QStringLiteral(", ");
    QStringList words = ToQString(text).split(separator);
    for (QString& word : words) {
        word = QCoreApplication::translate("EntryWords", word.toUtf8().constData());
    }
    return words.join(separator);
}

bool ShowsProgramWords(LogColumnId column) {
    switch (column) {
    case LogColumnId::Distance:
    case LogColumnId::Duration:
    case LogColumnId::Conditions:
    case LogColumnId::Pace:
    case LogColumnId::Weight:
    case LogColumnId::HeartRate:
    case LogColumnId::Calories:
        return true;
    default:
        return false;
    }
}

QString LogColumnTitle(LogColumnId column, std::u16string_view title) {
    return column == LogColumnId::UserField ? ToQString(title)
                                            : ToTranslatedQString("LogColumn", title);
}

} // namespace fellstride
