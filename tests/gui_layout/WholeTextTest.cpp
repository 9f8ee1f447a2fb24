// Every dialog, page and screen, shown and laid out, must show each label, check
// box, radio button, button, tab, drop-down and date whole. CMake runs these
// tests at the default font, at a font twice as large and at QT_SCALE_FACTOR=2,
// in English and in German.

#include "dialogs/DataFileDialog.h"
#include "dialogs/EntrySheet.h"
#include "dialogs/ListEditDialog.h"
#include "dialogs/PreferencesDialog.h"
#include "model/GoalSettings.h"
#include "model/LogEntry.h"
#include "platform/qt/InputBox.h"
#include "tests/gui_layout/LargerFont.h"
#include "tests/gui_layout/TestLanguage.h"
#include "tests/gui_summary/SummaryTestSupport.h"
#include "ui/AboutDialog.h"
#include "ui/CalendarView.h"
#include "ui/EntryDetailDialog.h"
#include "ui/FilterCommands.h"
#include "ui/FilterDialog.h"
#include "ui/RecordsView.h"
#include "ui/SummaryView.h"
#include "ui/TrendsView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace fellstride::test {
namespace {

// The widest letters, as long as the lists allow.
constexpr char16_t kLongEquipment[] = u"WWWWWWWWWWWWWWW";
constexpr char16_t kLongEvent[] = u"MMMMMMMMMMMM";

// Builds one report line from the class name, the quoted text, the object name in brackets and the
// current size, for example QLabel "Distance" (distance) 80x17. A failure then names the widget
// and how big it was; an unnamed widget shows as "()".
QString Describe(const QWidget* widget, const QString& text) {
    return QStringLiteral("%1 \"%2\" (%3) %4x%5")
        .arg(QString::fromLatin1(widget->metaObject()->className()), text, widget->objectName())
        .arg(widget->width())
        .arg(widget->height());
}

// True when the widget's rectangle lies inside each of its parents up to its window.
bool InsideParents(const QWidget* widget) {
    // The geometry is in the parent's coordinates. Each step checks it against the parent's own
    // rect, whose origin is 0,0, and then moves it by the parent's position into the next parent's
    // coordinates. Example: a label at (10,5), 50x20, inside a box at (100,40), 200x100, passes
    // the box and becomes (110,45) for the next parent.
    QRect rect = widget->geometry();
    for (const QWidget* parent = widget->parentWidget(); parent != nullptr;
         parent = parent->parentWidget()) {
        if (!parent->rect().contains(rect)) {
            return false;
        }
        // The window's rect is still checked, but its pos() is a screen position, so translating
        // by it and going on would compare against nothing inside the window.
        if (parent->isWindow()) {
            break;
        }
        rect.translate(parent->pos());
    }
    return true;
}

// Both sides must reach the needed size; a widget wider than its hint but shorter still counts as
// cut.
bool Fits(const QWidget* widget, QSize needed) {
    return widget->width() >= needed.width() && widget->height() >= needed.height();
}

// What of one widget's text a user would miss: empty when it shows whole.
QStringList CutTexts(const QWidget* widget) {
    QStringList cut;
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        // A wrapping label needs the height its text takes at its current width; a label that does
        // not wrap needs its minimum size hint both ways. A label with empty text is never
        // reported.
        const bool whole = label->wordWrap()
                               ? label->height() >= label->heightForWidth(label->width())
                               : Fits(label, label->minimumSizeHint());
        if (!label->text().isEmpty() && (!whole || !InsideParents(label))) {
            cut << Describe(label, label->text());
        }
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        // Only visible widgets reach here, so any button whose parent is a tab bar is one of its
        // scroll arrows. Those show only when the tabs do not fit, so its presence alone counts as
        // a cut.
        const bool tabArrow = qobject_cast<const QTabBar*>(button->parentWidget()) != nullptr;
        if (tabArrow) {
            cut << QStringLiteral("tab bar scroll arrow shown");
        } else if (button->objectName() == QStringLiteral("qt_toolbar_ext_button")) {
            cut << QStringLiteral("toolbar overflow shown");
        } else if (!button->text().isEmpty() &&
                   (!Fits(button, button->minimumSizeHint()) || !InsideParents(button))) {
            cut << Describe(button, button->text());
        }
    } else if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
        for (int i = 0; i < tabs->count(); ++i) {
            const QRect tab = tabs->tabRect(i);
            // Only the bare text advance is compared, with no padding or icon counted. Each tab
            // that is narrower than its text, runs past the bar, or sits in a bar that sticks out
            // of a parent gets its own line.
            const int textWidth = tabs->fontMetrics().horizontalAdvance(tabs->tabText(i));
            if (tab.width() < textWidth || !tabs->rect().contains(tab) || !InsideParents(tabs)) {
                cut << Describe(tabs, tabs->tabText(i));
            }
        }
    } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
        // As wide as its longest item.
        if (!Fits(combo, combo->sizeHint()) || !InsideParents(combo)) {
            // The report names the current text, which need not be the longest item that made the
            // hint wider.
            cut << Describe(combo, combo->currentText());
        }
    } else if (const auto* date = qobject_cast<const QDateEdit*>(widget)) {
        if (!Fits(date, date->sizeHint()) || !InsideParents(date)) {
            cut << Describe(date, date->text());
        }
    }
    return cut;
}

