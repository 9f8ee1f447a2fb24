// The German translation where the window puts it together: template texts
// through the dialog builder, program errors, the model's words in cells of
// its own, but never the user's text that looks like them, and the sentences
// the plain C++ layers hand the window.

#include "dialogs/ProgramError.h"
#include "import/LogImport.h"
#include "model/DisplayPrefs.h"
#include "platform/qt/DialogBuilder.h"
#include "platform/settings/QtText.h"
#include "res/EditListTemplate.h"
#include "res/ProgramErrors.h"
#include "tests/import/TrackFixtures.h"
#include "tests/support/TestLog.h"
#include "ui/ProgramWords.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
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

// The summary nests the readers' reasons in its own sentences: each is
// translated in its place, the file names and counts stay as they are.
TEST_F(GermanTextTest, ImportSummaryAndReasonsAreTranslated) {
    using import::test::GpxText;
    const import::test::GpxTrack run{
        "Run",
        "running",
        {{"0", "0", "2024-05-01T12:00:00Z"}, {"0", "0.01", "2024-05-01T12:05:00Z"}}};
    const import::test::GpxTrack timeless{"Walk", "", {{"0", "0", ""}}};
    QTemporaryDir dir;
    const auto write = [&dir](const QString& name, const std::string& text) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
        return QFile::encodeName(file.fileName()).toStdString();
    };
    TestLog log;
    const DisplayPrefs prefs;
    import::LogImport session(log.Document(), prefs);
    std::vector<import::FileReport> reports;
    for (const auto& [name, text] :
         {std::pair{"run.gpx", GpxText({run, timeless})}, std::pair{"again.gpx", GpxText({run})},
          std::pair{"walk.gpx", GpxText({timeless})}, std::pair{"empty.fit", std::string()}}) {
        reports.push_back(session.ImportFile(write(QString::fromUtf8(name), text)));
    }

    EXPECT_EQ(ToQString(import::ImportSummary(reports)),
              QString::fromUtf8("1 importiert, 1 schon im Protokoll, 2 nicht lesbar: walk.gpx "
                                "(Track 1 hat keinen Punkt mit gültiger Zeit), empty.fit (die "
                                "Datei ist leer); teilweise gelesen: run.gpx (Track 2 hat keinen "
                                "Punkt mit gültiger Zeit)"));
    EXPECT_EQ(ToQString(import::FileReportLine(reports[0])),
              QString::fromUtf8("run.gpx: 1 Eintrag importiert (Track 2 hat keinen Punkt mit "
                                "gültiger Zeit)"));
    // The command line's words are the same sentences in English.
    EXPECT_EQ(import::FileReportLine(reports[3]).English(),
              u"empty.fit: unreadable: the file is empty");
}

TEST_F(GermanTextTest, TheLogsFailuresAreTranslated) {
    TestLog log;
    EXPECT_EQ(ToQString(log.Document().DeleteEntry(7).message),
              QStringLiteral("Der Eintrag konnte nicht gelöscht werden: diesen Eintrag gibt es "
                             "nicht."));
}

} // namespace
} // namespace fellstride::test
