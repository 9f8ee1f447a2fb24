/*
 * Tests BuildDialog, which turns a DialogTemplate of controls placed in dialog units into Qt
 * widgets under a QDialog. The sample template covers each control kind. The tests check that each
 * kind becomes its widget class named by its id and that dialog units follow the font metrics.
 * They also check that positions become rows, columns and group-box nesting, that styles and items
 * apply, that radio buttons group between GroupStart flags, and that ids 1 and 2 accept and
 * reject. The fixture builds the sample into a new dialog for each test and finds controls by id.
 */
#include "platform/qt/DialogBuilder.h"
#include "tests/gui_support/QtTestApp.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace fellstride {
namespace {

// The sample's own control ids; numbers 1 and 2 are those of OK and Cancel.
constexpr ControlId kOk{1, "ok"};
constexpr ControlId kCancel{2, "cancel"};
constexpr ControlId kNameLabel{10, "nameLabel"};
constexpr ControlId kBox{11, "box"};
constexpr ControlId kLine{12, "line"};
constexpr ControlId kDisabledCheck{13, "disabledCheck"};
constexpr ControlId kHiddenEdit{14, "hiddenEdit"};
constexpr ControlId kMultiLineEdit{15, "multiLineEdit"};
constexpr ControlId kGroupEndingCheck{16, "groupEndingCheck"};
constexpr ControlId kDropList{17, "dropList"};
constexpr ControlId kDropEdit{18, "dropEdit"};
constexpr ControlId kListBox{19, "listBox"};
constexpr ControlId kRadioA{20, "radioA"};
constexpr ControlId kRadioB{21, "radioB"};
constexpr ControlId kRadioC{22, "radioC"};
constexpr ControlId kReportList{23, "reportList"};
constexpr ControlId kDatePicker{24, "datePicker"};
constexpr ControlId kIcon{25, "icon"};
// These form a second radio group outside Box. The check box placed before Z carries GroupStart
// and ends that group.
constexpr ControlId kRadioX{30, "radioX"};
constexpr ControlId kRadioY{31, "radioY"};
constexpr ControlId kRadioZ{32, "radioZ"};

// Box spans x 2 to 102 and y 30 to 70, so radio buttons A, B and C lie inside it. The multi-line
// edit starts at y 54 with height 24, reaches y 78, and so lies outside.
DialogTemplate SampleTemplate() {
    return {
        500,
        u"Sample",
        160,
        120,
        {
            {kNameLabel, ControlKind::Label, u"Name:", 4, 8, 40, 8, RightAlign, {}},
            {kNoControlId, ControlKind::Label, u"no id", 4, 20, 40, 8, StyleNone, {}},
            {kBox, ControlKind::GroupBox, u"Box", 2, 30, 100, 40, StyleNone, {}},
            {kLine, ControlKind::Bitmap, u"", 2, 72, 100, 1, StyleNone, {}},
            {kOk, ControlKind::Button, u"OK", 110, 4, 40, 14, DefaultButton, {}},
            {kCancel, ControlKind::Button, u"Cancel", 110, 20, 40, 14, StyleNone, {}},
            {kDisabledCheck, ControlKind::CheckBox, u"Check", 4, 80, 40, 10, Disabled, {}},
            {kRadioA, ControlKind::RadioButton, u"A", 6, 40, 30, 10, GroupStart, {}},
            {kRadioB, ControlKind::RadioButton, u"B", 6, 50, 30, 10, StyleNone, {}},
            {kHiddenEdit, ControlKind::Edit, u"one", 50, 40, 40, 12, Hidden | ReadOnly, {}},
            {kRadioC, ControlKind::RadioButton, u"C", 6, 60, 30, 10, StyleNone, {}},
            {kMultiLineEdit, ControlKind::Edit, u"", 50, 54, 40, 24, MultiLine, {}},
            {kRadioX, ControlKind::RadioButton, u"X", 110, 40, 30, 10, GroupStart, {}},
            {kRadioY, ControlKind::RadioButton, u"Y", 110, 50, 30, 10, StyleNone, {}},
            {kGroupEndingCheck,
             ControlKind::CheckBox,
             u"Ends group",
             110,
             62,
             40,
             10,
             GroupStart,
             {}},
            {kRadioZ, ControlKind::RadioButton, u"Z", 110, 74, 30, 10, StyleNone, {}},
            {kDropList, ControlKind::ComboList, u"", 4, 92, 50, 60, StyleNone, {u"a", u"b"}},
            {kDropEdit, ControlKind::ComboEdit, u"", 60, 92, 50, 60, StyleNone, {}},
            {kListBox, ControlKind::ListBox, u"", 4, 106, 30, 10, StyleNone, {u"x", u"y", u"z"}},
            {kReportList, ControlKind::ReportList, u"", 40, 106, 30, 10, StyleNone, {}},
            {kDatePicker, ControlKind::DatePicker, u"", 80, 106, 30, 10, StyleNone, {}},
            {kIcon, ControlKind::Icon, u"", 120, 100, 20, 20, StyleNone, {}},
        },
    };
}

class DialogBuilderTest : public ::testing::Test {
protected:
    // A QApplication must exist before any widget is built. SetUp then builds a fresh sample into
    // m_dialog for each test.
    static void SetUpTestSuite() { test::EnsureQtApplication(); }
    void SetUp() override { BuildDialog(SampleTemplate(), &m_dialog); }

