// The window's "Import..." (chosen files and dropped files) and "Export CSV...".

#include "WindowTestSupport.h"

#include "model/AppInfoBlock.h"
#include "model/SortKey.h"
#include "tests/import/TrackFixtures.h"
#include "ui/Command.h"
#include "ui/LogView.h"
#include "ui/MainView.h"
#include "ui/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QProgressDialog>
#include <QTimer>
#include <QUrl>

namespace fellstride::uitest {
namespace {

using Answer = Prompts::Answer;
using import::test::TcxActivity;
using import::test::TcxText;

// An ASSERT in a void helper ends only the helper. The file is closed when it goes out of scope,
// before the test reads it.
void WriteText(const QString& path, const std::string& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
}

// Returns an empty string if the file cannot be opened, so the checks fail on its content instead
// of on a crash.
QString ReadText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Builds a TCX text with one Running activity that starts at noon UTC on the given day in May 2024
// and has the given distance in metres. Equal arguments give the same activity, which is how
// again.tcx ends up counted as already in the log.
std::string RunTcx(const std::string& day, const std::string& metres) {
    const std::string start = "2024-05-" + day + "T12:00:00Z";
    return TcxText({TcxActivity{"Running", start, {{start, "1800", metres, {140}}}}});
}

// A log of one entry, and four files: two runs, the first of them again under
// another name, a file of no known kind and a CSV row naming new equipment.
class ImportExportTest : public WindowTest {
protected:
    // The window is not started, so a test can change settings before calling Start. In rows.csv
    // the second data row has the distance "x", and it is the row the summary reports as refused.
    void SetUp() override {
        WindowTest::SetUp();
        SkipWelcome();
        WriteLogFile(DefaultDataPath(), {{.date = {2004, 5, 1}, .hundredths = 500}});
        WriteText(File("run.tcx"), RunTcx("01", "5000"));
        WriteText(File("again.tcx"), RunTcx("01", "5000"));
        WriteText(File("ride.tcx"), RunTcx("02", "20000"));
        WriteText(File("junk.txt"), "nothing to see\n");
        WriteText(File("rows.csv"), "Date,Distance,Duration,Equipment\n"
                                    "5/3/2024,3 km,15:00,Red shoes\n"
                                    "5/4/2024,x,15:00,\n");
    }

    // Every test file sits directly under the home folder the tests use.
    QString File(const QString& name) const { return Home() + "/" + name; }
    QStringList Files(const QStringList& names) const {
        QStringList paths;
        for (const QString& name : names) {
            paths.append(File(name));
        }
        return paths;
    }

    static constexpr const char* kSummary =
        "3 imported, 1 already in the log, 1 row refused, 1 could not be read: junk.txt (not a "
        "GPX, TCX, FIT or CSV file); rows.csv: dates that read either way were taken month "
        "first, as the date format setting is\nrows.csv: line 3: ";
};

TEST_F(ImportExportTest, ImportCommandAddsEveryFileAndSummarises) {
    ASSERT_TRUE(Start());
    QAction* import = Frame().CommandAction(Command::Import);
    ASSERT_NE(import, nullptr);
    EXPECT_TRUE(import->isEnabled());

    // The chooser returns all five files. The single Ok answers the summary box.
    m_prompts.QueueFiles(Files({"run.tcx", "again.tcx", "junk.txt", "ride.tcx", "rows.csv"}));
    m_prompts.QueueAnswer(Answer::Ok);
    // Five files and more show their progress while they are read.
    bool progressShown = false;
    // trigger() runs its events inside the import, so this timer fires while the files are being
    // read. The flag is captured by reference because it is read after trigger returns.
    QTimer::singleShot(0, &View(), [this, &progressShown] {
        const auto* progress = View().findChild<QProgressDialog*>("importProgress");
        progressShown = progress != nullptr && progress->isVisible();
    });
    import->trigger();
    EXPECT_TRUE(progressShown);
    // After the import the progress dialog no longer exists as a child of the view.
    EXPECT_EQ(View().findChild<QProgressDialog*>("importProgress"), nullptr);

    ASSERT_EQ(m_prompts.MessageTexts().size(), 1);
    EXPECT_TRUE(m_prompts.MessageTexts()[0].startsWith(kSummary))
        << m_prompts.MessageTexts()[0].toStdString();
    // The fixture's 1 entry plus 3 imported.
    EXPECT_EQ(RecordsInFile(DefaultDataPath()), 4);
    EXPECT_EQ(List().Model().rowCount(), 4);
    EXPECT_EQ(Frame().windowTitle(), "Fellstride - (4)");
    // The new name is in the saved list, and the entry refers to it.
    EXPECT_EQ(View().Log().AppInfo().EquipmentName(0), u"Red shoes");
    EXPECT_TRUE(m_prompts.Unexpected().empty());

    // A cancelled choice does nothing.
    m_prompts.QueueFiles({});
    import->trigger();
    EXPECT_EQ(m_prompts.MessageTexts().size(), 1);
}

// The data file setting points into a folder that does not exist, so the log starts empty and
// every save fails.
TEST_F(ImportExportTest, EveryImportedEntryGoesInOneSave) {
    // A data file whose folder is missing: each save fails with a box.
    WriteSetting(setting::DataFile, Home() + "/missing/log.dat");
    m_prompts.QueueAnswer(Answer::Ok); // "Data File Not Found"
    ASSERT_TRUE(Start());
    m_prompts.ClearShown();

    // The two answers, in order: the save error, then the summary.
    m_prompts.QueueAnswer(Answer::Ok); // the one save's error
    m_prompts.QueueAnswer(Answer::Ok); // the summary
    View().ImportFiles(Files({"run.tcx", "ride.tcx", "rows.csv"}));
    const QStringList texts = m_prompts.MessageTexts();
    // Only one save error appears for three files, which shows all entries were saved in a single
    // attempt.
    ASSERT_EQ(texts.size(), 2) << texts.join("|").toStdString();
    EXPECT_TRUE(texts[0].startsWith("Unable to save the file")) << texts[0].toStdString();
    EXPECT_TRUE(texts[1].startsWith(
        "3 imported, 0 already in the log, 1 row refused, 0 could not be read"));
    // Three entries, with "(*)" because the save failed and the changes remain unsaved.
    EXPECT_EQ(Frame().windowTitle(), "Fellstride - (3) (*)");
}

TEST_F(ImportExportTest, DroppedFilesAreImported) {
    ASSERT_TRUE(Start());
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(File("run.tcx")), QUrl::fromLocalFile(File("ride.tcx"))});
    // The drag enter is accepted only if its data holds local file URLs.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Frame(), &enter);
    EXPECT_TRUE(enter.isAccepted());

