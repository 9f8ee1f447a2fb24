#include "PrefsTestSupport.h"

#include "dialogs/CLogViewPrefsPage.h"
#include "model/LogColumn.h"
#include "res/LogViewPrefsTemplate.h"

#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>

namespace fellstride {
namespace {

class LogViewPrefsTest : public PrefsTest {
protected:
    void Open() {
        m_sheet = OpenSheet(CPreferencesSheet::LogScreenPage);
        m_pPage = static_cast<CLogViewPrefsPage*>(m_sheet->Tabs()->currentWidget());
        m_pList = FindControl<QListWidget>(m_pPage, res::kLogColumnListId);
    }

    QStringList Listed() const {
        QStringList titles;
        for (int row = 0; row < m_pList->count(); ++row) {
            titles.append(m_pList->item(row)->text());
        }
        return titles;
    }

    std::vector<long> Slots() const {
        std::vector<long> ids;
        for (int slot = 0; slot < 16; ++slot) {
            ids.push_back(m_settings.ReadSettingNumber(ColumnSlotSetting(slot)));
        }
        return ids;
    }

    void AddToList(const QString& title) {
        auto* choice = FindControl<QComboBox>(m_pPage, res::kLogAddChoiceId);
        choice->setCurrentIndex(choice->findText(title));
        m_pPage->OnAddToList();
    }

