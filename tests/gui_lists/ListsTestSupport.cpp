/*
 * Helpers the list editor tests use to drive a ListEditDialog through child controls found by
 * resource control id, and to check the program error prompt an action raises through the scripted
 * prompts the fixture installs.
 */
#include "ListsTestSupport.h"

#include "dialogs/ProgramError.h"
#include "platform/qt/DialogBuilder.h"
#include "res/EditListTemplate.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace fellstride::test {

void ListsTest::Select(ListEditDialog& editor, int row) {
    FindControl<QListWidget>(&editor, res::kEditListItems)->setCurrentRow(row);
}

QStringList ListsTest::Rows(const ListEditDialog& editor) {
    const auto* list = FindControl<QListWidget>(&editor, res::kEditListItems);
    QStringList rows;
    for (int i = 0; i < list->count(); ++i) {
        rows.append(list->item(i)->text());
    }
    return rows;
}

void ListsTest::Click(ListEditDialog& editor, const ControlId& buttonId) {
    FindControl<QPushButton>(&editor, buttonId)->click();
}

// Clearing first makes the count cover only this action. The queued Ok answers the one prompt, and
// ASSERT_EQ stops the test before front() is read when nothing was shown.
void ListsTest::ExpectProgramError(int id, const std::function<void()>& action) {
    m_prompts.ClearShown();
    m_prompts.QueueAnswer(Prompts::Answer::Ok);
    action();
    ASSERT_EQ(m_prompts.Shown().size(), 1u);
    EXPECT_EQ(m_prompts.Shown().front().caption, QStringLiteral("Program Error"));
    EXPECT_EQ(m_prompts.Shown().front().text, ProgramErrorText(id));
}

} // namespace fellstride::test
