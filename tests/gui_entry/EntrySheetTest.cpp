/*
 * Exercises the data entry sheet, a tabbed dialog with a data entry page and a notes page, against
 * a test log. Values are put into its controls, the sheet is accepted or rejected, and the stored
 * record, the fixture's entry and notes, the app info block or the settings are checked. Open
 * hands the sheet the fixture's entry, category and notes, and accepting writes the edited values
 * back into them. StoreIfAccepted then does what the main view does and replaces the record at the
 * index Add remembered. Refusals and questions go through m_prompts, whose answers must be queued
 * before the call that shows them.
 */
#include "EntryTestSupport.h"

#include "dialogs/EntryFieldsPage.h"
#include "dialogs/EntryNotesPage.h"
#include "dialogs/RecentLocations.h"
#include "platform/core/AnsiText.h"
#include "platform/qt/DialogBuilder.h"
#include "res/DataEntryTemplate.h"
#include "res/NotesTemplate.h"
#include "store/RawRecord.h"
#include "tests/support/SettingText.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QtTest/QTest>

#include <cstring>
#include <vector>

namespace fellstride::entrytest {
namespace {

class EntrySheetTest : public EntryTest {
protected:
    // An entry added to the log; the sheet then edits it and its category.
    int Add(LogEntry& entry, const std::u16string& notes = u"", int category = 0) {
        // The index and category are kept for Open and StoreIfAccepted, so each test must Add the
        // entry it later opens.
        m_index = m_log->Add(entry, notes, category);
        m_category = category;
        return m_index;
    }

    std::unique_ptr<EntrySheet> Open(LogEntry& entry, bool newMode = false) {
        // A fresh context is built from the log on every call. The sheet edits entry, m_category
        // and m_notes in place, and entry must stay alive until StoreIfAccepted has read it
        // through m_edited.
        m_context = SheetContext(*m_log);
        m_edited = &entry;
        return std::make_unique<EntrySheet>(m_context, newMode, entry, m_category, m_notes);
    }

    // What the main view does with the values of an accepted sheet: replace
    // the record.
    void StoreIfAccepted(EntrySheet& sheet) {
        // A rejected sheet reaches neither the draft nor the log, which lets the cancel tests
        // compare the stored bytes unchanged.
        if (sheet.result() == QDialog::Accepted) {
            EntryDraft draft{*m_edited, m_notes, m_category};
            EXPECT_TRUE(m_log->Document().ReplaceEntry(m_index, draft).Ok());
        }
    }
    // OK, then StoreIfAccepted.
    void Accept(EntrySheet& sheet) {
        sheet.accept();
        StoreIfAccepted(sheet);
    }

    // EXPECT_NE rather than ASSERT_NE, since gtest's fatal assertions only work in functions
    // returning void; a missing control fails the test and returns null.
    template <typename T> static T* Control(EntrySheet& sheet, const ControlId& id) {
        T* control = FindControl<T>(&sheet.DataEntryPage(), id);
        EXPECT_NE(control, nullptr) << "control " << id.name;
        return control;
    }
    static void Type(EntrySheet& sheet, const ControlId& id, const char* text) {
        Control<QLineEdit>(sheet, id)->setText(QString::fromUtf8(text));
    }
    // ASSERT_GE here only leaves Choose, not the calling test, when the text is not in the list.
    static void Choose(EntrySheet& sheet, const ControlId& id, const char* text) {
        auto* list = Control<QComboBox>(sheet, id);
        const int position = list->findText(QString::fromUtf8(text));
        ASSERT_GE(position, 0) << text;
        list->setCurrentIndex(position);
    }
    static QString Shown(EntrySheet& sheet, const ControlId& id) {
        return Control<QComboBox>(sheet, id)->currentText();
    }
    static QStringList Items(EntrySheet& sheet, const ControlId& id) {
        auto* list = Control<QComboBox>(sheet, id);
        QStringList items;
        for (int i = 0; i < list->count(); ++i) {
            items << list->itemText(i);
        }
        return items;
    }
    static void Check(EntrySheet& sheet, const ControlId& id) {
        Control<QRadioButton>(sheet, id)->setChecked(true);
    }
    static QPlainTextEdit* OpenNotesPage(EntrySheet& sheet) {
        // Index 1 is the notes tab; the edit is then looked up inside NotesPage.
        sheet.findChild<QTabWidget*>()->setCurrentIndex(1);
        return FindControl<QPlainTextEdit>(&sheet.NotesPage(), res::kNotesEditId);
    }
    // The text as the settings file holds it.
    template <class Row> void Set(const Row& row, const char16_t* value) {
        test::WriteSettingText(m_profile, row, value);
    }

    // Copies the raw record bytes so that a refused or cancelled sheet can be shown to leave the
    // stored record byte for byte as it was.
    std::vector<std::uint8_t> StoredBytes(int index) const {
        const RawRecord record = m_log->Record(index);
        return {record.GetDataPtr(), record.GetDataPtr() + record.GetDataSize()};
    }

