/*
 * Checks the Summary Screen in its Weekly, Monthly and Overview modes against a five-entry log,
 * with today fixed as 10 September 2003. Each test makes a SummaryView through MakeScreen over the
 * log's context, refreshes it, and reads the table through List() and the bar chart through
 * Chart(), comparing cell texts, bar values, labels, tooltips and empty texts. Filters, display
 * prefs and entries are changed on the log itself and show on the next RefreshSummary. The chart
 * statistic and the splitter sizes carry over to the next screen made from the same log, and the
 * statistic columns are read from the log's profile when a screen is built.
 */
#include "SummaryTestSupport.h"

#include "model/SummaryPeriods.h"
#include "model/SummaryRow.h"
#include "platform/qt/ColumnWidth.h"
#include "platform/qt/DialogBuilder.h"
#include "res/FilterTemplate.h"
#include "res/SummaryTemplate.h"
#include "ui/DistanceChart.h"
#include "ui/FilterCommands.h"
#include "ui/FilterDialog.h"
#include "ui/SummaryView.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QStringList>
#include <QTimer>
#include <QTreeWidget>

#include <vector>

namespace fellstride::test {

namespace {

// Column places in the period table; kWeight, the ninth column, is Ave Weight.
enum Column { kPeriod, kCount, kDistance, kDuration, kAveDistance, kAveTime, kAvePace };
constexpr int kWeight = 8;

// One expected cell text, found by row and column, for ExpectCells.
struct Cell {
    int row;
    int column;
    const char* text;
};

// Today is Wednesday 10 September 2003; weeks start on Sunday, so this week runs
// from 9/7 to 9/13.
class SummaryViewTest : public GuiTest {
protected:
    SummaryViewTest() {
        // An entry without km or kg is in miles and lbs. This week holds the first two entries, 5
        // miles in 40 minutes at 154 lbs and 10 km in 50 minutes at 70 kg.
        log.Add({.date = {2003, 9, 10}, .hundredths = 500, .minutes = 40, .weight = 154});
        log.Add({.date = {2003, 9, 8},
                 .hundredths = 1000,
                 .km = true,
                 .minutes = 50,
                 .weight = 70,
                 .kg = true,
                 .activity = 1});
        log.Add({.date = {2003, 9, 2}, .hundredths = 300, .minutes = 30});
        // A week with an entry but no distance, after a week without entries.
        log.Add({.date = {2003, 8, 20}, .minutes = 45});
        // May 2002 is outside the weeks shown, but it is the oldest month in Monthly and the one
        // entry of last year in Overview.
        log.Add({.date = {2002, 5, 1}, .hundredths = 200, .minutes = 20});
    }

    std::unique_ptr<SummaryView> MakeScreen() {
        auto screen = std::make_unique<SummaryView>(log.Context(), nullptr);
        screen->resize(480, 600);
        return screen;
    }

    // A missing row reads "<no row>", so a table that is too short fails on the text instead of
    // crashing.
    static QString Text(const SummaryView& screen, int row, int column) {
        const QTreeWidgetItem* item = screen.List()->topLevelItem(row);
        return item ? item->text(column) : QStringLiteral("<no row>");
    }

    static QStringList ColumnTexts(const SummaryView& screen, int column) {
        QStringList texts;
        for (int row = 0; row < screen.List()->topLevelItemCount(); ++row) {
            texts.append(Text(screen, row, column));
        }
        return texts;
    }

    static void ExpectCells(const SummaryView& screen, std::initializer_list<Cell> cells) {
        for (const Cell& cell : cells) {
            EXPECT_EQ(Text(screen, cell.row, cell.column), cell.text)
                << "row " << cell.row << ", column " << cell.column;
        }
    }

