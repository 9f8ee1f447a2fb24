/*
 * Tests the Log Screen page, which shows the 16 column slots as titles in a list, with add, remove
 * and move actions and radio buttons for the log's distance and date formats. Open builds a new
 * sheet on that page and caches the page and its list. Listed reads the titles back and Slots
 * reads all 16 stored slots, so tests compare what the page shows with what OK writes. Handlers
 * are called directly, as their buttons would call them, and refusals are checked through the
 * scripted prompts.
 */
#include "PrefsTestSupport.h"

#include "dialogs/LogViewPrefsPage.h"
#include "model/LogColumn.h"
#include "res/LogViewPrefsTemplate.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace fellstride {
namespace {

class LogViewPrefsTest : public PrefsTest {
protected:
    // Replacing m_sheet destroys any earlier sheet, so Open must run again after Write for the
    // page to read the new settings.
    void Open() {
        m_sheet = OpenSheet(PreferencesDialog::LogScreenPage);
        m_page = static_cast<LogViewPrefsPage*>(m_sheet->Tabs()->currentWidget());
        m_list = FindControl<QListWidget>(m_page, res::kLogColumnListId);
    }

    QStringList Listed() const {
        QStringList titles;
        for (int row = 0; row < m_list->count(); ++row) {
            titles.append(m_list->item(row)->text());
        }
        return titles;
    }

    // Reads through the settings store, so each slot gives the number the program would use, not
    // the stored text.
    std::vector<long> Slots() const {
        std::vector<long> ids;
        for (int slot = 0; slot < 16; ++slot) {
            ids.push_back(m_settings.Read(setting::ColumnSlot, slot));
        }
        return ids;
    }

    // Picks the title in the add combo box and runs the handler the Add button would run; an
    // unknown title makes findText give -1.
    void AddToList(const QString& title) {
        auto* choice = FindControl<QComboBox>(m_page, res::kLogAddChoiceId);
        choice->setCurrentIndex(choice->findText(title));
        m_page->OnAddToList();
    }

