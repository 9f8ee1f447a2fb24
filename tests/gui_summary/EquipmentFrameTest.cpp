/*
 * Checks the Summary Screen's Equipment mode, which lists one row per equipment item with its
 * runs, distance, time, dates and retirement distance, and shows no chart. The fixture fills a log
 * whose runs point at equipment slot 0, "Trail shoes", or at no slot. It shows a SummaryView over
 * that log and picks time frame 3 before each test. A retirement distance is set through an input
 * prompt, reached from the list's context menu or from SetRetirementDistance. It is stored in km
 * in itemSettings whatever unit the screen shows, and an item whose distance has passed it shows
 * its name in bold.
 */
#include "SummaryTestSupport.h"

#include "model/EquipmentRetirement.h"
#include "platform/qt/DialogBuilder.h"
#include "res/SummaryTemplate.h"
#include "tests/gui_support/ActionNamed.h"
#include "ui/DistanceChart.h"
#include "ui/SummaryView.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QTimer>
#include <QTreeWidget>

namespace fellstride::test {

namespace {

// Places of the columns the tests read by name; the other columns are compared only inside whole
// rows.
enum EquipmentColumn { kItemName, kFirstUsed = 4, kRetireAt = 6 };

// "Trail shoes" has two runs (8 km in all), "Bike" none; one run has no
// equipment.
class EquipmentFrameTest : public GuiTest {
protected:
    EquipmentFrameTest() {
        log.AppInfo().AddEquipment(u"Trail shoes");
        log.AppInfo().AddEquipment(u"Bike");
        // Slot 0 gets 5 km and 3 km (hundredths 500 and 300) in 30 and 20 minutes, giving row 0
        // its 8.00 km and 50:00. The 8/30 run, in category 1, is the one the category filter
        // keeps.
        log.Add({.date = {2003, 9, 8},
                 .hundredths = 500,
                 .km = true,
                 .minutes = 30,
                 .equipmentSlot = 0});
        log.Add({.date = {2003, 8, 30},
                 .hundredths = 300,
                 .km = true,
                 .minutes = 20,
                 .category = 1,
                 .equipmentSlot = 0});
        log.Add({.date = {2003, 9, 9}, .hundredths = 900});
        log.AddCategory(1, u"Hills");
        log.prefs.flags = DisplayPrefs::kSummaryInKm;
        screen = std::make_unique<SummaryView>(log.Context(), nullptr);
        screen->resize(600, 400);
        screen->show();
        // Index 3 of the time-frame combo is Equipment, so each test starts in kSummaryEquipment.
        FindControl<QComboBox>(screen.get(), res::kSummaryTimeFrameId)->setCurrentIndex(3);
        list = FindControl<QTreeWidget>(screen.get(), res::kSummaryListId);
    }

    // For a row that does not exist the loop stops at once on the null item, so the result is an
    // empty list.
    QStringList Row(int row) const {
        QStringList texts;
        const QTreeWidgetItem* item = list->topLevelItem(row);
        for (int column = 0; item != nullptr && column < list->columnCount(); ++column) {
            texts.append(item->text(column));
        }
        return texts;
    }