    std::unique_ptr<CPreferencesSheet> m_sheet;
    CLogViewPrefsPage* m_pPage = nullptr;
    QListWidget* m_pList = nullptr;
};

const QStringList kDefaultOrder = {"Date",       "Location",  "Distance",  "Duration",
                                   "Pace",       "Activity",  "Notes",     "Category",
                                   "Conditions", "Entry",     "Equipment", "Event",
                                   "Weight",     "Heartrate", "USERFIELD", "Calories"};

TEST_F(LogViewPrefsTest, ListsTheUsedSlotsClosedUp) {
    Open();
    EXPECT_EQ(Listed(), kDefaultOrder);
    EXPECT_EQ(FindControl<QComboBox>(m_pPage, res::kLogAddChoiceId)->count(), 16);

    Write(ColumnSlotSetting(2), u"-1");
    Write(ColumnSlotSetting(5), u"99");
    Open();
    QStringList expected = kDefaultOrder;
    expected.removeAt(5);
    expected.removeAt(2);
    EXPECT_EQ(Listed(), expected);
    m_sheet->accept();
    EXPECT_EQ(Slots(), (std::vector<long>{1, 2, 4, 11, 6, 7, 8, 0, 9, 10, 12, 13, 14, 15, -1, -1}));
}

TEST_F(LogViewPrefsTest, RestoreDefaultsThenOkWritesTheColumnsInIdOrder) {
    Write(SettingId::LogDistFmt, u"2");
    Write(SettingId::DateFmt, u"1");
    Open();
    m_pPage->OnRestoreDefaults();
    EXPECT_TRUE(FindControl<QRadioButton>(m_pPage, res::kLogDistAsEnteredId)->isChecked());
    EXPECT_TRUE(FindControl<QRadioButton>(m_pPage, res::kLogDateMdyId)->isChecked());
    m_sheet->accept();

    EXPECT_EQ(Slots(), (std::vector<long>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(Read(SettingId::LogDistFmt), u"0");
    EXPECT_EQ(Read(SettingId::DateFmt), u"0");
}

// Numbers outside the choices show the choice in effect (as entered; the first
// date format) and OK writes it back, where it wrote "/".
TEST_F(LogViewPrefsTest, ValuesOutsideTheChoicesShowTheChoiceInEffect) {
    Write(SettingId::LogDistFmt, u"3");
    Write(SettingId::DateFmt, u"7");
    Open();
    EXPECT_TRUE(FindControl<QRadioButton>(m_pPage, res::kLogDistAsEnteredId)->isChecked());
    EXPECT_TRUE(FindControl<QRadioButton>(m_pPage, res::kLogDateMdyId)->isChecked());
    m_sheet->accept();

    EXPECT_EQ(Read(SettingId::LogDistFmt), u"0");
    EXPECT_EQ(Read(SettingId::DateFmt), u"0");
}

TEST_F(LogViewPrefsTest, RemovingEveryColumnEmptiesAllSixteenSlots) {
    Open();
    while (m_pList->count() > 0) {
        m_pList->setCurrentRow(0);
        m_pPage->OnRemove();
        EXPECT_TRUE(m_pList->selectedItems().isEmpty());
    }
    m_sheet->accept();
    EXPECT_EQ(Slots(), std::vector<long>(16, -1));
}

TEST_F(LogViewPrefsTest, RefusedMovesShowTheirMessageAndChangeNothing) {
    const struct {
        int selectedRow; // -1: nothing selected
        void (*press)(CLogViewPrefsPage&);
        const char* text;
        const char* caption;
    } cases[] = {
        {0, [](CLogViewPrefsPage& page) { page.OnMoveUp(); },
         "Can't move up - already at the top of the list!", "Error"},
        {15, [](CLogViewPrefsPage& page) { page.OnMoveDown(); },
         "Can't move down - already at the bottom of the list!", "Error"},
        {-1, [](CLogViewPrefsPage& page) { page.OnMoveUp(); },
         "First, select an item in the list that you want to move.",
         "Can't move - nothing selected"},
        {-1, [](CLogViewPrefsPage& page) { page.OnMoveDown(); },
         "First, select an item in the list that you want to move.",
         "Can't move - nothing selected"},
        {-1, [](CLogViewPrefsPage& page) { page.OnRemove(); }, "Nothing selected.", "Error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Open();
        m_pList->setCurrentRow(c.selectedRow);
        m_prompts.ClearShown();
        m_prompts.QueueAnswer(Prompts::Answer::Ok);
        c.press(*m_pPage);

        ASSERT_EQ(m_prompts.Shown().size(), 1u);
        EXPECT_EQ(m_prompts.Shown()[0].text, c.text);
        EXPECT_EQ(m_prompts.Shown()[0].caption, c.caption);
        EXPECT_EQ(m_prompts.Shown()[0].icon, Prompts::Icon::None);
        EXPECT_EQ(Listed(), kDefaultOrder);
    }
}

TEST_F(LogViewPrefsTest, MovedItemStaysSelectedAndOkWritesTheNewOrder) {
    Open();
    m_pList->setCurrentRow(1); // Location
    m_pPage->OnMoveDown();
    EXPECT_EQ(m_pList->currentItem()->text(), "Location");
    m_pPage->OnMoveDown();
    m_pList->setCurrentRow(4); // Pace
    m_pPage->OnMoveUp();
    EXPECT_EQ(m_pList->currentRow(), 3);
    EXPECT_EQ(m_pList->selectedItems().front()->text(), "Pace");
    m_sheet->accept();

    EXPECT_EQ(Slots(), (std::vector<long>{1, 3, 4, 11, 2, 5, 6, 7, 8, 0, 9, 10, 12, 13, 14, 15}));
}

TEST_F(LogViewPrefsTest, SeventeenthColumnIsRefused) {
    Open();
    m_prompts.QueueAnswer(Prompts::Answer::Ok);
    AddToList(QStringLiteral("Pace"));
    ASSERT_EQ(m_prompts.Shown().size(), 1u);
    EXPECT_EQ(m_prompts.Shown()[0].text, "The Log Screen shows at most 16 columns.");
    EXPECT_EQ(m_prompts.Shown()[0].caption, "Can't add");
    EXPECT_EQ(m_prompts.Shown()[0].icon, Prompts::Icon::Information);
    EXPECT_EQ(m_pList->count(), 16);

    m_pList->setCurrentRow(0);
    m_pPage->OnRemove();
    AddToList(QStringLiteral("Pace")); // a column may be listed twice
    EXPECT_EQ(m_pList->currentRow(), 15);
    m_sheet->accept();
    const long pace = static_cast<long>(LogColumnId::Pace);
    EXPECT_EQ(m_settings.ReadSettingNumber(ColumnSlotSetting(15)), pace);
    EXPECT_EQ(m_settings.ReadSettingNumber(ColumnSlotSetting(3)), pace);
    EXPECT_EQ(Read(ColumnSlotSetting(16)), u"0"); // never written
}

TEST_F(LogViewPrefsTest, AddWithoutAChoiceDoesNothing) {
    Open();
    m_pList->setCurrentRow(0);
    m_pPage->OnRemove();
    m_pPage->OnAddToList();
    EXPECT_EQ(m_pList->count(), 15);
}

} // namespace
} // namespace fellstride