    EntrySheetContext m_context;
    int m_index = -1;
    int m_category = 0;
    LogEntry* m_edited = nullptr;
    std::u16string m_notes;
};

TEST_F(EntrySheetTest, NewEntryTypedFieldByFieldIsInTheSavedFile) {
    m_log->AddCategory(1, u"Road");
    m_log->AddCategory(3, u"Trail");
    m_log->AppInfo().AddEquipment(u"Shoes A");
    m_log->AppInfo().AddEquipment(u"Shoes B");
    m_log->AppInfo().AddEvent(u"Marathon");
    m_log->AppInfo().SetUserFieldLabel(u"Cadence");
    Set(setting::UserField, u"1");
    LogEntry entry = NewEntry();
    const int index = Add(entry);
    auto sheet = Open(entry, true);

    EXPECT_EQ(sheet->windowTitle(), "New Log Entry");
    // Categories 1 and 3 are listed by name after Untitled, so Trail sits at position 2 while its
    // stored number stays 3.
    EXPECT_EQ(Items(*sheet, res::kEntryCategoryId), (QStringList{"Untitled", "Road", "Trail"}));
    EXPECT_EQ(Control<QLabel>(*sheet, res::kEntryUserFieldLabelId)->text(), "Cadence:");
    Choose(*sheet, res::kEntryCategoryId, "Trail");
    Control<QDateEdit>(*sheet, res::kEntryDateId)->setDate(QDate(2005, 3, 9));
    Control<QComboBox>(*sheet, res::kEntryLocationId)->setEditText("Riverside");
    Choose(*sheet, res::kEntryActivityId, "Bike");
    // 12.345 is stored as 1235 hundredths, the third decimal rounding up.
    Type(*sheet, res::kEntryDistanceId, "12.345");
    Check(*sheet, res::kEntryKmId);
    // 3 h, 90 min and 75 s add up to 10800 + 5400 + 75 = 16275 seconds.
    Type(*sheet, res::kEntryHoursId, "3");
    Type(*sheet, res::kEntryMinutesId, "90");
    Type(*sheet, res::kEntrySecondsId, "75");
    Choose(*sheet, res::kEntryConditionsId, "Rainy");
    Choose(*sheet, res::kEntryTemperatureWordId, "Cold");
    Type(*sheet, res::kEntryHeartRateId, "150");
    Type(*sheet, res::kEntryWeightId, "160");
    Check(*sheet, res::kEntryLbsId);
    Choose(*sheet, res::kEntryEventId, "Marathon");
    Choose(*sheet, res::kEntryEquipmentId, "Shoes B");
    Type(*sheet, res::kEntryUserFieldId, "ab");
    OpenNotesPage(*sheet)->setPlainText("Felt good");
    Accept(*sheet);
    ASSERT_EQ(sheet->result(), QDialog::Accepted);
    EXPECT_EQ(m_notes, u"Felt good");
    // Save must return 0 before the file is reopened; TestLog over the same file then reads what
    // was written, and must not have created a new file.
    ASSERT_EQ(m_log->Save(), 0);

    TestLog saved(DataFile());
    ASSERT_FALSE(saved.Created());
    std::u16string notes;
    const LogEntry stored = ReadEntry(saved, index, &notes);
    EXPECT_EQ(saved.Record(index).GetCategory(), 3);
    EXPECT_EQ(stored.GetYear(), 2005);
    EXPECT_EQ(stored.GetMonth(), 3);
    EXPECT_EQ(stored.GetDay(), 9);
    EXPECT_EQ(stored.GetLocation(), u"Riverside");
    EXPECT_EQ(stored.GetActivity(), 2);
    EXPECT_EQ(stored.GetDistanceHundredths(), 1235);
    EXPECT_TRUE(stored.IsDistanceInKm());
    // Minutes and seconds are not limited to 59.
    EXPECT_EQ(stored.GetDurationSeconds(), 3u * 3600 + 90 * 60 + 75);
    EXPECT_EQ(stored.GetConditions(), 2);
    EXPECT_EQ(stored.GetTemperatureWord(), 3);
    EXPECT_EQ(stored.GetHeartRate(), 150);
    EXPECT_EQ(stored.GetWeight(), 160);
    EXPECT_FALSE(stored.IsWeightInKg());
    EXPECT_EQ(stored.GetEventId(), saved.AppInfo().eventIds[0]);
    EXPECT_EQ(stored.GetEquipmentId(), saved.AppInfo().equipmentIds[1]);
    EXPECT_EQ(stored.GetUserField(), u"ab");
    EXPECT_EQ(notes, u"Felt good");
    // Accepting also remembers the location in recent slot 0, with the entry's hundredths and its
    // conditionsAndUnit value.
    EXPECT_EQ(ReadAnsiField(saved.AppInfo().recentLocations[0], kRecentLocationBytes),
              u"Riverside");
    EXPECT_EQ(saved.AppInfo().recentLocationDistances[0], 1235);
    EXPECT_EQ(saved.AppInfo().recentLocationAttributes[0], stored.Fixed().conditionsAndUnit);
}

TEST_F(EntrySheetTest, CancelStoresNothing) {
    LogEntry entry = NewEntry();
    entry.SetLocation(u"Park");
    entry.SetDistance(5.0f);
    const int index = Add(entry, u"Old notes");
    // m_notes is what Open hands the sheet, so it must match the stored notes for the later check
    // to mean anything.
    m_notes = u"Old notes";
    const std::vector<std::uint8_t> before = StoredBytes(index);
    const EntryFixedPart fixedBefore = entry.Fixed();
    // Snapshots of the fixed part and the whole app info block are compared with memcmp, so any
    // changed byte would show.
    const AppInfoBlock blockBefore = m_log->AppInfo();
    auto sheet = Open(entry);

    EXPECT_EQ(sheet->windowTitle(), "Edit Log Entry");
    Control<QComboBox>(*sheet, res::kEntryLocationId)->setEditText("Elsewhere");
    Type(*sheet, res::kEntryDistanceId, "7");
    OpenNotesPage(*sheet)->setPlainText("New notes");
    // Changes were made, so reject asks first; the queued Discard choice lets it close.
    m_prompts.QueueChoice(QStringLiteral("Discard"));
    sheet->reject();

    EXPECT_EQ(sheet->result(), QDialog::Rejected);
    EXPECT_EQ(StoredBytes(index), before);
    EXPECT_EQ(std::memcmp(&entry.Fixed(), &fixedBefore, sizeof fixedBefore), 0);
    EXPECT_EQ(std::memcmp(&m_log->AppInfo(), &blockBefore, sizeof blockBefore), 0);
    EXPECT_EQ(m_notes, u"Old notes");
}

// Escape in a filled sheet threw the input away without a word.
TEST_F(EntrySheetTest, CancelAsksFirstOnlyWhenSomethingWasTyped) {
    const struct {
        const char* name;
        void (*change)(EntrySheet&);
        std::optional<QString> choice; // nullopt: Escape in the question
        bool asked;
        bool closed;
    } cases[] = {
        {"nothing typed", [](EntrySheet&) {}, std::nullopt, false, true},
        {"distance, keep editing",
         [](EntrySheet& sheet) { Type(sheet, res::kEntryDistanceId, "9"); },
         QStringLiteral("Keep Editing"), true, false},
        {"activity, Escape",
         [](EntrySheet& sheet) { Choose(sheet, res::kEntryActivityId, "Bike"); }, std::nullopt,
         true, false},
        {"notes, discard", [](EntrySheet& sheet) { OpenNotesPage(sheet)->setPlainText("More"); },
         QStringLiteral("Discard"), true, true},
        {"notes page only looked at", [](EntrySheet& sheet) { OpenNotesPage(sheet); }, std::nullopt,
         false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogEntry entry = NewEntry();
        Add(entry, u"Notes");
        m_notes = u"Notes";
        auto sheet = Open(entry);
        // The sheet must be shown for the Escape key click and the isVisible check to take effect.
        sheet->show();
        c.change(*sheet);
        // ClearShown comes after the change, so only a question raised by Escape is counted.
        m_prompts.ClearShown();
        // A choice is queued only where a question is expected; like Keep Editing, Escape in the
        // question leaves the sheet open.
        if (c.asked) {
            m_prompts.QueueChoice(c.choice);
        }
        QTest::keyClick(sheet.get(), Qt::Key_Escape);

        EXPECT_EQ(m_prompts.Shown().size(), c.asked ? 1u : 0u);
        EXPECT_EQ(sheet->isVisible(), !c.closed);
    }
}

// Ctrl+Tab went nowhere while a drop-down or the date had the focus.
TEST_F(EntrySheetTest, CtrlTabSwitchesPagesFromEveryControl) {
    LogEntry entry = NewEntry();
    Add(entry);
    auto sheet = Open(entry);
    sheet->show();
    // The window is made active so that setFocus actually moves the focus onto the control.
    QApplication::setActiveWindow(sheet.get());
    auto* tabs = sheet->findChild<QTabWidget*>();
    for (const ControlId& id :
         {res::kEntryActivityId, res::kEntryLocationId, res::kEntryDateId, res::kEntryDistanceId}) {
        SCOPED_TRACE(id.name);
        // Each control starts from the data page, and the step back to 0 is checked as well, so
        // every iteration starts from the same state.
        tabs->setCurrentIndex(0);
        QWidget* control = Control<QWidget>(*sheet, id);
        control->setFocus();
        // Keys go to whatever widget reports the focus rather than to the control itself.
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(tabs->currentIndex(), 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                        Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(tabs->currentIndex(), 0);
    }
}

// Fields that are not recorded are hidden with blank labels, yet an edit keeps
// every value, as does a category whose number differs from its list position.
TEST_F(EntrySheetTest, EditWithHiddenFieldsKeepsEveryValue) {
    for (const FlagRow& row : {setting::UserField, setting::HeartRate, setting::Weight,
                               setting::Equipment, setting::Event}) {
        // Turning these five settings off hides their fields and blanks their labels, as the
        // checks below expect.
        Set(row, u"0");
    }
    m_log->AddCategory(1, u"Road");
    m_log->AddCategory(3, u"Trail");
    m_log->AppInfo().AddEquipment(u"Shoes");
    m_log->AppInfo().AddEvent(u"Race");
    LogEntry entry = NewEntry();
    entry.SetLocation(u"Twenty characters!!!");
    entry.SetHeartRate(150);
    entry.SetWeight(70, true);
    entry.SetEquipmentId(m_log->AppInfo().equipmentIds[0]);
    entry.SetEventId(m_log->AppInfo().eventIds[0]);
    entry.SetUserField(u"xyz");
    // Category 3 is at list position 2, after Untitled and Road, so the sheet must map by number
    // both when showing Trail and when storing.
    const int index = Add(entry, u"", 3);
    const EntryFixedPart before = entry.Fixed();
    auto sheet = Open(entry);

    for (const ControlId& id :
         {res::kEntryUserFieldId, res::kEntryHeartRateId, res::kEntryWeightId, res::kEntryLbsId,
          res::kEntryKgId, res::kEntryEventId, res::kEntryEquipmentId}) {
        EXPECT_TRUE(Control<QWidget>(*sheet, id)->isHidden()) << id.name;
    }
    for (const ControlId& id :
         {res::kEntryHeartRateLabelId, res::kEntryWeightLabelId, res::kEntryBpmLabelId,
          res::kEntryEventLabelId, res::kEntryEquipmentLabelId, res::kEntryUserFieldLabelId}) {
        EXPECT_TRUE(Control<QLabel>(*sheet, id)->text().isEmpty()) << id.name;
    }
    EXPECT_EQ(Shown(*sheet, res::kEntryCategoryId), "Trail");
    Accept(*sheet);

    // Accepting with every hidden field must leave each fixed-part byte as it was.
    EXPECT_EQ(std::memcmp(&entry.Fixed(), &before, sizeof before), 0);
    EXPECT_EQ(m_log->Record(index).GetCategory(), 3);
    EXPECT_EQ(ReadEntry(*m_log, index).GetUserField(), u"xyz");
}

TEST_F(EntrySheetTest, IdsNoLongerInTheListsOpenAsNoneAndStoreZero) {
    m_log->AppInfo().AddEquipment(u"Shoes");
    m_log->AppInfo().AddEvent(u"Race");
    LogEntry entry = NewEntry();
    entry.SetEquipmentId(999);
    entry.SetEventId(777);
    const int index = Add(entry);
    auto sheet = Open(entry);

    EXPECT_EQ(Shown(*sheet, res::kEntryEquipmentId), "None");
    EXPECT_EQ(Shown(*sheet, res::kEntryEventId), "N/A");
    // Accepting without touching either list still rewrites both ids to 0.
    Accept(*sheet);
    const LogEntry stored = ReadEntry(*m_log, index);
    EXPECT_EQ(stored.GetEquipmentId(), 0);
    EXPECT_EQ(stored.GetEventId(), 0);
}

TEST_F(EntrySheetTest, ActivityIsStoredByNameWithTheLastMatchingSlot) {
    m_log->AppInfo().SetActivityName(4, u"Bike"); // activity 2 is "Bike" as well
    LogEntry any = NewEntry();
    Add(any);
    // A sheet opened only to read the list: slot 4 renamed Bike gives two items with the same
    // text.
    EXPECT_EQ(Items(*Open(any), res::kEntryActivityId),
              (QStringList{"Run", "Hike/Walk", "Bike", "Other", "Bike"}));
    struct Case {
        int activity;
        const char* shown;
        int stored;
    };
    // Each activity is shown by its name and stored as the last slot with that name: 2 and 4 both
    // read Bike and store 4, while 5 matches no listed item and falls back to Run, stored as 0.
    const Case cases[] = {
        {2, "Bike", 4}, {4, "Bike", 4}, {3, "Other", 3}, {5, "Run", 0}, // an emptied slot
        {0, "Run", 0},
    };
    for (const Case& c : cases) {
        LogEntry entry = NewEntry();
        entry.SetActivity(c.activity);
        const int index = Add(entry);
        auto sheet = Open(entry);
        EXPECT_EQ(Shown(*sheet, res::kEntryActivityId), c.shown) << "activity " << c.activity;
        Accept(*sheet);
        EXPECT_EQ(ReadEntry(*m_log, index).GetActivity(), c.stored) << "activity " << c.activity;
    }
}

TEST_F(EntrySheetTest, PickingARecentLocationBringsItsDistanceAndUnit) {
    RememberLocation(m_log->AppInfo(), u"Track", 0, 0x00);
    RememberLocation(m_log->AppInfo(), u"Hill", 1050, 0x02);
    LogEntry entry = NewEntry();
    entry.SetDistance(5.0f);
    Add(entry);
    auto sheet = Open(entry);
    auto* location = Control<QComboBox>(*sheet, res::kEntryLocationId);
    // The location remembered later comes first, so Hill is at position 0 and Track at 1.
    ASSERT_EQ(Items(*sheet, res::kEntryLocationId), (QStringList{"Hill", "Track"}));

    struct Case {
        int position;
        const char* distance;
        ControlId checked;
    };
    for (const Case& c : {Case{0, "10.5", res::kEntryKmId}, Case{1, "", res::kEntryMilesId}}) {
        location->setCurrentIndex(c.position);
        // setCurrentIndex does not emit activated, which Qt sends only for a user's pick, so the
        // signal is emitted by hand to run the sheet's handler.
        emit location->activated(c.position);
        // Hill's 1050 hundredths reads as 10.5, replacing the entry's 5; Track's 0 leaves the
        // field empty rather than showing 0.
        EXPECT_EQ(Control<QLineEdit>(*sheet, res::kEntryDistanceId)->text(), c.distance)
            << c.position;
        EXPECT_TRUE(Control<QRadioButton>(*sheet, c.checked)->isChecked()) << c.position;
    }

    m_prompts.QueueAnswer(Prompts::Answer::Ok);
    // 10 is past the two items, so the handler reports error 1001, which needs an Ok queued first.
    sheet->DataEntryPage().OnLocationSelected(10);
    EXPECT_EQ(m_prompts.MessageTexts(), QStringList{"Error 1001 Selection is out of range."});
}

// Typing neither completes a recent location nor changes its letter case, and
// brings no remembered distance along: only picking one does.
TEST_F(EntrySheetTest, LocationIsSavedExactlyAsTyped) {
    RememberLocation(m_log->AppInfo(), u"Gym", 300, 0x00);
    RememberLocation(m_log->AppInfo(), u"Brand New", 1050, 0x02);
    // Brand and Bra are prefixes of Brand New, and gym differs from Gym only in case; each must be
    // stored as typed, with the entry's own 500 hundredths and not the 1050 remembered.
    for (const char* typed : {"Brand", "gym", "Bra"}) {
        SCOPED_TRACE(typed);
        LogEntry entry = NewEntry();
        entry.SetDistance(5.0f);
        const int index = Add(entry);
        auto sheet = Open(entry);
        sheet->show();
        QLineEdit* edit = Control<QComboBox>(*sheet, res::kEntryLocationId)->lineEdit();
        edit->setFocus();
        edit->clear();
        QTest::keyClicks(edit, QString::fromUtf8(typed));
        // Return in the location edit may or may not accept the sheet, so it is accepted by hand
        // when it did not; either way StoreIfAccepted then stores it.
        QTest::keyClick(edit, Qt::Key_Return);
        if (sheet->result() != QDialog::Accepted) {
            sheet->accept();
        }
        ASSERT_EQ(sheet->result(), QDialog::Accepted);
        StoreIfAccepted(*sheet);
        const LogEntry stored = ReadEntry(*m_log, index);
        EXPECT_EQ(stored.GetLocation(), QString::fromUtf8(typed).toStdU16String());
        EXPECT_EQ(stored.GetDistanceHundredths(), 500);
    }
}

// Characters the file cannot hold are named before anything is stored; "No"
// goes back to the sheet, "Yes" stores them as "?".
TEST_F(EntrySheetTest, TextsOutsideWindows1252AreNamedFirst) {
    struct Case {
        const char* location;
        const char* userField;
        const char* notes;
        const char* named; // nullptr: no question
    };
    // Ł, ź, ą and Ż are outside Windows-1252 while é, ï and € are inside it; the question's text
    // is only checked to contain the listed characters.
    const Case cases[] = {
        {"Wald Łódź", "", "", "Ł ź"},
        {"Park", "Łą", "", "Ł ą"},
        {"Park", "", "Żółw", "Ż"},
        {"Café", "", "naïve €", nullptr},
    };
    Set(setting::UserField, u"1");
    for (const Case& c : cases) {
        // Each case runs twice: No must leave the sheet unaccepted and the record bytes unchanged,
        // Yes must accept and store the location after a round trip through WideToAnsi and
        // AnsiToWide.
        for (Prompts::Answer answer : {Prompts::Answer::No, Prompts::Answer::Yes}) {
            SCOPED_TRACE(std::string(c.location) +
                         (answer == Prompts::Answer::Yes ? " yes" : " no"));
            m_prompts.ClearShown();
            LogEntry entry = NewEntry();
            const int index = Add(entry);
            const std::vector<std::uint8_t> before = StoredBytes(index);
            auto sheet = Open(entry);
            Control<QComboBox>(*sheet, res::kEntryLocationId)->setEditText(c.location);
            Type(*sheet, res::kEntryUserFieldId, c.userField);
            OpenNotesPage(*sheet)->setPlainText(QString::fromUtf8(c.notes));
            if (c.named != nullptr) {
                m_prompts.QueueAnswer(answer);
            }
            Accept(*sheet);
            const bool stored = c.named == nullptr || answer == Prompts::Answer::Yes;
            EXPECT_EQ(sheet->result() == QDialog::Accepted, stored);
            if (c.named == nullptr) {
                EXPECT_TRUE(m_prompts.Shown().empty());
                // Nothing is asked, so the Yes pass would repeat the No pass; the break skips it.
                break;
            }
            ASSERT_EQ(m_prompts.Shown().size(), 1u);
            EXPECT_TRUE(m_prompts.Shown()[0].text.contains(QString::fromUtf8(c.named)))
                << m_prompts.Shown()[0].text.toStdString();
            EXPECT_EQ(m_prompts.Shown()[0].buttons, Prompts::Buttons::YesNo);
            if (!stored) {
                EXPECT_EQ(StoredBytes(index), before);
                continue;
            }
            EXPECT_EQ(ReadEntry(*m_log, index).GetLocation(),
                      QString::fromStdU16String(
                          AnsiToWide(WideToAnsi(QString::fromUtf8(c.location).toStdU16String())))
                          .toStdU16String());
        }
    }
}

// The exact temperature edit follows the entry, and its value is stored in the
// scale set now.
TEST_F(EntrySheetTest, ExactTemperatureIsStoredInTheCurrentScale) {
    struct Case {
        const char* what;
        bool recorded;
        int value;
        bool celsius;
        const char16_t* unitsSetting;
        const char* shownText;
        const char* shownScale;
        bool storedRecorded;
        int storedValue;
        bool storedCelsius;
    };
    const Case cases[] = {
        // A value stays in the scale it was entered in: 50 °F never becomes 50 °C.
        {"entered in F, now C", true, 50, false, u"1", "50", "°F", true, 50, false},
        // An empty field is no temperature, not 0 degrees, in the scale set now.
        {"recorded without value", true, kNoTemperatureValue, true, u"0", "", "°F", true,
         kNoTemperatureValue, false},
        {"a temperature word", false, 0, false, u"1", "", "F", false, 0, false},
    };
    // The exact edit is shown only for entries that recorded an exact temperature, the word list
    // otherwise; ExactTempUnits is set per case.
    Set(setting::ExactTemp, u"1");
    for (const Case& c : cases) {
        Set(setting::ExactTempUnits, c.unitsSetting);
        LogEntry entry = NewEntry();
        if (c.recorded) {
            entry.SetExactTemperature(c.value, c.celsius);
        }
        Add(entry);
        auto sheet = Open(entry);
        EXPECT_EQ(Control<QLineEdit>(*sheet, res::kEntryExactTemperatureId)->isHidden(),
                  !c.recorded)
            << c.what;
        EXPECT_EQ(Control<QComboBox>(*sheet, res::kEntryTemperatureWordId)->isHidden(), c.recorded)
            << c.what;
        EXPECT_EQ(Control<QLineEdit>(*sheet, res::kEntryExactTemperatureId)->text(), c.shownText)
            << c.what;
        EXPECT_EQ(Control<QLabel>(*sheet, res::kEntryTemperatureScaleId)->text(),
                  QString::fromUtf8(c.shownScale))
            << c.what;
        Accept(*sheet);
        // The sheet writes into entry itself, so the stored value and scale are read from it
        // without reading the record back.
        int value = 0;
        EXPECT_EQ(entry.GetExactTemperature(value), c.storedRecorded) << c.what;
        if (c.storedRecorded) {
            EXPECT_EQ(value, c.storedValue) << c.what;
            EXPECT_EQ(entry.IsExactTemperatureCelsius(), c.storedCelsius) << c.what;
        }
    }
}

// The typed distance takes the point and the language's decimal separator; text
// that is not a number throughout is refused as such, and one the entry cannot
// hold with its range.
TEST_F(EntrySheetTest, TypedDistanceIsReadAsADecimalNumberWithinTheLimit) {
    const char* const notANumber = "The distance field is not a number.";
    const char* const range = "The distance must be between 0 and 655.35.";
    struct Case {
        const char* locale;
        const char* typed;
        bool accepted;
        int hundredths;
        const char* message; // when refused
    };
    // In C, " +2.5e1" reads as 25, that is 2500 hundredths; 1e999 overflows and counts as not a
    // number, not as out of range; 655.35, or 65535 hundredths, is the highest value accepted.
    const Case cases[] = {
        {"C", "5,5", false, 0, notANumber},
        {"C", "12.345", true, 1235, nullptr},
        {"C", " +2.5e1", true, 2500, nullptr},
        {"C", "abc", false, 0, notANumber},
        {"C", "", true, 0, nullptr},
        {"C", "655.35", true, 65535, nullptr},
        {"C", "655.36", false, 0, range},
        {"C", "-1", false, 0, range},
        {"C", "1e999", false, 0, notANumber},
        {"C", "700", false, 0, range},
        {"C", "5 km", false, 0, notANumber},
        {"de_DE", "8,4", true, 840, nullptr},
        {"de_DE", "8.4", true, 840, nullptr},
        {"de_DE", "8,4,1", false, 0, notANumber},
        {"de_DE", "700", false, 0, "The distance must be between 0 and 655,35."},
    };
    for (const Case& c : cases) {
        // The default locale changes per case and is set back to C after the loop, so later tests
        // read numbers the same way.
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        m_prompts.ClearShown();
        LogEntry entry = NewEntry();
        entry.SetDistance(3.0f);
        const int index = Add(entry);
        const std::vector<std::uint8_t> before = StoredBytes(index);
        auto sheet = Open(entry);
        Type(*sheet, res::kEntryDistanceId, c.typed);
        // A location is typed too, so a refused sheet can be shown to have written no field into
        // entry: its location stays empty.
        Control<QComboBox>(*sheet, res::kEntryLocationId)->setEditText("Typed");
        if (!c.accepted) {
            // A refusal shows a warning, which needs an Ok queued before Accept.
            m_prompts.QueueAnswer(Prompts::Answer::Ok);
        }
        Accept(*sheet);
        if (c.accepted) {
            EXPECT_EQ(sheet->result(), QDialog::Accepted) << c.typed;
            EXPECT_EQ(ReadEntry(*m_log, index).GetDistanceHundredths(), c.hundredths) << c.typed;
            EXPECT_TRUE(m_prompts.Shown().empty()) << c.typed;
            continue;
        }
        EXPECT_NE(sheet->result(), QDialog::Accepted) << c.typed;
        EXPECT_EQ(StoredBytes(index), before) << c.typed;
        EXPECT_EQ(entry.GetLocation(), u"") << c.typed;
        ASSERT_EQ(m_prompts.Shown().size(), 1u) << c.typed;
        EXPECT_EQ(m_prompts.Shown()[0].text, c.message) << c.typed;
        EXPECT_EQ(m_prompts.Shown()[0].caption, "Distance");
        EXPECT_EQ(m_prompts.Shown()[0].icon, Prompts::Icon::Warning);
    }
    QLocale::setDefault(QLocale::c());
}

// Every other number field refuses what its byte cannot hold and text that is
// no number, naming the field and its range; the sheet stays open and the
// stored entry, here one of 5.25 miles, is left as it was. Empty is "not given".
TEST_F(EntrySheetTest, NumberFieldsRefuseWhatTheEntryCannotHold) {
    using Stored = int (*)(const LogEntry&);
    // Function pointers made from captureless lambdas read the one value each case checks;
    // temperature returns -1000, outside every accepted value, when no exact temperature is
    // recorded.
    const Stored heartRate = [](const LogEntry& e) { return e.GetHeartRate(); };
    const Stored hours = [](const LogEntry& e) { return int{e.Fixed().hours}; };
    const Stored minutes = [](const LogEntry& e) { return int{e.Fixed().minutes}; };
    const Stored seconds = [](const LogEntry& e) { return int{e.Fixed().seconds}; };
    const Stored weight = [](const LogEntry& e) { return e.GetWeight(); };
    const Stored temperature = [](const LogEntry& e) {
        int value = 0;
        return e.GetExactTemperature(value) ? value : -1000;
    };
    struct Case {
        ControlId id;
        const char* typed;
        bool inKg;
        Stored stored;
        int value;           // when accepted
        const char* caption; // when refused
        const char* message;
    };
    const char* const heartRange = "The heart rate must be a whole number between 0 and 255.";
    const char* const lbsRange = "The weight must be a whole number between 21 and 274 lbs.";
    const char* const tempRange = "The temperature must be a whole number between -17 and 109 °F.";
    // Weight limits follow the checked unit, 21 to 274 in lbs and 21 to 275 in kg; each refusal
    // names its field as the caption.
    const Case cases[] = {
        {res::kEntryHeartRateId, "300", false, heartRate, 0, "Heart Rate", heartRange},
        {res::kEntryHeartRateId, "abc", false, heartRate, 0, "Heart Rate",
         "The Heart Rate field is not a whole number."},
        {res::kEntryHeartRateId, "255", false, heartRate, 255, nullptr, nullptr},
        {res::kEntryHeartRateId, "", false, heartRate, 0, nullptr, nullptr},
        {res::kEntryHoursId, "300", false, hours, 0, "Hours",
         "The hours must be a whole number between 0 and 255."},
        {res::kEntryMinutesId, "90", false, minutes, 90, nullptr, nullptr},
        {res::kEntrySecondsId, "-5", false, seconds, 0, "Seconds",
         "The seconds must be a whole number between 0 and 255."},
        {res::kEntrySecondsId, "1.5", false, seconds, 0, "Seconds",
         "The Seconds field is not a whole number."},
        {res::kEntryWeightId, "700", false, weight, 0, "Weight", lbsRange},
        {res::kEntryWeightId, "15", false, weight, 0, "Weight", lbsRange},
        {res::kEntryWeightId, "300", true, weight, 0, "Weight",
         "The weight must be a whole number between 21 and 275 kg."},
        {res::kEntryWeightId, "274", false, weight, 274, nullptr, nullptr},
        {res::kEntryWeightId, "500", false, weight, 0, "Weight", lbsRange}, // was 226 kg
        {res::kEntryWeightId, "0", false, weight, 0, nullptr, nullptr},
        {res::kEntryExactTemperatureId, "500", false, temperature, 0, "Temperature", tempRange},
        {res::kEntryExactTemperatureId, "x", false, temperature, 0, "Temperature",
         "The Temperature field is not a whole number."},
        {res::kEntryExactTemperatureId, "-17", false, temperature, -17, nullptr, nullptr},
        {res::kEntryExactTemperatureId, "", false, temperature, kNoTemperatureValue, nullptr,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id.name) + " " + c.typed);
        m_prompts.ClearShown();
        LogEntry entry = NewEntry();
        // Every entry starts at 5.25 and an exact 20 degrees in Fahrenheit, so a refusal can be
        // shown to leave both untouched.
        entry.SetDistance(5.25f);
        entry.SetExactTemperature(20, false);
        const int index = Add(entry);
        const std::vector<std::uint8_t> before = StoredBytes(index);
        const EntryFixedPart fixedBefore = entry.Fixed();
        auto sheet = Open(entry);
        Type(*sheet, c.id, c.typed);
        // A weight unit is checked in every case, though only the weight rows depend on it.
        Check(*sheet, c.inKg ? res::kEntryKgId : res::kEntryLbsId);
        if (c.message != nullptr) {
            m_prompts.QueueAnswer(Prompts::Answer::Ok);
        }
        Accept(*sheet);
        if (c.message == nullptr) {
            EXPECT_EQ(sheet->result(), QDialog::Accepted);
            EXPECT_EQ(c.stored(ReadEntry(*m_log, index)), c.value);
            EXPECT_TRUE(m_prompts.Shown().empty());
            continue;
        }
        EXPECT_NE(sheet->result(), QDialog::Accepted);
        EXPECT_EQ(StoredBytes(index), before);
        EXPECT_EQ(std::memcmp(&entry.Fixed(), &fixedBefore, sizeof fixedBefore), 0);
        EXPECT_EQ(m_prompts.MessageTexts(), QStringList{c.message});
        EXPECT_EQ(m_prompts.MessageCaptions(), QStringList{c.caption});
    }
}

TEST_F(EntrySheetTest, DefaultWeightAutoTakesTheWeightAsTyped) {
    struct Case {
        const char* typed;
        ControlId unit;
        const char16_t* weight;
        const char16_t* inKg;
    };
    // With DefaultWeightAuto on, accepting writes the typed weight and unit to the DefaultWeight
    // settings; an empty field in kg writes 0 with kg set.
    Set(setting::DefaultWeightAuto, u"1");
    for (const Case& c :
         {Case{"165", res::kEntryLbsId, u"165", u"0"}, Case{"", res::kEntryKgId, u"0", u"1"}}) {
        LogEntry entry = NewEntry();
        Add(entry);
        auto sheet = Open(entry);
        Type(*sheet, res::kEntryWeightId, c.typed);
        Check(*sheet, c.unit);
        Accept(*sheet);
        EXPECT_EQ(test::ReadSettingText(m_profile, setting::DefaultWeight), c.weight) << c.typed;
        EXPECT_EQ(test::ReadSettingText(m_profile, setting::DefaultWeightInKg), c.inKg) << c.typed;
    }
}

TEST_F(EntrySheetTest, NotesAreLimitedAndKeptWhenThePageIsNeverOpened) {
    LogEntry entry = NewEntry();
    const int index = Add(entry, u"Old notes");
    m_notes = u"Old notes";
    // Accepted without opening the notes page, the old notes stay both in m_notes and in the
    // record.
    Accept(*Open(entry));
    std::u16string notes;
    ReadEntry(*m_log, index, &notes);
    EXPECT_EQ(notes, u"Old notes");
    EXPECT_EQ(m_notes, u"Old notes");

    auto sheet = Open(entry);
    QPlainTextEdit* edit = OpenNotesPage(*sheet);
    edit->selectAll();
    // 300 characters replace the text, and m_notes ends at kMaxNotesChars of them.
    edit->insertPlainText(QString(300, QLatin1Char('n')));
    Accept(*sheet);
    EXPECT_EQ(m_notes, std::u16string(EntryNotesPage::kMaxNotesChars, u'n'));
}

TEST_F(EntrySheetTest, DateThePickerRefusesIsReported) {
    LogEntry entry = NewEntry();
    entry.SetMonth(13);
    Add(entry);
    // The error shows while the sheet is being built, so its Ok is queued before Open; the date
    // edit still ends up with a valid date.
    m_prompts.QueueAnswer(Prompts::Answer::Ok);
    auto sheet = Open(entry);
    EXPECT_EQ(m_prompts.MessageTexts(), QStringList{"Error 1018 An unexpected error occurred."});
    EXPECT_TRUE(Control<QDateEdit>(*sheet, res::kEntryDateId)->date().isValid());
}

// The sheet's date reads as the Log Screen's does, whatever the system's
// language ("17.12.26" beside "12/17/2026" before).
TEST_F(EntrySheetTest, DateReadsAsTheLogScreenWritesIt) {
    const struct {
        int format;
        const char* text;
    } cases[] = {{0, "5/20/2004"}, {1, "20/5/2004"}, {2, "May 20, 2004"}};
    for (const auto& c : cases) {
        // Formats 0, 1 and 2 give month/day/year, day/month/year and the month's name, as the
        // texts for 20 May 2004 show.
        m_settings.Write(setting::DateFmt, c.format);
        LogEntry entry = NewEntry();
        entry.SetYear(2004);
        entry.SetMonth(5);
        entry.SetDay(20);
        Add(entry);
        auto sheet = Open(entry);
        EXPECT_EQ(Control<QDateEdit>(*sheet, res::kEntryDateId)->text(), c.text) << c.format;
    }
}

TEST_F(EntrySheetTest, CommandBarStaysShownButOutOfReachWhileTheSheetIsUp) {
    QWidget commandBar;
    commandBar.show();
    LogEntry entry = NewEntry();
    Add(entry);
    // The context is built here rather than by Open, so that commandBar can be set on it.
    m_context = SheetContext(*m_log);
    m_context.commandBar = &commandBar;
    bool shownMeanwhile = false;
    bool disabledMeanwhile = false;
    // The timer runs inside the sheet's modal loop, where the bar's state is sampled; rejecting a
    // new sheet with nothing typed then closes it without a question.
    QTimer::singleShot(0, [&] {
        shownMeanwhile = commandBar.isVisible();
        disabledMeanwhile = !commandBar.isEnabled();
        if (QWidget* sheet = QApplication::activeModalWidget()) {
            static_cast<QDialog*>(sheet)->reject();
        }
    });
    EntryDraft draft{entry, m_notes, 0};
    // RunDataEntrySheet returns false on rejection and must enable the bar again on the way out.
    EXPECT_FALSE(RunDataEntrySheet(m_context, true, draft));
    EXPECT_TRUE(shownMeanwhile);
    EXPECT_TRUE(disabledMeanwhile);
    EXPECT_TRUE(commandBar.isEnabled());
    EXPECT_TRUE(commandBar.isVisible());
}

} // namespace
} // namespace fellstride::entrytest
