#include "ui/ProgramWords.h"

#include "platform/settings/QtText.h"

#include <QCoreApplication>

namespace fellstride {

namespace {

// The units and marks the model writes after or instead of a number, the
// "and" of "Clear and Warm" and the "(past)" of a retired item's distance; the
// model's other words are marked where it keeps them.
[[maybe_unused]] constexpr const char* kUnitWords[] = {
    QT_TRANSLATE_NOOP("EntryWords", "miles"), QT_TRANSLATE_NOOP("EntryWords", "mile"),
    QT_TRANSLATE_NOOP("EntryWords", "kph"),   QT_TRANSLATE_NOOP("EntryWords", "mph"),
    QT_TRANSLATE_NOOP("EntryWords", "N/A"),   QT_TRANSLATE_NOOP("EntryWords", "and"),
    QT_TRANSLATE_NOOP("EntryWords", "past"),
};

QString Translated(const QString& word) {
    return QCoreApplication::translate("EntryWords", word.toUtf8().constData());
}

} // namespace

QString TranslatedProgramWords(std::u16string_view text) {
    const QString whole = ToQString(text);
    if (const QString translated = Translated(whole); translated != whole) {
        return translated;
    }
    // Each run of letters is a word ("Cloudy, Cold", "8.4 miles", "05:32/mile").
    QString result;
    QString word;
    for (const QChar c : whole) {
        if (c.isLetter()) {
            word += c;
            continue;
        }
        result += Translated(word) + c;
        word.clear();
    }
    return result + Translated(word);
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
