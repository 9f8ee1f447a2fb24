/*
 * Tests the Records, Calendar and Trends screens alongside the Log and Summary screens, starting
 * each time from a four-entry spring log in a 900×600 window. Each screen is reached through its
 * command's action, and modal dialogs are closed by a zero-delay timer that captures their title.
 * Records open their entry or filter the log to their period, and an imported GPX track's bests
 * are listed with them. The calendar pages by month and follows the week-start setting, and
 * double-clicks open an entry or start one. A saved entry that beats a record is announced once,
 * and the trend choices change the request and the bars.
 */
#include "WindowTestSupport.h"

#include "tests/import/TrackFixtures.h"

#include "model/Filters.h"
#include "ui/CalendarView.h"
#include "ui/Command.h"
#include "ui/DistanceChart.h"
#include "ui/LogView.h"
#include "ui/MainView.h"
#include "ui/MainWindow.h"
#include "ui/RecordsView.h"
#include "ui/TrackBestsList.h"
#include "ui/TrendsView.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace fellstride::uitest {
namespace {

// Runs in May and June 2004; May 1 is a Saturday. Distances in miles.
const std::vector<test::EntryValues> kSpring = {
    {.date = {2004, 5, 1}, .hundredths = 500, .minutes = 40},
    {.date = {2004, 5, 20}, .hundredths = 700, .minutes = 60},
    {.date = {2004, 5, 20}, .hundredths = 300, .minutes = 25, .activity = 2},
    {.date = {2004, 6, 3}, .hundredths = 400, .minutes = 30},
};

class ProgressScreensTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        SkipWelcome();
        WriteLogFile(DefaultDataPath(), kSpring);
        ASSERT_TRUE(Start());
        Frame().resize(900, 600);
    }

    // Closes the next modal window as soon as it runs and gives its title.
    static void CloseNextModal(QString* title) {
        // The timer fires once the modal's own event loop is running. title must outlive that
        // moment, and reject() lets the call that opened the dialog return.
        QTimer::singleShot(0, [title] {
            auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(modal, nullptr);
            *title = modal->windowTitle();
            modal->reject();
        });
    }

    QString StatusLine() const {
        return Frame().findChild<QLabel*>(QStringLiteral("statusLine"))->text();
    }

    // Finds a record's row by its shown name, comparing as UTF-16. A missing name adds a failure
    // and returns -1.
    int RecordRow(const char* name) const {
        const auto& records = View().Records()->Records();
        for (std::size_t row = 0; row < records.size(); ++row) {
            if (RecordName(records[row].kind) == QString::fromLatin1(name).toStdU16String()) {
                return static_cast<int>(row);
            }
        }
        ADD_FAILURE() << "no record " << name;
        return -1;
    }

    CalendarView& Calendar() const { return *View().Calendar(); }
    QString CellText(int week, int day) const { return Calendar().Grid()->item(week, day)->text(); }
};

TEST_F(ProgressScreensTest, EachScreenHasItsCommandAndShowsAlone) {
    const struct {
        Command command;
        ViewMode mode;
        QWidget* screen;
    } cases[] = {
        {Command::RecordsScreen, ViewMode::Records, View().Records()},
        {Command::CalendarScreen, ViewMode::Calendar, View().Calendar()},
        {Command::TrendsScreen, ViewMode::Trends, View().Trends()},
        {Command::SummaryScreen, ViewMode::SummaryScreen, View().Screen(ViewMode::SummaryScreen)},
        {Command::LogScreen, ViewMode::LogScreen, View().Screen(ViewMode::LogScreen)},
    };
    // Each command must switch to its mode and check its action. The inner loop then confirms
    // that, of all five screens, only that one is visible.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Frame().CommandAction(c.command)->trigger();
        EXPECT_EQ(View().GetViewMode(), c.mode);
        EXPECT_TRUE(Frame().CommandAction(c.command)->isChecked());
        for (const auto& other : cases) {
            EXPECT_EQ(other.screen->isVisible(), other.mode == c.mode);
        }
    }
}

