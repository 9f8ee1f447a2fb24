// The table of situations the session and the import run too, run through
// the window: it says the same, and leaves the same on the disk. Where the
// user is asked, the window's user declines, as the import refuses.

#include "WindowTestSupport.h"

#include "model/LogDocument.h"
#include "tests/support/LogSituations.h"
#include "ui/MainView.h"

#include <QDir>

namespace fellstride::uitest {
namespace {

using Answer = Prompts::Answer;
using test::LogSituation;

class SituationTableTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        SkipWelcome();
    }

    // The answers to every box the situation brings up.
    void QueueAnswers(const LogSituation& situation) {
        switch (situation.opened) {
        case SessionOutcome::Unreadable:
            m_prompts.QueueAnswer(Answer::No); // no retry ...
            m_prompts.QueueFile(std::nullopt); // ... and no other file
            break;
        case SessionOutcome::LockedElsewhere:
            m_prompts.QueueAnswer(Answer::No); // the lock is not taken over ...
            m_prompts.QueueAnswer(Answer::Ok); // ... and the log opens read-only
            break;
        default:
            if (*situation.told != '\0') {
                m_prompts.QueueAnswer(Answer::Ok);
            }
            break;
        }
        if (*situation.savedTold != '\0') {
            m_prompts.QueueAnswer(Answer::Ok);
        }
    }
};

TEST_F(SituationTableTest, EverySituationEndsAsTheTableSays) {
    int number = 0;
    for (const LogSituation& situation : test::LogSituations()) {
        SCOPED_TRACE(situation.name);
        const QString folder = Home() + "/situation-" + QString::number(++number);
        ASSERT_TRUE(QDir().mkpath(folder));
        const std::string log = (folder + "/log.dat").toStdString();
        const std::shared_ptr<void> kept = situation.prepare(log);
        const std::string before = test::Snapshot(log);
        WriteSetting(setting::DataFile, QString::fromStdString(log));
        m_prompts.ClearShown();
        QueueAnswers(situation);

        const bool started = Start();
        EXPECT_EQ(started, situation.opened != SessionOutcome::LockedHere);
        const QStringList told = m_prompts.MessageTexts();
        if (*situation.told == '\0') {
            EXPECT_TRUE(told.isEmpty()) << told.join("|").toStdString();
        } else {
            ASSERT_FALSE(told.isEmpty());
            EXPECT_TRUE(told[0].contains(situation.told)) << told[0].toStdString();
        }
        if (started && View().Log().IsUsable()) {
            if (situation.meanwhile) {
                situation.meanwhile(log);
            }
            test::MakeTheChange(View().Log(), situation);
            View().CommitChanges(true);
            const QStringList all = m_prompts.MessageTexts();
            if (*situation.savedTold == '\0') {
                EXPECT_EQ(all.size(), told.size()) << all.join("|").toStdString();
            } else {
                ASSERT_EQ(all.size(), told.size() + 1);
                EXPECT_TRUE(all.last().contains(situation.savedTold)) << all.last().toStdString();
            }
            EXPECT_EQ(View().IsModified(), situation.saved == SessionOutcome::NotSaved);
        }
        EXPECT_TRUE(m_prompts.AllAnswersUsed());
        Stop();

        test::ExpectWhatIsLeft(situation, log, before);
    }
}

} // namespace
} // namespace fellstride::uitest
