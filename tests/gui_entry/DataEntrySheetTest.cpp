/*
 * Drives the data entry sheet through its controls, found by resource id, and checks what accept
 * and reject leave in the entry, the log's stored record and notes, the program block and the
 * settings. Tests add an entry with Add before Open, because Open hands the sheet the record and
 * notes that Add and the test set up. Prompts the sheet shows are answered from a queue filled
 * before the action that raises them, and their texts are read back afterwards.
 */
#include "EntryTestSupport.h"

#include "dialogs/CDataEntryDlg.h"
#include "dialogs/CNotesDlg.h"
#include "dialogs/RecentLocations.h"
#include "platform/core/AnsiText.h"
#include "platform/qt/DialogBuilder.h"
#include "res/DataEntryTemplate.h"
#include "res/NotesTemplate.h"
#include "store/RawRecord.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

#include <cstring>
#include <vector>

namespace fellstride::entrytest {
namespace {

// m_context, m_record and m_notes are members, so they outlive each sheet built over them. An
// accepted sheet writes its notes back into m_notes.
class DataEntrySheetTest : public EntryTest {
protected:
    // An entry added to the log, with the record the sheet works on.
    int Add(LogEntry& entry, const std::u16string& notes = u"", int category = 0) {
        const int index = m_log->Add(entry, notes, category);
        // Keeps the stored record for the next Open, so Open is only meaningful after Add.
        m_record = m_log->Record(index);
        return index;
    }

    std::unique_ptr<DataEntrySheet> Open(LogEntry& entry, bool newMode = false) {
        m_context = SheetContext(*m_log);
        return std::make_unique<DataEntrySheet>(m_context, newMode, entry, m_record, m_notes);
    }

    // A missing control records a failure naming its id and returns nullptr.
    template <typename T> static T* Control(DataEntrySheet& sheet, int id) {
        T* control = FindControl<T>(&sheet.DataEntryPage(), id);
        EXPECT_NE(control, nullptr) << "control " << id;
        return control;
    }
    static void Type(DataEntrySheet& sheet, int id, const char* text) {
        Control<QLineEdit>(sheet, id)->setText(QString::fromUtf8(text));
    }
    // Selects by visible text rather than position. A missing item fails and returns without
    // changing the selection.
    static void Choose(DataEntrySheet& sheet, int id, const char* text) {
        auto* list = Control<QComboBox>(sheet, id);
        const int position = list->findText(QString::fromUtf8(text));
        ASSERT_GE(position, 0) << text;
        list->setCurrentIndex(position);
    }
    static QString Shown(DataEntrySheet& sheet, int id) {
        return Control<QComboBox>(sheet, id)->currentText();
    }
    static QStringList Items(DataEntrySheet& sheet, int id) {
        auto* list = Control<QComboBox>(sheet, id);
        QStringList items;
        for (int i = 0; i < list->count(); ++i) {
            items << list->itemText(i);
        }
        return items;
    }
    static void Check(DataEntrySheet& sheet, int id) {
        Control<QRadioButton>(sheet, id)->setChecked(true);
    }
    static QPlainTextEdit* OpenNotesPage(DataEntrySheet& sheet) {
        // Tab 1 holds the notes page. Switching to it matters because notes are kept unchanged
        // when that page is never opened.
        sheet.findChild<QTabWidget*>()->setCurrentIndex(1);
        return FindControl<QPlainTextEdit>(&sheet.NotesPage(), res::kNotesEditId);
    }
    void Set(SettingId id, const char16_t* value) { m_settings.WriteSettingString(id, value); }

    // A copy of the stored record's bytes, so a later read can be compared byte for byte.
    std::vector<std::uint8_t> StoredBytes(int index) const {
        const RawRecord record = m_log->Record(index);
        return {record.GetDataPtr(), record.GetDataPtr() + record.GetDataSize()};
    }