TEST_F(ProgressScreensTest, ARecordOpensItsEntryOrListsItsPeriod) {
    Frame().CommandAction(Command::RecordsScreen)->trigger();
    ASSERT_EQ(View().Records()->List()->topLevelItemCount(),
              static_cast<int>(View().Records()->Records().size()));

    QString title;
    CloseNextModal(&title);
    // The longest distance is the 7.00 entry of 5/20/2004, so the entry dialog's title is that
    // date and the mode stays Records.
    View().Records()->OpenRecord(RecordRow("Longest distance"));
    EXPECT_EQ(title, "5/20/2004");
    EXPECT_EQ(View().GetViewMode(), ViewMode::Records);

    // May holds records 0 to 2 and June only record 3, so the biggest month switches to the Log
    // Screen filtered to May.
    View().Records()->OpenRecord(RecordRow("Biggest month"));
    EXPECT_EQ(View().GetViewMode(), ViewMode::LogScreen);
    EXPECT_EQ(RowRecords(), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(StatusLine().contains("5/1/2004 to 5/31/2004")) << StatusLine().toStdString();

    // ShowAllEntries clears the period filter, bringing back all 4 rows.
    Frame().CommandAction(Command::ShowAllEntries)->trigger();
    EXPECT_FALSE(View().GetFilters().period.has_value());
    EXPECT_EQ(List().Model().rowCount(), 4);
}

// An imported track's fastest kilometre is listed under the records, and
// leads to its entry.
TEST_F(ProgressScreensTest, BestEffortsOfKeptTracksFollowTheRecords) {
    std::vector<import::test::GpxPoint> points;
    // Nine points one minute apart. At 167 m a minute, 1 km takes about 6 minutes, hence "6:00".
    // The "12:0" prefix gives valid times only for single-digit minutes.
    for (int minute = 0; minute <= 8; ++minute) {
        // 0.0015 degrees of longitude a minute on the equator: 167 m.
        points.push_back({"0", QString::number(minute * 0.0015, 'f', 4).toStdString(),
                          "2024-05-01T12:0" + std::to_string(minute) + ":00Z", 0});
    }
    const QString gpx = Home() + "/run.gpx";
    QFile file(gpx);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(import::test::GpxText({{"Run", "running", points}})));
    file.close();
    // One Ok answers the import summary.
    m_prompts.QueueAnswer(Prompts::Answer::Ok); // the summary
    View().ImportFiles({gpx});

    Frame().CommandAction(Command::RecordsScreen)->trigger();
    TrackBestsList& bests = *View().Records()->TrackBests();
    ASSERT_EQ(bests.topLevelItemCount(), 1);
    EXPECT_EQ(bests.topLevelItem(0)->text(0), "1 km");
    EXPECT_EQ(bests.topLevelItem(0)->text(1), "6:00");
    EXPECT_EQ(bests.topLevelItem(0)->text(2), "5");

    QString title;
    CloseNextModal(&title);
    // Emitting itemActivated directly, as a real activation would, must open the imported entry
    // dated 5/1/2024.
    bests.itemActivated(bests.topLevelItem(0), 0);
    EXPECT_TRUE(title.startsWith("5/1/2024")) << title.toStdString();
}

TEST_F(ProgressScreensTest, RecordsFollowTheChosenActivity) {
    Frame().CommandAction(Command::RecordsScreen)->trigger();
    QComboBox* activity = View().Records()->Activity();
    EXPECT_EQ(activity->currentText(), "All activities");
    // Bike keeps only record 2, the 3.00 bike ride, which must lead the records.
    activity->setCurrentIndex(activity->findText("Bike"));
    const auto& records = View().Records()->Records();
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.front().recordIndex, 2);
}