    std::unique_ptr<PreferencesDialog> m_sheet;
    LogViewPrefsPage* m_page = nullptr;
    QListWidget* m_list = nullptr;
};

// Titles as a fresh profile lists them. By the slots the tests below expect, their column ids are
// 1, 2, 3, 4, 11, 5, 6, 7, 8, 0, 9, 10, 12, 13, 14, 15, which is not id order.
const QStringList kDefaultOrder = {"Date",       "Location",  "Distance",  "Duration",
                                   "Pace",       "Activity",  "Notes",     "Category",
                                   "Conditions", "Entry",     "Equipment", "Event",
                                   "Weight",     "Heartrate", "USERFIELD", "Calories"};

TEST_F(LogViewPrefsTest, ListsTheUsedSlotsClosedUp) {
    Open();
    EXPECT_EQ(Listed(), kDefaultOrder);
    EXPECT_EQ(FindControl<QComboBox>(m_page, res::kLogAddChoiceId)->count(), 16);

    // Slot 2 is emptied and slot 5 is given 99, a number no column has. Both drop out (Distance at
    // index 2, Activity at index 5), the other 14 close up, and the last two slots are written as
    // -1.
    Write(setting::ColumnSlot, 2, u"-1");
    Write(setting::ColumnSlot, 5, u"99");
    Open();
    QStringList expected = kDefaultOrder;
    expected.removeAt(5);
    expected.removeAt(2);
    EXPECT_EQ(Listed(), expected);
    m_sheet->accept();
    EXPECT_EQ(Slots(), (std::vector<long>{1, 2, 4, 11, 6, 7, 8, 0, 9, 10, 12, 13, 14, 15, -1, -1}));
}

TEST_F(LogViewPrefsTest, RestoreDefaultsThenOkWritesTheColumnsInIdOrder) {
    Write(setting::LogDistFmt, u"2");
    Write(setting::DateFmt, u"1");
    Open();
    // Restoring defaults gives id order 0 to 15, unlike a fresh profile, and selects the
    // kLogDistAsEnteredId and kLogDateMdyId buttons, both stored as 0.
    m_page->OnRestoreDefaults();
    EXPECT_TRUE(FindControl<QRadioButton>(m_page, res::kLogDistAsEnteredId)->isChecked());
    EXPECT_TRUE(FindControl<QRadioButton>(m_page, res::kLogDateMdyId)->isChecked());
    m_sheet->accept();

    EXPECT_EQ(Slots(), (std::vector<long>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(Read(setting::LogDistFmt), u"0");
    EXPECT_EQ(Read(setting::DateFmt), u"0");
}

// Numbers outside the choices show the choice in effect (as entered; the first
// date format) and OK writes it back, where it wrote "/".
TEST_F(LogViewPrefsTest, ValuesOutsideTheChoicesShowTheChoiceInEffect) {
    Write(setting::LogDistFmt, u"3");
    Write(setting::DateFmt, u"7");
    Open();
    EXPECT_TRUE(FindControl<QRadioButton>(m_page, res::kLogDistAsEnteredId)->isChecked());
    EXPECT_TRUE(FindControl<QRadioButton>(m_page, res::kLogDateMdyId)->isChecked());
    m_sheet->accept();

    EXPECT_EQ(Read(setting::LogDistFmt), u"0");
    EXPECT_EQ(Read(setting::DateFmt), u"0");
}

TEST_F(LogViewPrefsTest, RemovingEveryColumnEmptiesAllSixteenSlots) {
    Open();
    while (m_list->count() > 0) {
        m_list->setCurrentRow(0);
        m_page->OnRemove();
        EXPECT_TRUE(m_list->selectedItems().isEmpty());
    }
    m_sheet->accept();
    EXPECT_EQ(Slots(), std::vector<long>(16, -1));
}

// Move Up on the top row showed an "Error" box: a move that cannot be made is
// not offered, and asked for anyway it does nothing.
TEST_F(LogViewPrefsTest, ImpossibleMovesAreDisabledAndChangeNothing) {
    // Row 0 cannot move up, row 15 cannot move down, and with no row selected nothing is offered.
    // Each refused action is then called directly and must neither prompt nor change the order.
    const struct {
        int selectedRow; // -1: nothing selected
        bool up, down, remove;
    } cases[] = {
        {0, false, true, true},
        {15, true, false, true},
        {-1, false, false, false},
        {7, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selectedRow);
        Open();
        m_list->setCurrentRow(c.selectedRow);
        m_prompts.ClearShown();
        EXPECT_EQ(FindControl<QPushButton>(m_page, res::kLogMoveUpId)->isEnabled(), c.up);
        EXPECT_EQ(FindControl<QPushButton>(m_page, res::kLogMoveDownId)->isEnabled(), c.down);
        EXPECT_EQ(FindControl<QPushButton>(m_page, res::kLogRemoveId)->isEnabled(), c.remove);
        if (!c.up) {
            m_page->OnMoveUp();
        }
        if (!c.down) {
            m_page->OnMoveDown();
        }
        if (!c.remove) {
            m_page->OnRemove();
        }
        EXPECT_TRUE(m_prompts.Shown().empty());
        EXPECT_EQ(Listed(), kDefaultOrder);
    }
}

TEST_F(LogViewPrefsTest, MovedItemStaysSelectedAndOkWritesTheNewOrder) {
    Open();
    // Location moves down twice to row 3, pushing Pace to row 4. Pace then moves up to row 3,
    // which gives the ids 1, 3, 4, 11, 2 at the start of the slots written below.
    m_list->setCurrentRow(1); // Location
    m_page->OnMoveDown();
    EXPECT_EQ(m_list->currentItem()->text(), "Location");
    m_page->OnMoveDown();
    m_list->setCurrentRow(4); // Pace
    m_page->OnMoveUp();
    EXPECT_EQ(m_list->currentRow(), 3);
    EXPECT_EQ(m_list->selectedItems().front()->text(), "Pace");
    m_sheet->accept();

    EXPECT_EQ(Slots(), (std::vector<long>{1, 3, 4, 11, 2, 5, 6, 7, 8, 0, 9, 10, 12, 13, 14, 15}));
}

TEST_F(LogViewPrefsTest, SeventeenthColumnIsRefused) {
    Open();
    // The default list already fills all 16 slots, so adding is refused with an information
    // prompt. Its answer is queued first because TearDown fails on an unanswered prompt or an
    // unused answer.
    m_prompts.QueueAnswer(Prompts::Answer::Ok);
    AddToList(QStringLiteral("Pace"));
    ASSERT_EQ(m_prompts.Shown().size(), 1u);
    EXPECT_EQ(m_prompts.Shown()[0].text, "The Log Screen shows at most 16 columns.");
    EXPECT_EQ(m_prompts.Shown()[0].caption, "Can't add");
    EXPECT_EQ(m_prompts.Shown()[0].icon, Prompts::Icon::Information);
    EXPECT_EQ(m_list->count(), 16);

    m_list->setCurrentRow(0);
    m_page->OnRemove();
    // With Date removed the list has 15 rows. Pace is added as row 15 while the earlier Pace stays
    // in slot 3.
    AddToList(QStringLiteral("Pace")); // a column may be listed twice
    EXPECT_EQ(m_list->currentRow(), 15);
    m_sheet->accept();
    const long pace = static_cast<long>(LogColumnId::Pace);
    EXPECT_EQ(m_settings.Read(setting::ColumnSlot, 15), pace);
    EXPECT_EQ(m_settings.Read(setting::ColumnSlot, 3), pace);
    EXPECT_FALSE(Read(setting::ColumnSlot, 16)); // never written
}

TEST_F(LogViewPrefsTest, AddWithoutAChoiceDoesNothing) {
    Open();
    m_list->setCurrentRow(0);
    m_page->OnRemove();
    m_page->OnAddToList();
    EXPECT_EQ(m_list->count(), 15);
}

} // namespace
} // namespace fellstride