    EntrySheetContext m_context;
    RawRecord m_record;
    std::u16string m_notes;
};

TEST_F(DataEntrySheetTest, NewEntryTypedFieldByFieldIsInTheSavedFile) {
    m_log->AddCategory(1, u"Road");
    m_log->AddCategory(3, u"Trail");
    m_log->AppInfo().AddEquipment(u"Shoes A");
    m_log->AppInfo().AddEquipment(u"Shoes B");
    m_log->AppInfo().AddEvent(u"Marathon");
    m_log->AppInfo().SetUserFieldLabel(u"Cadence");
    // With the user field setting on, the field shows the program block's label plus a colon.
    Set(SettingId::UserField, u"1");
    LogEntry entry = NewEntry();
    const int index = Add(entry);
    auto sheet = Open(entry, true);

    EXPECT_EQ(sheet->windowTitle(), "New Log Entry");
    // The list always starts with "Untitled", followed by the log's categories in order.
    EXPECT_EQ(Items(*sheet, res::kEntryCategoryId), (QStringList{"Untitled", "Road", "Trail"}));
    EXPECT_EQ(Control<QLabel>(*sheet, res::kEntryUserFieldLabelId)->text(), "Cadence:");
    Choose(*sheet, res::kEntryCategoryId, "Trail");
    Control<QDateEdit>(*sheet, res::kEntryDateId)->setDate(QDate(2005, 3, 9));
    Control<QComboBox>(*sheet, res::kEntryLocationId)->setEditText("Riverside");
    Choose(*sheet, res::kEntryActivityId, "Bike");
    Type(*sheet, res::kEntryDistanceId, "12.345");
    Check(*sheet, res::kEntryKmId);
    Type(*sheet, res::kEntryHoursId, "300");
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
    sheet->accept();
    ASSERT_EQ(sheet->result(), QDialog::Accepted);
    EXPECT_EQ(m_notes, u"Felt good");
    // After saving, the file is reopened as a separate TestLog, and Created() false confirms an
    // existing file was read rather than a new one made.
    ASSERT_EQ(m_log->Save(), 0);

    TestLog saved(DataFile());
    ASSERT_FALSE(saved.Created());
    std::u16string notes;
    const LogEntry stored = ReadEntry(saved, index, &notes);
    // Trail sits at list position 2 but is stored by its category number, 3.
    EXPECT_EQ(saved.Record(index).GetCategory(), 3);
    EXPECT_EQ(stored.GetYear(), 2005);
    EXPECT_EQ(stored.GetMonth(), 3);
    EXPECT_EQ(stored.GetDay(), 9);
    EXPECT_EQ(stored.GetLocation(), u"Riverside");
    // Bike is the third activity, stored as 2.
    EXPECT_EQ(stored.GetActivity(), 2);
    // 12.345 is rounded to 1235 hundredths.
    EXPECT_EQ(stored.GetDistanceHundredths(), 1235);
    EXPECT_TRUE(stored.IsDistanceInKm());
    // Hours are kept modulo 256; minutes and seconds are not limited to 59.
    EXPECT_EQ(stored.GetDurationSeconds(), 44u * 3600 + 90 * 60 + 75);
    EXPECT_EQ(stored.GetConditions(), 2);
    EXPECT_EQ(stored.GetTemperatureWord(), 3);
    EXPECT_EQ(stored.GetHeartRate(), 150);
    EXPECT_EQ(stored.GetWeight(), 160);
    EXPECT_FALSE(stored.IsWeightInKg());
    EXPECT_EQ(stored.GetEventId(), saved.AppInfo().eventIds[0]);
    EXPECT_EQ(stored.GetEquipmentId(), saved.AppInfo().equipmentIds[1]);
    EXPECT_EQ(stored.GetUserField(), u"ab");
    EXPECT_EQ(notes, u"Felt good");
    // Accepting also puts the location into recent slot 0, with the entry's distance and its
    // conditions-and-unit byte.
    EXPECT_EQ(ReadAnsiField(saved.AppInfo().recentLocations[0], kRecentLocationBytes),
              u"Riverside");
    EXPECT_EQ(saved.AppInfo().recentLocationDistances[0], 1235);
    EXPECT_EQ(saved.AppInfo().recentLocationAttributes[0], stored.Fixed().conditionsAndUnit);
}

TEST_F(DataEntrySheetTest, CancelStoresNothing) {
    LogEntry entry = NewEntry();
    entry.SetLocation(u"Park");
    entry.SetDistance(5.0f);
    const int index = Add(entry, u"Old notes");
    m_notes = u"Old notes";
    const std::vector<std::uint8_t> before = StoredBytes(index);
    const EntryFixedPart fixedBefore = entry.Fixed();
    const AppInfoBlock blockBefore = m_log->AppInfo();
    auto sheet = Open(entry);

    EXPECT_EQ(sheet->windowTitle(), "Edit Log Entry");
    Control<QComboBox>(*sheet, res::kEntryLocationId)->setEditText("Elsewhere");
    Type(*sheet, res::kEntryDistanceId, "7");
    OpenNotesPage(*sheet)->setPlainText("New notes");
    // reject() after editing the location, the distance and the notes must leave the record bytes,
    // the entry, the program block and m_notes exactly as before.
    sheet->reject();

    EXPECT_EQ(StoredBytes(index), before);
    EXPECT_EQ(std::memcmp(&entry.Fixed(), &fixedBefore, sizeof fixedBefore), 0);
    EXPECT_EQ(std::memcmp(&m_log->AppInfo(), &blockBefore, sizeof blockBefore), 0);
    EXPECT_EQ(m_notes, u"Old notes");
}

// Fields that are not recorded are hidden with blank labels, yet an edit keeps
// every value, as does a category whose number differs from its list position.
TEST_F(DataEntrySheetTest, EditWithHiddenFieldsKeepsEveryValue) {
    for (SettingId id : {SettingId::UserField, SettingId::HeartRate, SettingId::Weight,
                         SettingId::Equipment, SettingId::Event}) {
        // A value of "0" turns off recording of each of these fields.
        Set(id, u"0");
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
    // Category 3 sits at position 2 of Untitled, Road, Trail, so the sheet must show it by number,
    // not position.
    const int index = Add(entry, u"", 3);
    const EntryFixedPart before = entry.Fixed();
    auto sheet = Open(entry);

    for (int id : {res::kEntryUserFieldId, res::kEntryHeartRateId, res::kEntryWeightId,
                   res::kEntryLbsId, res::kEntryKgId, res::kEntryEventId, res::kEntryEquipmentId}) {
        EXPECT_TRUE(Control<QWidget>(*sheet, id)->isHidden()) << id;
    }
    for (int id :
         {res::kEntryHeartRateLabelId, res::kEntryWeightLabelId, res::kEntryBpmLabelId,
          res::kEntryEventLabelId, res::kEntryEquipmentLabelId, res::kEntryUserFieldLabelId}) {
        EXPECT_TRUE(Control<QLabel>(*sheet, id)->text().isEmpty()) << id;
    }
    EXPECT_EQ(Shown(*sheet, res::kEntryCategoryId), "Trail");
    sheet->accept();

    // Hidden controls must not overwrite their values, so the whole fixed part compares equal
    // after accept.
    EXPECT_EQ(std::memcmp(&entry.Fixed(), &before, sizeof before), 0);
    EXPECT_EQ(m_log->Record(index).GetCategory(), 3);
    EXPECT_EQ(ReadEntry(*m_log, index).GetUserField(), u"xyz");
}

TEST_F(DataEntrySheetTest, IdsNoLongerInTheListsOpenAsNoneAndStoreZero) {
    m_log->AppInfo().AddEquipment(u"Shoes");
    m_log->AppInfo().AddEvent(u"Race");
    LogEntry entry = NewEntry();
    entry.SetEquipmentId(999);
    entry.SetEventId(777);
    const int index = Add(entry);
    auto sheet = Open(entry);

    // Ids that match no list item show the lists' empty choices, and accept writes 0 in their
    // place.
    EXPECT_EQ(Shown(*sheet, res::kEntryEquipmentId), "None");
    EXPECT_EQ(Shown(*sheet, res::kEntryEventId), "N/A");
    sheet->accept();
    const LogEntry stored = ReadEntry(*m_log, index);
    EXPECT_EQ(stored.GetEquipmentId(), 0);
    EXPECT_EQ(stored.GetEventId(), 0);
}

TEST_F(DataEntrySheetTest, ActivityIsStoredByNameWithTheLastMatchingSlot) {
    // Slot 4 is renamed to duplicate slot 2's name, so two items read "Bike".
    m_log->AppInfo().SetActivityName(4, u"Bike"); // activity 2 is "Bike" as well
    LogEntry any = NewEntry();
    Add(any);
    EXPECT_EQ(Items(*Open(any), res::kEntryActivityId),
              (QStringList{"Run", "Hike/Walk", "Bike", "Other", "Bike"}));
    struct Case {
        int activity;
        const char* shown;
        int stored;
    };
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
        sheet->accept();
        EXPECT_EQ(ReadEntry(*m_log, index).GetActivity(), c.stored) << "activity " << c.activity;
    }
}

TEST_F(DataEntrySheetTest, PickingARecentLocationBringsItsDistanceAndUnit) {
    // Most recently remembered comes first, so the list reads Hill, Track.
    RememberLocation(m_log->AppInfo(), u"Track", 0, 0x00);
    RememberLocation(m_log->AppInfo(), u"Hill", 1050, 0x02);
    LogEntry entry = NewEntry();
    entry.SetDistance(5.0f);
    Add(entry);
    auto sheet = Open(entry);
    auto* location = Control<QComboBox>(*sheet, res::kEntryLocationId);
    ASSERT_EQ(Items(*sheet, res::kEntryLocationId), (QStringList{"Hill", "Track"}));

    struct Case {
        int position;
        const char* distance;
        int checked;
    };
    for (const Case& c : {Case{0, "10.5", res::kEntryKmId}, Case{1, "", res::kEntryMilesId}}) {
        location->setCurrentIndex(c.position);
        // setCurrentIndex does not emit activated, which Qt sends only for user picks, so the
        // signal is raised by hand.
        emit location->activated(c.position);
        // Hill's 1050 hundredths show as "10.5" with km checked. Track's zero distance leaves the
        // edit empty, with miles checked.
        EXPECT_EQ(Control<QLineEdit>(*sheet, res::kEntryDistanceId)->text(), c.distance)
            << c.position;
        EXPECT_TRUE(Control<QRadioButton>(*sheet, c.checked)->isChecked()) << c.position;
    }

    m_prompts.QueueAnswer(Prompts::Answer::Ok);
    // Position 10 is past both items. The queued Ok answers the error it raises.
    sheet->DataEntryPage().OnLocationSelected(10);
    EXPECT_EQ(m_prompts.MessageTexts(), QStringList{"Error 1001 Selection is out of range."});
}

// The exact temperature edit follows the entry, and its value is stored in the
// scale set now.
TEST_F(DataEntrySheetTest, ExactTemperatureIsStoredInTheCurrentScale) {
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
        {"entered in F, now C", true, 50, false, u"1", "50", "°F", true, 50, true},
        {"recorded without value", true, kNoTemperatureValue, true, u"0", "", "°C", true, 0, false},
        {"a temperature word", false, 0, false, u"1", "", "F", false, 0, false},
    };
    // Exact temperatures are on for every case, and only the units setting varies.
    Set(SettingId::ExactTemp, u"1");
    for (const Case& c : cases) {
        Set(SettingId::ExactTempUnits, c.unitsSetting);
        LogEntry entry = NewEntry();
        if (c.recorded) {
            entry.SetExactTemperature(c.value, c.celsius);
        }
        Add(entry);
        auto sheet = Open(entry);
        // A recorded exact temperature shows the number edit and hides the word list. A word entry
        // does the reverse.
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
        sheet->accept();
        int value = 0;
        EXPECT_EQ(entry.GetExactTemperature(value), c.storedRecorded) << c.what;
        if (c.storedRecorded) {
            EXPECT_EQ(value, c.storedValue) << c.what;
            EXPECT_EQ(entry.IsExactTemperatureCelsius(), c.storedCelsius) << c.what;
        }
    }
}

// The typed distance is read in the C locale up to the first character that
// cannot continue the number; one the entry cannot hold is refused.
TEST_F(DataEntrySheetTest, TypedDistanceIsReadAsADecimalNumberWithinTheLimit) {
    struct Case {
        const char* typed;
        bool accepted;
        int hundredths;
    };
    const Case cases[] = {
        {"5,5", true, 500},  {"12.345", true, 1235},  {" +2.5e1", true, 2500}, {"abc", true, 0},
        {"", true, 0},       {"655.35", true, 65535}, {"655.36", false, 0},    {"-1", false, 0},
        {"1e999", false, 0}, {"700", false, 0},
    };
    for (const Case& c : cases) {
        m_prompts.ClearShown();
        LogEntry entry = NewEntry();
        entry.SetDistance(3.0f);
        const int index = Add(entry);
        const std::vector<std::uint8_t> before = StoredBytes(index);
        auto sheet = Open(entry);
        Type(*sheet, res::kEntryDistanceId, c.typed);
        // The location is changed too, so a refused accept can be shown to store nothing, not even
        // the location.
        Control<QComboBox>(*sheet, res::kEntryLocationId)->setEditText("Typed");
        if (!c.accepted) {
            // Only refused cases show the warning, and its answer must be queued before accept.
            m_prompts.QueueAnswer(Prompts::Answer::Ok);
        }
        sheet->accept();
        if (c.accepted) {
            EXPECT_EQ(sheet->result(), QDialog::Accepted) << c.typed;
            EXPECT_EQ(ReadEntry(*m_log, index).GetDistanceHundredths(), c.hundredths) << c.typed;
            EXPECT_TRUE(m_prompts.Shown().empty()) << c.typed;
            continue;
        }
        // A refused distance keeps the sheet from being accepted and leaves the stored bytes
        // unchanged.
        EXPECT_NE(sheet->result(), QDialog::Accepted) << c.typed;
        EXPECT_EQ(StoredBytes(index), before) << c.typed;
        EXPECT_EQ(entry.GetLocation(), u"") << c.typed;
        ASSERT_EQ(m_prompts.Shown().size(), 1u) << c.typed;
        EXPECT_EQ(m_prompts.Shown()[0].text, "The distance must be between 0 and 655.35.");
        EXPECT_EQ(m_prompts.Shown()[0].caption, "Distance");
        EXPECT_EQ(m_prompts.Shown()[0].icon, Prompts::Icon::Warning);
    }
}

TEST_F(DataEntrySheetTest, DefaultWeightAutoTakesTheWeightAsTyped) {
    struct Case {
        const char* typed;
        int unit;
        const char16_t* weight;
        const char16_t* inKg;
    };
    // With automatic default weight on, accepting writes the typed weight and its unit into the
    // settings. An empty weight is stored empty, with kg "1".
    Set(SettingId::DefaultWeightAuto, u"1");
    for (const Case& c :
         {Case{"165", res::kEntryLbsId, u"165", u"0"}, Case{"", res::kEntryKgId, u"", u"1"}}) {
        LogEntry entry = NewEntry();
        Add(entry);
        auto sheet = Open(entry);
        Type(*sheet, res::kEntryWeightId, c.typed);
        Check(*sheet, c.unit);
        sheet->accept();
        EXPECT_EQ(m_settings.ReadSettingString(SettingId::DefaultWeight), c.weight) << c.typed;
        EXPECT_EQ(m_settings.ReadSettingString(SettingId::DefaultWeightInKg), c.inKg) << c.typed;
    }
}

TEST_F(DataEntrySheetTest, NotesAreLimitedAndKeptWhenThePageIsNeverOpened) {
    LogEntry entry = NewEntry();
    const int index = Add(entry, u"Old notes");
    m_notes = u"Old notes";
    // Accepting without opening the notes page must keep the old notes, both in the record and in
    // m_notes.
    Open(entry)->accept();
    std::u16string notes;
    ReadEntry(*m_log, index, &notes);
    EXPECT_EQ(notes, u"Old notes");
    EXPECT_EQ(m_notes, u"Old notes");

    auto sheet = Open(entry);
    QPlainTextEdit* edit = OpenNotesPage(*sheet);
    edit->selectAll();
    // 300 characters typed into the notes edit are cut to kMaxNotesChars on accept.
    edit->insertPlainText(QString(300, QLatin1Char('n')));
    sheet->accept();
    EXPECT_EQ(m_notes, std::u16string(CNotesDlg::kMaxNotesChars, u'n'));
}

TEST_F(DataEntrySheetTest, DateThePickerRefusesIsReported) {
    LogEntry entry = NewEntry();
    // Month 13 is a date the picker cannot show, so opening reports error 1018, answered by the
    // queued Ok, and the picker still holds a valid date.
    entry.SetMonth(13);
    Add(entry);
    m_prompts.QueueAnswer(Prompts::Answer::Ok);
    auto sheet = Open(entry);
    EXPECT_EQ(m_prompts.MessageTexts(), QStringList{"Error 1018 An unexpected error occured."});
    EXPECT_TRUE(Control<QDateEdit>(*sheet, res::kEntryDateId)->date().isValid());
}

TEST_F(DataEntrySheetTest, CommandBarIsHiddenWhileTheSheetIsUp) {
    QWidget commandBar;
    commandBar.show();
    LogEntry entry = NewEntry();
    Add(entry);
    m_context = SheetContext(*m_log);
    m_context.commandBar = &commandBar;
    bool hiddenMeanwhile = false;
    // The zero-delay timer fires inside the sheet's modal loop. It records whether the bar is
    // hidden, then rejects the sheet so the run returns.
    QTimer::singleShot(0, [&] {
        hiddenMeanwhile = !commandBar.isVisible();
        if (QWidget* sheet = QApplication::activeModalWidget()) {
            static_cast<QDialog*>(sheet)->reject();
        }
    });
    // A rejected sheet makes RunDataEntrySheet return false, and the command bar is visible again
    // afterwards.
    EXPECT_FALSE(RunDataEntrySheet(m_context, true, entry, m_record, m_notes));
    EXPECT_TRUE(hiddenMeanwhile);
    EXPECT_TRUE(commandBar.isVisible());
}

} // namespace
} // namespace fellstride::entrytest