    QWidget* Control(const ControlId& id) { return FindControl<QWidget>(&m_dialog, id); }

    QDialog m_dialog;
};

TEST_F(DialogBuilderTest, EachKindBecomesItsWidgetNamedByItsId) {
    // Bitmap and Icon kinds both become a QLabel, and both combo kinds become a QComboBox.
    const struct {
        ControlId id;
        const char* className;
    } cases[] = {
        {kNameLabel, "QLabel"},
        {kBox, "QGroupBox"},
        {kLine, "QLabel"},
        {kOk, "QPushButton"},
        {kDisabledCheck, "QCheckBox"},
        {kRadioA, "QRadioButton"},
        {kHiddenEdit, "QLineEdit"},
        {kMultiLineEdit, "QPlainTextEdit"},
        {kDropList, "QComboBox"},
        {kDropEdit, "QComboBox"},
        {kListBox, "QListWidget"},
        {kReportList, "QTreeWidget"},
        {kDatePicker, "QDateEdit"},
        {kIcon, "QLabel"},
    };
    for (const auto& c : cases) {
        QWidget* widget = Control(c.id);
        ASSERT_NE(widget, nullptr) << c.id.name;
        EXPECT_EQ(widget->objectName(), c.id.name);
        EXPECT_STREQ(widget->metaObject()->className(), c.className) << c.id.name;
        EXPECT_TRUE(m_dialog.isAncestorOf(widget)) << c.id.name;
    }
}

TEST_F(DialogBuilderTest, ControlWithoutIdHasNoName) {
    // The template has exactly one control with kNoControlId. Its label is found by its text
    // because it has no object name.
    const auto labels = m_dialog.findChildren<QLabel*>();
    const auto unnamed = std::count_if(labels.begin(), labels.end(),
                                       [](QLabel* label) { return label->text() == "no id"; });
    ASSERT_EQ(unnamed, 1);
    for (QLabel* label : labels) {
        if (label->text() == "no id") {
            EXPECT_TRUE(label->objectName().isEmpty());
        }
    }
}

TEST_F(DialogBuilderTest, DialogUnitsUseTheAverageLetterWidthAndTheFontHeight) {
    const QFontMetrics metrics(m_dialog.font());
    const int letters =
        metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // letters / 26 is twice the average width of the 52 letters, and adding 1 before halving
    // rounds it. With letters 364 and a height of 16, cx is 7 and OK at (110, 4, 40, 14) becomes
    // (192, 8, 70, 28) pixels.
    const int cx = (letters / 26 + 1) / 2;
    const int cy = metrics.height();
    EXPECT_EQ(DialogUnitsToPixels(&m_dialog, 110, 4, 40, 14),
              QRect(110 * cx / 4, 4 * cy / 8, 40 * cx / 4, 14 * cy / 8));
}

// Geometry of a control relative to the dialog.
QRect InDialog(const QWidget* control, const QDialog& dialog) {
    // mapTo gives the top-left in the dialog's coordinates, so controls inside the group box
    // compare with top-level ones.
    return QRect(control->mapTo(&dialog, QPoint(0, 0)), control->size());
}

TEST_F(DialogBuilderTest, PositionsBecomeRowsColumnsAndBoxes) {
    // Showing the dialog applies the layout, and the isVisible checks below only hold for a shown
    // dialog.
    m_dialog.show();
    const auto at = [this](const ControlId& id) { return InDialog(Control(id), m_dialog); };
    // One band of height: a row, left to right.
    EXPECT_LT(at(kNameLabel).right(), at(kOk).left());
    EXPECT_LT(at(kOk).top(), at(kNameLabel).bottom());
    // Stacked in one column, in order.
    EXPECT_LE(at(kOk).bottom(), at(kCancel).top());
    EXPECT_LE(at(kNameLabel).bottom(), at(kLine).top());
    // Inside a group box's rectangle: inside the box.
    auto* box = Control(kBox);
    for (const ControlId& id : {kRadioA, kRadioB, kRadioC}) {
        EXPECT_TRUE(box->isAncestorOf(Control(id))) << id.name;
    }
    EXPECT_FALSE(box->isAncestorOf(Control(kMultiLineEdit)));
    EXPECT_LE(at(kRadioA).bottom(), at(kRadioB).top());
    // A drop-down's template height includes its open list; the box is one line high.
    EXPECT_LT(Control(kDropList)->height(), 60 * QFontMetrics(m_dialog.font()).height() / 8);
    EXPECT_EQ(Control(kDropList)->y(), Control(kDropEdit)->y());
    // Nothing smaller than it needs, and the dialog grows with the user.
    for (QWidget* control : m_dialog.findChildren<QWidget*>()) {
        // Unnamed and hidden controls are skipped, so the hidden edit is not checked.
        if (!control->objectName().isEmpty() && control->isVisible()) {
            EXPECT_GE(control->width(), control->minimumSizeHint().width())
                << control->objectName().toStdString();
        }
    }
    // A maximum width above the minimum means the user can widen the dialog.
    EXPECT_GT(m_dialog.maximumWidth(), m_dialog.minimumWidth());
}

// The wrapped label is 18 units high, more than one 8-unit line, and so wraps. The singleLine
// label is 8 units high and stays one line, though its 20-unit width is too narrow for its text.
TEST(DialogBuilderWrapTest, TextOfSeveralLinesWrapsAndShowsWhole) {
    constexpr ControlId kWrapped{40, "wrapped"};
    constexpr ControlId kSingleLine{41, "singleLine"};
    test::EnsureQtApplication();
    const QString text = QStringLiteral("Select the parameters you want to record with each log "
                                        "entry from the choices below, and more words.");
    QDialog dialog;
    BuildDialog(
        {1,
         u"Wrap",
         100,
         60,
         {{kWrapped, ControlKind::Label, text.toStdU16String(), 4, 4, 80, 18, StyleNone, {}},
          {kSingleLine,
           ControlKind::Label,
           u"One line that is longer than its box",
           4,
           30,
           20,
           8,
           StyleNone,
           {}}}},
        &dialog);
    dialog.show();
    // Shrinking to 1×1 leaves each label at its minimum, so the checks show that the minimums fit
    // the whole text.
    dialog.resize(1, 1);
    auto* wrapped = FindControl<QLabel>(&dialog, kWrapped);
    auto* single = FindControl<QLabel>(&dialog, kSingleLine);
    EXPECT_TRUE(wrapped->wordWrap());
    EXPECT_GE(wrapped->height(), wrapped->heightForWidth(wrapped->width()));
    EXPECT_FALSE(single->wordWrap());
    EXPECT_GE(single->width(), single->fontMetrics().horizontalAdvance(single->text()));
}

// The Hidden, Disabled, DefaultButton and RightAlign flags become widget properties. A ComboList
// gets its items and is not editable; a ComboEdit is editable.
TEST_F(DialogBuilderTest, StylesAndFixedItemsApply) {
    m_dialog.show();
    EXPECT_EQ(m_dialog.windowTitle(), "Sample");
    EXPECT_FALSE(Control(kHiddenEdit)->isVisible());
    EXPECT_TRUE(Control(kMultiLineEdit)->isVisible());
    EXPECT_FALSE(Control(kDisabledCheck)->isEnabled());
    EXPECT_TRUE(FindControl<QPushButton>(&m_dialog, kOk)->isDefault());
    EXPECT_FALSE(FindControl<QPushButton>(&m_dialog, kCancel)->isDefault());
    EXPECT_TRUE(FindControl<QLabel>(&m_dialog, kNameLabel)->alignment().testFlag(Qt::AlignRight));
    auto* combo = FindControl<QComboBox>(&m_dialog, kDropList);
    EXPECT_FALSE(combo->isEditable());
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(1), "b");
    EXPECT_TRUE(FindControl<QComboBox>(&m_dialog, kDropEdit)->isEditable());
}