// Walks every descendant, not just direct children. Hidden widgets are skipped, so the pages of a
// tab widget that are not current are left out here; CutTextsOfEveryPage visits those.
QStringList CutTextsOfWindow(const QWidget* window) {
    QStringList cut;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->isVisible()) {
            cut << CutTexts(widget);
        }
    }
    return cut;
}

// name labels the test instance and its printout. open builds the window from the fixture, so it
// can use the fixture's log and keep what the window refers to alive in fixture members.
struct Screen {
    const char* name;
    std::function<std::unique_ptr<QWidget>(class WholeTextTest&)> open;
};

// googletest prints a parameter with this in failure messages and test listings, instead of
// dumping its bytes.
void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.name;
}

class WholeTextTest : public GuiTest, public ::testing::WithParamInterface<Screen> {
public:
    // Runs once before the first screen opens, so every screen in one test binary run shares the
    // same font size and language.
    static void SetUpTestSuite() {
        UseFontScaleFromEnvironment();
        UseLanguageFromEnvironment();
    }

    void SetUp() override {
        GuiTest::SetUp();
        // Turning on every optional field makes the forms build their heart rate, weight,
        // equipment, event and user field controls, so those are measured too.
        log.settings.Write(setting::HeartRate, true);
        log.settings.Write(setting::Weight, true);
        log.settings.Write(setting::Equipment, true);
        log.settings.Write(setting::Event, true);
        log.settings.Write(setting::UserField, true);
        // Slot 0 of each list gets the wide name under id 1. The first entry and the entry sheet
        // point at those, so the long names appear on screen.
        log.AppInfo().SetEquipmentName(0, kLongEquipment);
        log.AppInfo().equipmentIds[0] = 1;
        log.AppInfo().SetEventName(0, kLongEvent);
        log.AppInfo().eventIds[0] = 1;
        log.AddCategory(1, u"Long Category");
        log.Add({.date = {2003, 9, 8},
                 .hundredths = 4213,
                 .minutes = 185,
                 .weight = 160,
                 .activity = 1,
                 .category = 1,
                 .equipmentSlot = 0,
                 .eventSlot = 0});
        // Two workouts a day for a month, and goals for the Summary Screen and its page.
        for (int day = 1; day <= 30; ++day) {
            log.Add({.date = {2003, 9, day}, .hundredths = 4213, .minutes = 185, .activity = 1});
            log.Add({.date = {2003, 9, day}, .hundredths = 1234, .minutes = 65, .activity = 2});
        }
        // Two goals, one by distance per week and one by duration per year, give the Summary
        // screen goal rows to lay out.
        WriteGoals(log.settings, {{GoalMeasure::Distance, GoalPeriod::Week, -1, 40.0},
                                  {GoalMeasure::Duration, GoalPeriod::Year, 1, 720000.0}});
    }

    // One of the screens beside the Log Screen, filled.
    template <class View> std::unique_ptr<QWidget> Progress() {
        // The context lives in the fixture rather than in a local, so it lasts for the whole test
        // whatever the view keeps of it.
        m_logContext = log.Context();
        auto screen = std::make_unique<View>(m_logContext, nullptr);
        screen->Refresh();
        return screen;
    }

    std::unique_ptr<QWidget> MakeEntrySheet() {
        // Entry, category and notes are fixture members because the sheet is given them and must
        // not outlive them. Equipment and event id 1 pick the long names set in SetUp.
        m_entry = std::make_unique<LogEntry>(&log.prefs, &log.AppInfo());
        m_entry->SetYear(2003);
        m_entry->SetMonth(12);
        m_entry->SetDay(17);
        m_entry->SetLocation(u"Moorland Loop Wide");
        m_entry->SetEquipmentId(1);
        m_entry->SetEventId(1);
        m_entry->SetWeight(160, false);
        m_entry->SetHeartRate(150);
        m_sheetContext = {nullptr, nullptr, &log.Document(), &log.AppInfo(), &log.settings};
        return std::make_unique<EntrySheet>(m_sheetContext, true, *m_entry, m_category, m_notes);
    }

    std::unique_ptr<QWidget> Filter() {
        auto dialog =
            std::make_unique<FilterDialog>(nullptr, FilterExplanation(FilterKind::Equipment), 1);
        dialog->AddItem(kLongEquipment, 1);
        // The long equipment name is added under id 1 before Load, so it is among what the dialog
        // shows.
        dialog->Load();
        return dialog;
    }

    std::unique_ptr<QWidget> Detail() {
        m_logContext = log.Context();
        auto dialog =
            std::make_unique<EntryDetailDialog>(nullptr, m_logContext, [](int row) { return row; });
        dialog->ShowRow(0, 0);
        return dialog;
    }