TEST_F(ProgressScreensTest, TheCalendarPagesByMonthsFromTheWeekStart) {
    Frame().CommandAction(Command::CalendarScreen)->trigger();
    Calendar().ShowMonth(2004, 5);
    EXPECT_EQ(Calendar().Title()->text(), QLocale().standaloneMonthName(5) + " 2004");
    // Sunday first: April 25 to June 5.
    EXPECT_EQ(Calendar().Grid()->rowCount(), 6);
    EXPECT_TRUE(CellText(0, 6).startsWith("1\nRun 5")) << CellText(0, 6).toStdString();
    EXPECT_EQ(CellText(0, 0), "25");
    EXPECT_TRUE(CellText(3, 4).startsWith("20\nRun 7")) << CellText(3, 4).toStdString();
    EXPECT_TRUE(CellText(3, 4).contains("\nBike 3"));
    // The column at index kDaysPerWeek follows the seven days. For week 3 it counts that week's
    // two entries.
    EXPECT_TRUE(CellText(3, kDaysPerWeek).startsWith("2 entries\n"));

    const struct {
        Qt::Key key;
        int month;
    } keys[] = {{Qt::Key_PageDown, 6}, {Qt::Key_PageUp, 5}, {Qt::Key_PageUp, 4}};
    // PageDown moves to June, then PageUp twice goes back to April. Home returns to the current
    // month from SystemClock.
    for (const auto& k : keys) {
        QTest::keyClick(Calendar().Grid(), k.key);
        EXPECT_EQ(Calendar().Month().month, k.month);
    }
    QTest::keyClick(Calendar().Grid(), Qt::Key_Home);
    EXPECT_EQ(Calendar().Month().month, SystemClock().Today().month);

    // Setting "1" starts weeks on Monday, so May's grid opens on April 26 and, ending with the
    // week of May 31, still has six rows.
    WriteSetting(setting::WeekStarts, QStringLiteral("1"));
    Calendar().ShowMonth(2004, 5);
    EXPECT_EQ(Calendar().Grid()->horizontalHeaderItem(0)->text(),
              QLocale().dayName(1, QLocale::ShortFormat));
    EXPECT_EQ(CellText(0, 0), "26");
    EXPECT_EQ(Calendar().Grid()->rowCount(), 6);
}

TEST_F(ProgressScreensTest, ADoubleClickOpensTheEntryUnderItOrStartsOneOnTheDay) {
    Frame().CommandAction(Command::CalendarScreen)->trigger();
    Calendar().ShowMonth(2004, 5);
    QTableWidget* grid = Calendar().Grid();
    const int line = grid->fontMetrics().lineSpacing();
    const struct {
        const char* name;
        int week;
        int day;
        int line;
        const char* title;
    } cases[] = {
        {"the first entry", 3, 4, 1, "5/20/2004"},
        {"the second entry", 3, 4, 2, "5/20/2004"},
        {"an empty day", 1, 2, 0, "New Log Entry"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect cell = grid->visualRect(grid->model()->index(c.week, c.day));
        const QPoint point(cell.left() + 4, cell.top() + c.line * line + line / 2);
        QString title;
        CloseNextModal(&title);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, point);
        EXPECT_EQ(title, c.title);
    }
}

TEST_F(ProgressScreensTest, ASavedEntryThatBeatsARecordSaysSoOnce) {
    // Record 3 is the 4.00 June entry. The sheet sets its distance to 9, beyond the 7.00 record,
    // and accepts.
    List().SelectRow(List().Model().RowOfRecord(3));
    QTimer::singleShot(0, [] {
        auto* sheet = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(sheet, nullptr);
        auto* distance = sheet->findChild<QLineEdit*>(QStringLiteral("entryDistance"));
        ASSERT_NE(distance, nullptr);
        distance->setText(QStringLiteral("9"));
        sheet->accept();
    });
    View().EditSelectedEntry();
    EXPECT_TRUE(StatusLine().startsWith("New record: Longest distance, 9"))
        << StatusLine().toStdString();
    // Refilling the list replaces the status line, so the record news is shown only once.
    View().FillLogList();
    EXPECT_FALSE(StatusLine().contains("New record"));
}

TEST_F(ProgressScreensTest, TrendsFollowTheirChoices) {
    Frame().CommandAction(Command::TrendsScreen)->trigger();
    TrendsView& trends = *View().Trends();
    const struct {
        int bucket;
        int span;
        std::size_t fewestBars;
    } cases[] = {{0, 0, 0}, {1, 1, 0}, {1, 2, 31}};
    // The span combo's index is cast straight to TrendSpan, so its items must follow that enum's
    // order. Only the third case requires at least 31 bars.
    for (const auto& c : cases) {
        trends.Bucket()->setCurrentIndex(c.bucket);
        trends.Span()->setCurrentIndex(c.span);
        EXPECT_EQ(trends.Request().span, static_cast<TrendSpan>(c.span));
        EXPECT_GE(trends.Periods()->BarValues().size(), c.fewestBars);
    }
}

} // namespace
} // namespace fellstride::uitest