TEST_F(DialogBuilderTest, RadioButtonsGroupFromOneGroupStartToTheNext) {
    // A starts the first group, and B, the hidden edit and C follow. X starts the second, and the
    // GroupStart check box between Y and Z puts Z in a third. A button's id in its group is its
    // control number.
    QButtonGroup* first = RadioGroupOf(&m_dialog, kRadioA);
    QButtonGroup* second = RadioGroupOf(&m_dialog, kRadioX);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    // Other controls between radio buttons do not break a group; a GroupStart does.
    EXPECT_EQ(RadioGroupOf(&m_dialog, kRadioC), first);
    EXPECT_EQ(RadioGroupOf(&m_dialog, kRadioY), second);
    QButtonGroup* third = RadioGroupOf(&m_dialog, kRadioZ);
    EXPECT_NE(third, second);
    EXPECT_NE(third, nullptr);
    EXPECT_EQ(first->id(FindControl<QRadioButton>(&m_dialog, kRadioB)), kRadioB.number);

    // Checking C clears A in its own group but leaves X, which is in another group.
    FindControl<QRadioButton>(&m_dialog, kRadioA)->setChecked(true);
    FindControl<QRadioButton>(&m_dialog, kRadioX)->setChecked(true);
    FindControl<QRadioButton>(&m_dialog, kRadioC)->setChecked(true);
    EXPECT_FALSE(FindControl<QRadioButton>(&m_dialog, kRadioA)->isChecked());
    EXPECT_TRUE(FindControl<QRadioButton>(&m_dialog, kRadioX)->isChecked());
    EXPECT_EQ(first->checkedId(), kRadioC.number);
}

TEST_F(DialogBuilderTest, ButtonsOneAndTwoAcceptAndReject) {
    // Both clicks land on the same dialog; result() shows the latest, Accepted and then Rejected.
    FindControl<QPushButton>(&m_dialog, kOk)->click();
    EXPECT_EQ(m_dialog.result(), QDialog::Accepted);
    FindControl<QPushButton>(&m_dialog, kCancel)->click();
    EXPECT_EQ(m_dialog.result(), QDialog::Rejected);
}

} // namespace
} // namespace fellstride