    ScreenLog log{{2003, 9, 10}};
};

TEST_F(SummaryViewTest, StartsWeeklyWithTheNineColumns) {
    const auto screen = MakeScreen();
    EXPECT_EQ(FindControl<QLabel>(screen.get(), res::kSummaryTimeFrameLabelId)->text(),
              "Select time frame:");
    const QComboBox* timeFrame = screen->TimeFrame();
    ASSERT_EQ(timeFrame->count(), 4);
    EXPECT_EQ(timeFrame->itemText(0), "Overview");
    EXPECT_EQ(timeFrame->itemText(2), "Monthly");
    EXPECT_EQ(timeFrame->itemText(3), "Equipment");
    EXPECT_EQ(timeFrame->currentText(), "Weekly");
    EXPECT_EQ(screen->Mode(), kSummaryWeekly);

    const QTreeWidget* list = screen->List();
    const QStringList titles{"Time Period",    "Count",        "Distance",
                             "Total Duration", "Ave Distance", "Ave Time",
                             "Ave Pace",       "Calories",     "Ave Weight"};
    // These widths are before scaling; ScaledColumnWidth turns each into the width expected on the
    // list.
    const int widths[] = {100, 50, 75, 75, 85, 75, 75, 75, 85};
    ASSERT_EQ(list->columnCount(), titles.size());
    for (int column = 0; column < titles.size(); ++column) {
        EXPECT_EQ(list->headerItem()->text(column), titles[column]);
        EXPECT_EQ(list->columnWidth(column), ScaledColumnWidth(list, widths[column]));
    }
    EXPECT_TRUE(list->header()->sectionsMovable());
}

TEST_F(SummaryViewTest, WeeklyRowsKeepGapsAndDropTrailingEmptyWeeks) {
    const auto screen = MakeScreen();
    screen->RefreshSummary();
    // Rows stop at 8/17 - 8/23, the oldest week shown that holds an entry, while the empty week
    // 8/24 - 8/30 keeps its row.
    EXPECT_EQ(ColumnTexts(*screen, kPeriod),
              QStringList({"This week", "8/31 - 9/6", "8/24 - 8/30", "8/17 - 8/23"}));
    EXPECT_EQ(ColumnTexts(*screen, kCount), QStringList({"2", "1", "0", "1"}));
    // 10 km is 6.21 miles, so 5 + 6.21 gives 11.21 miles. 40 + 50 minutes is 01:30:00, and 45:00
    // is its mean over 2 entries. The weights average (154 + 154.32) / 2 = 154.16, shown as 154.2.
    // The week of 9/2 ran 3 miles in 30 minutes, 10:00 a mile. The week of 8/20 has no distance,
    // so its pace is Unknown.
    ExpectCells(*screen, {
                             // 5 miles and 10 km.
                             {0, kDistance, "11.21 miles"},
                             {0, kDuration, "01:30:00"},
                             {0, kAveTime, "45:00"},
                             // 154 lbs and 70 kg (154.32 lbs).
                             {0, kWeight, "154.2"},
                             {1, kDistance, "3.00 miles"},
                             {1, kAveDistance, "3.00miles"},
                             {1, kAvePace, "10:00/mile"},
                             {1, kWeight, "0.0"},
                             {3, kDistance, "0.00 miles"},
                             {3, kAveDistance, "0.00miles"},
                             {3, kAvePace, "Unknown/mile"},
                         });
}

// Each entry is converted before it is summed: 5 miles is 8.05 km, plus 10 km makes 18.05 km. 3
// miles is 4.83 km, and 30 minutes over 4.83 km is 06:13 a km. Weight stays in lbs.
TEST_F(SummaryViewTest, SummaryInKmConvertsEachEntry) {
    log.prefs.flags = DisplayPrefs::kSummaryInKm;
    const auto screen = MakeScreen();
    screen->RefreshSummary();
    ExpectCells(*screen, {
                             {0, kDistance, "18.05 km"},
                             {0, kWeight, "154.2"},
                             {1, kDistance, "4.83 km"},
                             {1, kAveDistance, "4.83km"},
                             {1, kAvePace, "06:13/km"},
                         });
    EXPECT_EQ(screen->Chart()->Title(), "Distance (km)");
}

TEST_F(SummaryViewTest, ChoosingATimeFrameRefreshes) {
    const auto screen = MakeScreen();
    // Picking a line in the combo switches the mode and fills the table without a call to
    // RefreshSummary.
    screen->TimeFrame()->setCurrentIndex(0);
    EXPECT_EQ(screen->Mode(), kSummaryOverview);
    EXPECT_EQ(ColumnTexts(*screen, kPeriod),
              QStringList({"This week", "This month", "This year", "Last year", "Total"}));
    // This week has 2 entries, September 3 (9/2, 9/8, 9/10), 2003 4 with 8/20 added, 2002 1, and
    // the total 5.
    EXPECT_EQ(ColumnTexts(*screen, kCount), QStringList({"2", "3", "4", "1", "5"}));

    screen->SetMode(kSummaryMonthly);
    const QStringList periods = ColumnTexts(*screen, kPeriod);
    // Monthly lists every month from September 2003 back to May 2002, 17 in all, empty ones such
    // as row 5, April 2003, included.
    ASSERT_EQ(periods.size(), 17) << "back to May 2002, the oldest month with an entry";
    EXPECT_EQ(periods[0], "September 2003");
    EXPECT_EQ(periods[1], "August 2003");
    EXPECT_EQ(periods[16], "May 2002");
    ExpectCells(*screen, {{0, kCount, "3"}, {5, kCount, "0"}, {16, kDistance, "2.00 miles"}});
}

// A second ScreenLog with no entries at all.
TEST_F(SummaryViewTest, EmptyLogShowsNoRowsAndNoBars) {
    ScreenLog empty{{2003, 9, 10}};
    SummaryView screen(empty.Context(), nullptr);
    screen.RefreshSummary();
    EXPECT_EQ(screen.List()->topLevelItemCount(), 0);
    EXPECT_TRUE(screen.Chart()->BarValues().empty());
}

TEST_F(SummaryViewTest, FilterChangedWhileTheScreenShows) {
    const auto screen = MakeScreen();
    screen->show();
    screen->RefreshSummary();
    ASSERT_EQ(screen->List()->topLevelItemCount(), 4);

    // Activity "Hike/Walk" (line 2) through the Display menu's command, then the
    // refresh the view makes after it.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<FilterDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->Choice()->setCurrentIndex(2);
        FindControl<QPushButton>(dialog, res::kFilterOkId)->click();
    });
    ASSERT_TRUE(RunFilterCommand(screen.get(), FilterKind::Activity, log.Context()));
    screen->RefreshSummary();
    EXPECT_EQ(ColumnTexts(*screen, kCount), QStringList({"1"}));
    // Only the 10 km entry is left: 6.21 miles, and 70 kg shown as 154.3 lbs.
    ExpectCells(*screen, {{0, kDistance, "6.21 miles"}, {0, kWeight, "154.3"}});
    EXPECT_EQ(screen->Chart()->BarValues().size(), 1u);