    ScreenLog log{{2003, 9, 10}};
    std::unique_ptr<SummaryView> screen;
    QTreeWidget* list = nullptr;
};

TEST_F(EquipmentFrameTest, OneRowPerItemAndNoChart) {
    EXPECT_EQ(screen->Mode(), kSummaryEquipment);
    ASSERT_EQ(list->columnCount(), 7);
    EXPECT_EQ(list->headerItem()->text(kFirstUsed), "First Used");
    EXPECT_EQ(list->headerItem()->text(kRetireAt), "Retire At");
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(Row(0),
              QStringList({"Trail shoes", "2", "8.00 km", "50:00", "8/30/2003", "9/8/2003", ""}));
    EXPECT_EQ(Row(1), QStringList({"Bike", "0", "0.00 km", "00:00", "", "", ""}));
    EXPECT_FALSE(screen->Chart()->isVisible());

    // Category 1 leaves only the 3 km run of 8/30, one run for Trail shoes.
    log.filters.category = 1;
    screen->RefreshSummary();
    EXPECT_EQ(Row(0).mid(0, 3), QStringList({"Trail shoes", "1", "3.00 km"}));

    // Going back to Weekly brings back the nine period columns and the chart.
    screen->SetMode(kSummaryWeekly);
    EXPECT_EQ(list->columnCount(), 9);
    EXPECT_EQ(list->headerItem()->text(0), "Time Period");
    EXPECT_TRUE(screen->Chart()->isVisible());
}

TEST_F(EquipmentFrameTest, ContextMenuSetsTheRetirementDistanceAndMarksThePastItem) {
    // Queue order follows the prompts: "lots" is refused with a message, the message takes the Ok,
    // and then "7.5" is accepted.
    m_prompts.QueueInput(QStringLiteral("lots"));
    m_prompts.QueueAnswer(Prompts::Answer::Ok);
    m_prompts.QueueInput(QStringLiteral("7.5"));
    // The emit below does not return while the menu is open, so the menu is found and its action
    // triggered from a zero-delay timer.
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        QAction* action = test::ActionNamed(*menu, QStringLiteral("setRetirementDistance"));
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), "Set &Retirement Distance...");
        action->trigger();
        menu->close();
    });
    const QRect firstRow = list->visualItemRect(list->topLevelItem(0));
    emit list->customContextMenuRequested(firstRow.center());

    EXPECT_EQ(m_prompts.MessageTexts(),
              QStringList({"Please enter a distance, or nothing to clear it."}));
    // front() is the first prompt shown, the input box; the refusal message came after it.
    EXPECT_EQ(m_prompts.Shown().front().text, "Retire \"Trail shoes\" at (km; empty for none):");
    EXPECT_FLOAT_EQ(ReadRetirementKm(log.itemSettings, log.AppInfo().equipmentIds[0]), 7.5f);
    // Trail shoes has 8 km, beyond the 7.5 km just set, hence "(past)" and the bold name; Bike,
    // with 0 km, stays plain.
    EXPECT_EQ(Row(0).at(kRetireAt), "7.50 km (past)");
    EXPECT_TRUE(list->topLevelItem(0)->font(kItemName).bold());
    EXPECT_FALSE(list->topLevelItem(1)->font(kItemName).bold());

    // Empty text clears it; the box starts with the distance set.
    m_prompts.QueueInput(QString());
    // It returns true here; below it returns false for a cancelled input and for a slot with no
    // item.
    ASSERT_TRUE(screen->SetRetirementDistance(0));
    // The box opens with the stored 7.5 km written with two decimals.
    EXPECT_EQ(m_prompts.Shown().back().initialText, "7.50");
    EXPECT_EQ(Row(0).at(kRetireAt), "");
    EXPECT_FALSE(list->topLevelItem(0)->font(kItemName).bold());
}

TEST_F(EquipmentFrameTest, RetirementInMilesIsKeptInKm) {
    log.prefs.flags = 0;
    screen->RefreshSummary();
    m_prompts.QueueInput(QStringLiteral("5"));
    ASSERT_TRUE(screen->SetRetirementDistance(1));
    // With flags 0 the screen is in miles, and 5 miles is kept as 8.047 km.
    EXPECT_FLOAT_EQ(ReadRetirementKm(log.itemSettings, log.AppInfo().equipmentIds[1]), 8.047f)
        << "to the metre";
    EXPECT_EQ(Row(1).at(kRetireAt), "5.00 miles");
    m_prompts.QueueInput(std::nullopt);
    EXPECT_FALSE(screen->SetRetirementDistance(1));
    // Slot 2 holds no item, so no prompt appears and nothing needs to be queued.
    EXPECT_FALSE(screen->SetRetirementDistance(2));
}

} // namespace

} // namespace fellstride::test
