// The table of situations run against the session itself. The window
// (tests/gui_ui) and the import (tests/cli) run the same table.

#include "SessionFolder.h"

#include "platform/core/Utf8.h"
#include "session/LogSession.h"
#include "tests/support/LogSituations.h"

#include <filesystem>

namespace fellstride::test {
namespace {

using SituationTableTest = SessionTest;

// An empty phrase requires the message to be empty; otherwise the phrase only has to appear
// somewhere in the message.
void ExpectTold(const UserText& message, const char* phrase) {
    const std::string told = ToUtf8(message.English());
    if (*phrase == '\0') {
        EXPECT_EQ(told, "");
    } else {
        EXPECT_NE(told.find(phrase), std::string::npos) << told;
    }
}

TEST_F(SituationTableTest, EverySituationEndsAsTheTableSays) {
    int number = 0;
    for (const LogSituation& situation : LogSituations()) {
        SCOPED_TRACE(situation.name);
        // Each situation gets its own numbered folder, so files left by one cannot change how the
        // next one opens.
        const std::string folder = File("situation-" + std::to_string(++number));
        std::filesystem::create_directory(folder);
        const std::string log = folder + "/log.dat";
        // Whatever prepare returns is held until the round ends, so what it set up lasts through
        // the open and the save.
        const std::shared_ptr<void> kept = situation.prepare(log);
        // The snapshot taken before the session starts is what ExpectWhatIsLeft compares the files
        // against afterwards.
        const std::string before = Snapshot(log);
        {
            LogSession session(&m_watch);
            SessionResult opened = session.Open(log);
            EXPECT_EQ(opened.outcome, situation.opened);
            ExpectTold(opened.message, situation.told);
            // A lock held elsewhere is declined, so such a situation goes on with the log open
            // read-only.
            if (opened.outcome == SessionOutcome::LockedElsewhere) {
                opened = session.DeclineLock();
                EXPECT_TRUE(session.IsReadOnly());
                EXPECT_TRUE(session.HasLog());
            }
            // The meanwhile step and the change run only when a log is open; Save is called either
            // way, so a failed open is still checked for its save outcome.
            if (session.HasLog()) {
                if (situation.meanwhile) {
                    situation.meanwhile(log);
                }
                MakeTheChange(session.Log(), situation);
            }
            const SessionResult saved = session.Save();
            EXPECT_EQ(saved.outcome, situation.saved);
            if (*situation.savedTold != '\0') {
                ExpectTold(saved.message, situation.savedTold);
            }
            // Changes stay marked as modified only when the table expects the save to fail.
            EXPECT_EQ(session.IsModified(), situation.saved == SessionOutcome::NotSaved);
        }
        ExpectWhatIsLeft(situation, log, before);
    }
}

} // namespace
} // namespace fellstride::test