    m_prompts.QueueAnswer(Answer::Ok);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Frame(), &drop);
    // Processes pending events so the import the drop started finishes before the checks.
    QApplication::processEvents();
    ASSERT_EQ(m_prompts.MessageTexts().size(), 1);
    EXPECT_EQ(m_prompts.MessageTexts()[0], "2 imported, 0 already in the log, 0 could not be read");
    // The fixture's 1 entry plus the 2 dropped runs.
    EXPECT_EQ(RecordsInFile(DefaultDataPath()), 3);

    // Anything but local files is not taken.
    QMimeData text;
    // Plain text that reads like a file name is not a URL, so the drag is refused.
    text.setText("run.tcx");
    QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Frame(), &refused);
    EXPECT_FALSE(refused.isAccepted());
}

TEST_F(ImportExportTest, ExportWritesEveryFieldOfTheShownRowsInTheirOrder) {
    // The fixture's file is replaced with three entries. The filter on category 1 keeps only the
    // last two.
    ASSERT_TRUE(QFile::remove(DefaultDataPath()));
    WriteLogFile(DefaultDataPath(), {{.date = {2004, 5, 1}, .hundredths = 500, .location = u"A"},
                                     {.date = {2004, 5, 2}, .hundredths = 900, .category = 1},
                                     {.date = {2004, 5, 3}, .hundredths = 700, .category = 1}});
    WriteSetting(setting::CategoryFilter, "1");
    ASSERT_TRUE(Start());
    // Distance, the third column, tapped twice: descending.
    List().Model().SortByColumn(2);
    List().Model().SortByColumn(2);
    ASSERT_EQ(List().Model().SortKey(), SortKeyOf(LogColumnId::Distance, true));

    const QString path = File("out.csv");
    m_prompts.QueueFile(path);
    Frame().CommandAction(Command::ExportCsv)->trigger();

    // Every field, hidden columns too, with dates that read one way only.
    const QStringList lines = ReadText(path).split('\n');
    // split('\n') gives the header, 2 rows, and an empty string after the final newline.
    ASSERT_EQ(lines.size(), 4) << ReadText(path).toStdString(); // header, 2 rows, end
    EXPECT_TRUE(lines[0].startsWith("Date,Category,Location,Activity,Distance,Duration,"
                                    "Conditions,Temperature,Heartrate,Weight,Equipment,Event,"
                                    "Custom Field,Notes,"))
        << lines[0].toStdString();
    // Sorted by distance descending, the 900-hundredths entry of 2004-05-02 comes first and shows
    // as 9 miles.
    EXPECT_TRUE(lines[1].startsWith("2004-05-02,")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith("2004-05-03,")) << lines[2].toStdString();
    EXPECT_TRUE(lines[1].contains(",9 miles,")) << lines[1].toStdString();
    EXPECT_EQ(lines[3], "");
    EXPECT_TRUE(m_prompts.Unexpected().empty());
    // The status line names the export path with native separators.
    const QLabel* statusLine = View().findChild<QLabel*>("statusLine");
    EXPECT_TRUE(statusLine->text().endsWith("Exported 2 entries to " +
                                            QDir::toNativeSeparators(path) + "."));
    // "Save" confirms there too.
    Frame().CommandAction(Command::Save)->trigger();
    EXPECT_TRUE(statusLine->text().endsWith("Saved to " +
                                            QDir::toNativeSeparators(DefaultDataPath()) + "."))
        << statusLine->text().toStdString();

    // A file that cannot be written says so and leaves nothing behind.
    m_prompts.QueueFile(Home() + "/missing/out.csv");
    m_prompts.QueueAnswer(Answer::Ok);
    Frame().CommandAction(Command::ExportCsv)->trigger();
    ASSERT_EQ(m_prompts.MessageTexts().size(), 1);
    EXPECT_TRUE(m_prompts.MessageTexts()[0].startsWith("The log could not be exported."));
    // The export does not create the missing folder.
    EXPECT_FALSE(QDir(Home() + "/missing").exists());
}

} // namespace
} // namespace fellstride::uitest
