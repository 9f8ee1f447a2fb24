/*
 * Checks that ShowProgramError shows a warning with an Ok button and the caption "Program Error".
 * Its text is "Error", the number and the table text, and this holds even for an id outside the
 * table.
 */
#include "ListsTestSupport.h"

#include "dialogs/ProgramError.h"
#include "res/ProgramErrors.h"

namespace fellstride::test {
namespace {

using ProgramErrorTest = ListsTest;

TEST_F(ProgramErrorTest, ShowsNumberAndFullTableText) {
    // An id with no table text still gets its number, followed by a space and nothing more.
    constexpr int kNotInTheTable = 4242;
    const struct {
        int id;
        const char* text;
    } cases[] = {
        {res::kErrorInvalidDataFile, "Error 1010 Invalid data filename."},
        {res::kErrorNothingSelected, "Error 1015 No entry is selected."},
        {res::kErrorCannotRemove, "Error 1017 Can't remove that item from the list."},
        {res::kErrorUnexpected, "Error 1018 An unexpected error occurred."},
        // Longer than 100 characters: shown in full.
        {res::kErrorListOutOfStep,
         "Error 1007 There was a synchronization problem encountered while editing the "
         "list.  You should exit and restart the program."},
        {kNotInTheTable, "Error 4242 "},
    };
    // One Ok is queued per case, so each warning is answered. The prompts are recorded in order,
    // which lets the second loop pair them with the cases by index.
    for (const auto& c : cases) {
        m_prompts.QueueAnswer(Prompts::Answer::Ok);
        ShowProgramError(c.id);
    }
    ASSERT_EQ(m_prompts.Shown().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& shown = m_prompts.Shown()[i];
        EXPECT_EQ(shown.text, QString::fromUtf8(cases[i].text));
        EXPECT_EQ(shown.caption, "Program Error");
        EXPECT_EQ(shown.icon, Prompts::Icon::Warning);
        EXPECT_EQ(shown.buttons, Prompts::Buttons::Ok);
    }
}

} // namespace
} // namespace fellstride::test