    // Category 0 keeps all five earlier entries, which hold category 0, and leaves out the new
    // entry in category 3.
    log.filters.category = 0;
    log.filters.activity = -1;
    log.AddCategory(3, u"Races", 103);
    log.Add({.date = {2003, 9, 9}, .hundredths = 100, .minutes = 10, .category = 3});
    screen->RefreshSummary();
    EXPECT_EQ(ColumnTexts(*screen, kCount), QStringList({"2", "1", "0", "1"}))
        << "the entry in another category is left out";
    // Category 3 keeps only the 9/9 entry, which is in this week.
    log.filters.category = 3;
    screen->RefreshSummary();
    EXPECT_EQ(ColumnTexts(*screen, kCount), QStringList({"1"}));
}

TEST_F(SummaryViewTest, ChartBarsAreTheRowsDistancesOldestFirst) {
    const auto screen = MakeScreen();
    for (SummaryMode mode : {kSummaryWeekly, kSummaryMonthly, kSummaryOverview}) {
        // Each mode is refreshed on its own before bars and rows are compared.
        SCOPED_TRACE(mode);
        screen->SetMode(mode);
        screen->RefreshSummary();
        const std::vector<float> bars = screen->Chart()->BarValues();
        const std::vector<SummaryRow>& rows = screen->Rows();
        ASSERT_EQ(bars.size(), rows.size());
        ASSERT_EQ(static_cast<int>(rows.size()), screen->List()->topLevelItemCount());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Bars run oldest first and rows newest first, so row i is paired with bar size - 1 -
            // i.
            const float bar = bars[rows.size() - 1 - i];
            EXPECT_EQ(bar, rows[i].distanceSum);
            const QString shown = Text(*screen, static_cast<int>(i), kDistance);
            // The table shows the same float with two decimals, so the bar and the cell come from
            // one value.
            EXPECT_EQ(QString::asprintf("%.2f miles", static_cast<double>(bar)), shown);
        }
    }
    // Named like the table's rows.
    screen->SetMode(kSummaryWeekly);
    EXPECT_EQ(screen->Chart()->BarLabels(),
              (std::vector<QString>{"8/17 - 8/23", "8/24 - 8/30", "8/31 - 9/6", "This week"}));
    // Weekly bars share one axis.
    EXPECT_FALSE(screen->Chart()->SeparateScales());
    screen->SetMode(kSummaryMonthly);
    EXPECT_EQ(screen->Chart()->BarLabels().back(), "September 2003");
    EXPECT_EQ(screen->Chart()->BarLabels().front(), "May 2002");
    // The overview's periods cannot share one axis.
    screen->SetMode(kSummaryOverview);
    EXPECT_TRUE(screen->Chart()->SeparateScales());
}