    std::unique_ptr<QWidget> Summary() {
        m_logContext = log.Context();
        // Summary has its own factory because the summary view is filled through RefreshSummary,
        // not Refresh as in Progress.
        auto screen = std::make_unique<SummaryView>(m_logContext, nullptr);
        screen->RefreshSummary();
        return screen;
    }

    std::unique_ptr<QWidget> EditList() {
        // The longest name allowed is one less than the name's byte count, and the one item is the
        // wide equipment name.
        auto dialog = std::make_unique<ListEditDialog>(EquipmentListTexts(), kEquipmentSlots,
                                                       kEquipmentNameBytes - 1, nullptr);
        dialog->SetItems({{kLongEquipment, 1}});
        return dialog;
    }

    std::unique_ptr<QWidget> MakeInputBox() {
        auto dialog = std::make_unique<InputBox>(15);
        dialog->SetTitle(EquipmentListTexts().renameTitle);
        dialog->SetPrompt(EquipmentListTexts().renamePrompt);
        return dialog;
    }

    // Public, so the lambdas in kScreens can change its settings before a dialog reads them, as
    // the DataFile entry does.
    ScreenLog log{{2003, 9, 10}};

private:
    // The window is a local in the test body, so it is destroyed before these members, which it
    // may refer to.
    std::unique_ptr<LogEntry> m_entry;
    int m_category = 0;
    std::u16string m_notes = u"Notes";
    EntrySheetContext m_sheetContext;
    LogContext m_logContext;
};

// Shows the window and each page of every sheet in it, and collects what is cut.
QStringList CutTextsOfEveryPage(QWidget* window) {
    // Showing the window and then processing events lets the layouts run, so sizes are real before
    // anything is measured.
    window->show();
    QApplication::processEvents();
    QStringList cut = CutTextsOfWindow(window);
    // Each page becomes current in turn, and its cuts are prefixed with the tab's text. The last
    // page is left current afterwards.
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            QApplication::processEvents();
            for (const QString& text : CutTextsOfWindow(window)) {
                cut << tabs->tabText(page) + QStringLiteral(": ") + text;
            }
        }
    }
    // Only identical lines are dropped. A cut outside the tabs appears once bare and again under
    // each page's name.
    cut.removeDuplicates();
    return cut;
}

TEST_P(WholeTextTest, EveryTextShowsWhole) {
    const std::unique_ptr<QWidget> window = GetParam().open(*this);
    // Comparing the joined lines with an empty string makes a failure print every cut widget at
    // once.
    EXPECT_EQ(CutTextsOfEveryPage(window.get()).join(QStringLiteral("\n")).toStdString(), "");
}

TEST_P(WholeTextTest, TextsStayWholeAtTheSmallestSize) {
    const std::unique_ptr<QWidget> window = GetParam().open(*this);
    window->show();
    // Qt clamps the resize to the window's minimum size, so this lays the window out at the
    // smallest size a user could drag it to.
    window->resize(1, 1);
    QApplication::processEvents();
    EXPECT_EQ(CutTextsOfEveryPage(window.get()).join(QStringLiteral("\n")).toStdString(), "");
}

const Screen kScreens[] = {
    {"About",
     [](WholeTextTest&) -> std::unique_ptr<QWidget> {
         return std::make_unique<AboutDialog>(nullptr);
     }},
    {"InputBox", [](WholeTextTest& test) { return test.MakeInputBox(); }},
    {"EditList", [](WholeTextTest& test) { return test.EditList(); }},
    {"DataFile",
     [](WholeTextTest& test) -> std::unique_ptr<QWidget> {
         // The long path is written before the dialog is built, so the dialog reads it from the
         // settings.
         test.log.settings.Write(setting::DataFile, u"/a/long/path/to/Run.dat");
         return std::make_unique<DataFileDialog>(test.log.settings);
     }},
    {"Filter", [](WholeTextTest& test) { return test.Filter(); }},
    {"EntrySheet", [](WholeTextTest& test) { return test.MakeEntrySheet(); }},
    {"Preferences",
     [](WholeTextTest& test) -> std::unique_ptr<QWidget> {
         return std::make_unique<PreferencesDialog>(nullptr, test.log.AppInfo(), test.log.settings);
     }},
    {"EntryDetail", [](WholeTextTest& test) { return test.Detail(); }},
    {"SummaryScreen", [](WholeTextTest& test) { return test.Summary(); }},
    {"RecordsScreen", [](WholeTextTest& test) { return test.Progress<RecordsView>(); }},
    {"CalendarScreen", [](WholeTextTest& test) { return test.Progress<CalendarView>(); }},
    {"TrendsScreen", [](WholeTextTest& test) { return test.Progress<TrendsView>(); }},
};

// Tests are named after each screen's name, such as
// AllScreens/WholeTextTest.EveryTextShowsWhole/About.
INSTANTIATE_TEST_SUITE_P(AllScreens, WholeTextTest, ::testing::ValuesIn(kScreens),
                         [](const auto& screen) { return std::string(screen.param.name); });

} // namespace
} // namespace fellstride::test
