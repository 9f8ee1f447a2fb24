// The German translation where the window puts it together: template texts
// through the dialog builder, program errors, and the model's words in cells
// of its own, but never the user's text that looks like them.

#include "dialogs/ProgramError.h"
#include "platform/qt/DialogBuilder.h"
#include "res/EditListTemplate.h"
#include "res/ProgramErrors.h"
#include "ui/ProgramWords.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLocale>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

namespace fellstride::test {
namespace {

class GermanTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_translator.load(QLocale(QLocale::German), QStringLiteral("fellstride"),
                                      QStringLiteral("_"),
                                      QStringLiteral(FELLSTRIDE_TEST_TRANSLATIONS_DIR)));
        QCoreApplication::installTranslator(&m_translator);
    }
    void TearDown() override { QCoreApplication::removeTranslator(&m_translator); }

private:
    QTranslator m_translator;
};

TEST_F(GermanTextTest, ProgramWordsAreTranslatedWordByWord) {
    const struct {
        std::u16string_view cell;
        const char* shown;
    } cases[] = {
        {u"Cloudy, Cold", "Bewölkt, Kalt"},
        {u"Clear and 72 °F", "Klar und 72 °F"},
        {u"8.4 miles", "8.4 Meilen"},
        {u"05:32/mile", "05:32/Meile"},
        {u"12.3kph", "12.3km/h"},
        {u"N/A", "k. A."},
        {u"Unknown", "Unbekannt"},
        {u"123.45 km (past)", "123.45 km (überschritten)"},
        {u"02:24:10", "02:24:10"},
        {u"Snowshoe", "Snowshoe"},
        {u"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TranslatedProgramWords(c.cell), QString::fromUtf8(c.shown));
    }
}

TEST_F(GermanTextTest, OnlyTheProgramsColumnTitlesAreTranslated) {
    EXPECT_EQ(LogColumnTitle(LogColumnId::Date, u"Date"), QStringLiteral("Datum"));
    // The custom field's title is the user's label, even one that reads like a title.
    EXPECT_EQ(LogColumnTitle(LogColumnId::UserField, u"Date"), QStringLiteral("Date"));
}

TEST_F(GermanTextTest, TemplatesAndProgramErrorsAreTranslated) {
    QDialog dialog;
    BuildDialog(res::EditListTemplate(), &dialog);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Liste bearbeiten"));
    EXPECT_EQ(FindControl<QPushButton>(&dialog, res::kEditListRename)->text(),
              QStringLiteral("&Umbenennen"));
    EXPECT_EQ(ProgramErrorText(res::kErrorNothingSelected),
              QString::fromUtf8("Fehler 1015 Kein Eintrag ausgewählt."));
}

} // namespace
} // namespace fellstride::test