TEST_F(SummaryViewTest, ChartShowsTheChosenNumericColumnWithExactTooltips) {
    const auto screen = MakeScreen();
    screen->show();
    screen->RefreshSummary();
    // The statistic combo is found by its object name.
    auto* choice = screen->findChild<QComboBox*>("chartStatistic");
    ASSERT_NE(choice, nullptr);
    QStringList offered;
    for (int i = 0; i < choice->count(); ++i) {
        offered << choice->itemText(i);
    }
    EXPECT_EQ(offered, QStringList({"Count", "Distance", "Total Duration", "Ave Distance",
                                    "Ave Time", "Ave Pace", "Calories", "Ave Weight"}));
    EXPECT_EQ(choice->currentText(), "Distance");

    // The argument counts the table's columns, Time Period being 0, so 3 is Total Duration, though
    // it is the third line offered.
    screen->SetChartStatistic(3); // Total Duration
    EXPECT_EQ(screen->Chart()->Title(), "Total Duration (hours)");
    const std::vector<float> hours = screen->Chart()->BarValues();
    ASSERT_EQ(hours.size(), 4u);
    // The last bar is this week, whose 90 minutes are 1.5 hours.
    EXPECT_FLOAT_EQ(hours.back(), 1.5f); // this week: 40 + 50 minutes

    // The rightmost bar is this week's; its tooltip gives the table's text.
    DistanceChart* chart = screen->Chart();
    // 10 pixels in from the right edge, halfway down, falls on the last bar, this week's.
    const QPoint thisWeek(chart->width() - 10, chart->height() / 2);
    EXPECT_EQ(chart->ToolTipAt(thisWeek), "This week: 01:30:00");

    // The equipment table has no chart, and no choice for one.
    screen->SetMode(kSummaryEquipment);
    // The combo counts as gone whether it is hidden itself or sits in a hidden parent.
    EXPECT_TRUE(choice->isHidden() || !choice->isVisibleTo(screen.get()));
    screen->SetMode(kSummaryWeekly);
    EXPECT_TRUE(choice->isVisibleTo(screen.get()));

    // The next screen, as after a restart, starts on the statistic chosen.
    EXPECT_EQ(MakeScreen()->ChartStatistic(), 3);
}

// An empty chart says why: no entries at all, filters that hide them, or
// periods that simply hold none (it said "No entries match." for all three).
TEST_F(SummaryViewTest, EmptyChartSaysWhyItIsEmpty) {
    const QString hidden = "The filters hide every entry of these periods.";
    // No entry has activity 5, so every period is empty because of the filter, not because it has
    // no entries.
    log.filters.activity = 5; // no entry of that activity
    const auto screen = MakeScreen();
    for (SummaryMode mode : {kSummaryOverview, kSummaryWeekly, kSummaryMonthly}) {
        screen->SetMode(mode);
        screen->RefreshSummary();
        EXPECT_TRUE(screen->Chart()->BarValues().empty()) << mode;
        EXPECT_EQ(screen->Chart()->EmptyText(), hidden) << mode;
    }

    // Years later, without filters: the weeks and months shown hold nothing.
    ScreenLog later{{2010, 1, 1}};
    later.Add({.date = {2003, 9, 10}, .hundredths = 500});
    SummaryView laterScreen(later.Context(), nullptr);
    const struct {
        SummaryMode mode;
        QString text;
    } cases[] = {{kSummaryWeekly, "No entries in these weeks."},
                 {kSummaryMonthly, "No entries in these months."},
                 {kSummaryOverview, ""}}; // the total holds the entry
    for (const auto& c : cases) {
        laterScreen.SetMode(c.mode);
        laterScreen.RefreshSummary();
        EXPECT_EQ(laterScreen.Chart()->EmptyText(), c.text) << c.mode;
    }

    ScreenLog empty{{2010, 1, 1}};
    // A screen over a log with no entries, refreshed without any filter set.
    SummaryView emptyScreen(empty.Context(), nullptr);
    emptyScreen.RefreshSummary();
    EXPECT_EQ(emptyScreen.Chart()->EmptyText(), "The log has no entries yet.");
}

