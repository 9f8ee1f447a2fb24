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

using res::ControlKind;

res::DialogTemplate SampleTemplate() {
    return {
        500,
        u"Sample",
        160,
        120,
        {
            {10, ControlKind::Label, u"Name:", 4, 8, 40, 8, res::RightAlign, {}},
            {res::kNoControlId, ControlKind::Label, u"no id", 4, 20, 40, 8, res::StyleNone, {}},
            {11, ControlKind::GroupBox, u"Box", 2, 30, 100, 40, res::StyleNone, {}},
            {12, ControlKind::Bitmap, u"", 2, 72, 100, 1, res::StyleNone, {}},
            {1, ControlKind::Button, u"OK", 110, 4, 40, 14, res::DefaultButton, {}},
            {2, ControlKind::Button, u"Cancel", 110, 20, 40, 14, res::StyleNone, {}},
            {13, ControlKind::CheckBox, u"Check", 4, 80, 40, 10, res::Disabled, {}},
            {20, ControlKind::RadioButton, u"A", 6, 40, 30, 10, res::GroupStart, {}},
            {21, ControlKind::RadioButton, u"B", 6, 50, 30, 10, res::StyleNone, {}},
            {14, ControlKind::Edit, u"one", 50, 40, 40, 12, res::Hidden | res::ReadOnly, {}},
            {22, ControlKind::RadioButton, u"C", 6, 60, 30, 10, res::StyleNone, {}},
            {15, ControlKind::Edit, u"", 50, 54, 40, 24, res::MultiLine, {}},
            {30, ControlKind::RadioButton, u"X", 110, 40, 30, 10, res::GroupStart, {}},
            {31, ControlKind::RadioButton, u"Y", 110, 50, 30, 10, res::StyleNone, {}},
            {16, ControlKind::CheckBox, u"Ends group", 110, 62, 40, 10, res::GroupStart, {}},
            {32, ControlKind::RadioButton, u"Z", 110, 74, 30, 10, res::StyleNone, {}},
            {17, ControlKind::ComboList, u"", 4, 92, 50, 60, res::StyleNone, {u"a", u"b"}},
            {18, ControlKind::ComboEdit, u"", 60, 92, 50, 60, res::StyleNone, {}},
            {19, ControlKind::ListBox, u"", 4, 106, 30, 10, res::StyleNone, {u"x", u"y", u"z"}},
            {23, ControlKind::ReportList, u"", 40, 106, 30, 10, res::StyleNone, {}},
            {24, ControlKind::DatePicker, u"", 80, 106, 30, 10, res::StyleNone, {}},
            {25, ControlKind::Icon, u"", 120, 100, 20, 20, res::StyleNone, {}},
        },
    };
}

class DialogBuilderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test::EnsureQtApplication(); }
    void SetUp() override { BuildDialog(SampleTemplate(), &m_dialog); }

    QWidget* Control(int id) { return FindControl<QWidget>(&m_dialog, id); }

    QDialog m_dialog;
};

TEST_F(DialogBuilderTest, EachKindBecomesItsWidgetNamedByItsId) {
    const struct {
        int id;
        const char* className;
    } cases[] = {
        {10, "QLabel"},    {11, "QGroupBox"},    {12, "QLabel"},      {1, "QPushButton"},
        {13, "QCheckBox"}, {20, "QRadioButton"}, {14, "QLineEdit"},   {15, "QPlainTextEdit"},
        {17, "QComboBox"}, {18, "QComboBox"},    {19, "QListWidget"}, {23, "QTreeWidget"},
        {24, "QDateEdit"}, {25, "QLabel"},
    };
    for (const auto& c : cases) {
        QWidget* widget = Control(c.id);
        ASSERT_NE(widget, nullptr) << c.id;
        EXPECT_STREQ(widget->metaObject()->className(), c.className) << c.id;
        EXPECT_EQ(widget->parentWidget(), &m_dialog) << c.id;
    }
}

TEST_F(DialogBuilderTest, ControlWithoutIdHasNoName) {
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
    const int cx = (letters / 26 + 1) / 2;
    const int cy = metrics.height();
    EXPECT_EQ(Control(1)->geometry(), QRect(110 * cx / 4, 4 * cy / 8, 40 * cx / 4, 14 * cy / 8));
    EXPECT_EQ(m_dialog.minimumSize(), QSize(160 * cx / 4, 120 * cy / 8));
    EXPECT_EQ(m_dialog.maximumSize(), m_dialog.minimumSize());
    // A drop-down's template height includes its open list; the box is one line high.
    EXPECT_LT(Control(17)->height(), 60 * cy / 8);
}

TEST_F(DialogBuilderTest, StylesAndFixedItemsApply) {
    m_dialog.show();
    EXPECT_EQ(m_dialog.windowTitle(), "Sample");
    EXPECT_FALSE(Control(14)->isVisible());
    EXPECT_TRUE(Control(15)->isVisible());
    EXPECT_FALSE(Control(13)->isEnabled());
    EXPECT_TRUE(FindControl<QPushButton>(&m_dialog, 1)->isDefault());
    EXPECT_FALSE(FindControl<QPushButton>(&m_dialog, 2)->isDefault());
    EXPECT_TRUE(FindControl<QLabel>(&m_dialog, 10)->alignment().testFlag(Qt::AlignRight));
    auto* combo = FindControl<QComboBox>(&m_dialog, 17);
    EXPECT_FALSE(combo->isEditable());
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(1), "b");
    EXPECT_TRUE(FindControl<QComboBox>(&m_dialog, 18)->isEditable());
}

TEST_F(DialogBuilderTest, RadioButtonsGroupFromOneGroupStartToTheNext) {
    QButtonGroup* first = RadioGroupOf(&m_dialog, 20);
    QButtonGroup* second = RadioGroupOf(&m_dialog, 30);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    // Other controls between radio buttons do not break a group; a GroupStart does.
    EXPECT_EQ(RadioGroupOf(&m_dialog, 22), first);
    EXPECT_EQ(RadioGroupOf(&m_dialog, 31), second);
    QButtonGroup* third = RadioGroupOf(&m_dialog, 32);
    EXPECT_NE(third, second);
    EXPECT_NE(third, nullptr);
    EXPECT_EQ(first->id(FindControl<QRadioButton>(&m_dialog, 21)), 21);

    FindControl<QRadioButton>(&m_dialog, 20)->setChecked(true);
    FindControl<QRadioButton>(&m_dialog, 30)->setChecked(true);
    FindControl<QRadioButton>(&m_dialog, 22)->setChecked(true);
    EXPECT_FALSE(FindControl<QRadioButton>(&m_dialog, 20)->isChecked());
    EXPECT_TRUE(FindControl<QRadioButton>(&m_dialog, 30)->isChecked());
    EXPECT_EQ(first->checkedId(), 22);
}

TEST_F(DialogBuilderTest, ButtonsOneAndTwoAcceptAndReject) {
    FindControl<QPushButton>(&m_dialog, 1)->click();
    EXPECT_EQ(m_dialog.result(), QDialog::Accepted);
    FindControl<QPushButton>(&m_dialog, 2)->click();
    EXPECT_EQ(m_dialog.result(), QDialog::Rejected);
}

} // namespace
} // namespace fellstride
