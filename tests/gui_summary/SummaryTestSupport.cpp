/*
 * Gives screens a LogContext that points at a ScreenLog's own members, so the ScreenLog must
 * outlive any context or screen made from it, and checks that an action raises exactly one program
 * error.
 */
#include "SummaryTestSupport.h"

namespace fellstride::test {

LogContext ScreenLog::Context() {
    LogContext log;
    log.document = &Document();
    log.appInfo = &AppInfo();
    log.prefs = &prefs;
    log.settings = &settings;
    log.items = &items;
    log.filters = &filters;
    log.clock = &clock;
    return log;
}

void GuiTest::ExpectProgramError(int id, const std::function<void()>& action) {
    m_prompts.ClearShown();
    // The Ok is queued before the action, since the error prompt is answered while the action
    // runs.
    m_prompts.QueueAnswer(Prompts::Answer::Ok);
    action();
    ASSERT_EQ(m_prompts.Shown().size(), 1u);
    EXPECT_TRUE(m_prompts.Shown()[0].text.startsWith(QStringLiteral("Error %1 ").arg(id)))
        << m_prompts.Shown()[0].text.toStdString();
    EXPECT_EQ(m_prompts.Shown()[0].caption, QStringLiteral("Program Error"));
}

} // namespace fellstride::test