TEST_F(SummaryViewTest, ListFillsTheWidthAndTheChartAThirdAtFirst) {
    const auto screen = MakeScreen();
    const DistanceChart* chart = screen->findChild<DistanceChart*>("distanceChart");
    ASSERT_EQ(chart, screen->Chart());
    screen->show();
    const auto placed = [&screen](const QWidget* widget) {
        return QRect(widget->mapTo(screen.get(), QPoint(0, 0)), widget->size());
    };
    // A small and a large size. The list keeps a 2-pixel margin on each side and sits below the
    // time frame, and the chart starts below the list at no more than a third of the height.
    for (const QSize size : {QSize(240, 320), QSize(800, 900)}) {
        screen->resize(size);
        const QRect list = placed(screen->List());
        EXPECT_EQ(list.left(), 2);
        EXPECT_EQ(list.width(), size.width() - 4);
        EXPECT_GT(list.top(), screen->TimeFrame()->geometry().bottom());
        EXPECT_GT(chart->height(), 0);
        EXPECT_LE(chart->height(), size.height() / 3);
        EXPECT_GT(placed(chart).top(), list.bottom());
        EXPECT_LE(placed(chart).bottom(), size.height());
    }
}

// The chart's share could not be changed; now a splitter parts them, and the
// next screen (the next start) parts them the same way.
TEST_F(SummaryViewTest, SplitterBetweenTableAndChartIsRemembered) {
    auto screen = MakeScreen();
    screen->resize(400, 600);
    screen->show();
    auto* splitter = screen->findChild<QSplitter*>("summarySplitter");
    ASSERT_NE(splitter, nullptr);
    // Giving the chart more room than the table and emitting splitterMoved, as a drag would, lets
    // the screen store the sizes.
    splitter->setSizes({150, 400});
    emit splitter->splitterMoved(150, 1);
    const QList<int> sizes = splitter->sizes();
    ASSERT_GT(sizes[1], sizes[0]);

    // Replacing the screen destroys the first one; the new screen over the same log must come back
    // with the stored sizes.
    screen = MakeScreen();
    screen->resize(400, 600);
    screen->show();
    EXPECT_EQ(screen->findChild<QSplitter*>("summarySplitter")->sizes(), sizes);
}

TEST_F(SummaryViewTest, StatisticColumnsComeFromTheSettings) {
    // A StatCol value is a column's place in the default table, 2 being Distance and 0 Time
    // Period.
    log.profile.Write(u"Statistics", u"StatCol1", u"2");
    log.profile.Write(u"Statistics", u"StatCol2", u"0");
    // Position 3 holds no statistic: no column from there on, and one message
    // for the screen, not one per row on every refresh (25 in Weekly).
    log.profile.Write(u"Statistics", u"StatCol4", u"12");
    const auto screen = MakeScreen();
    const QTreeWidget* list = screen->List();
    ASSERT_EQ(list->columnCount(), 3);
    EXPECT_EQ(list->headerItem()->text(0), "Distance");
    EXPECT_EQ(list->headerItem()->text(1), "Time Period");
    // Widths follow the position and not the statistic: 100 and 50 are the first two default
    // widths, not those of Distance and Time Period.
    EXPECT_EQ(list->columnWidth(0), ScaledColumnWidth(list, 100));
    EXPECT_EQ(list->columnWidth(1), ScaledColumnWidth(list, 50));

    // A single Ok, because the message about position 3 comes once per screen; the later refreshes
    // and mode changes need none.
    m_prompts.QueueAnswer(Prompts::Answer::Ok);
    screen->RefreshSummary();
    screen->SetMode(kSummaryOverview);
    screen->SetMode(kSummaryWeekly);
    screen->RefreshSummary();
    EXPECT_EQ(m_prompts.MessageTexts(), QStringList("Unhandled statistic type!"));
    EXPECT_EQ(m_prompts.MessageCaptions(), QStringList("Runtime Error"));
    // The two configured columns still fill in, Distance first, down to the last weekly row.
    ExpectCells(*screen, {{0, 0, "11.21 miles"}, {0, 1, "This week"}, {3, 1, "8/17 - 8/23"}});
}

} // namespace

} // namespace fellstride::test
