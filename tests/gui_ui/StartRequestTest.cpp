// The command line's files, and a second start handing them to the running window.

#include "WindowTestSupport.h"

#include "tests/import/TrackFixtures.h"
#include "ui/LogView.h"
#include "ui/MainView.h"
#include "ui/MainWindow.h"
#include "ui/SingleInstance.h"
#include "ui/StartRequest.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace fellstride::uitest {
namespace {

using Answer = Prompts::Answer;

// RequestOf sorts arguments: a name ending in .dat, in any letter case, is a data file and the
// last one wins, while every other file is an import. Relative names are made absolute against the
// current directory, and absolute ones are kept.
TEST(StartRequestTest, DataFilesAreOpenedAndEveryOtherFileImported) {
    // Trace: "/logs/a.dat" is replaced by "b.DAT", which becomes absolute. "run.gpx" becomes
    // absolute and "/in/ride.FIT" stays as given; both keep their order among the imports.
    const StartRequest request = RequestOf({"run.gpx", "/logs/a.dat", "b.DAT", "/in/ride.FIT"});
    EXPECT_EQ(request.dataFile, QDir::current().absoluteFilePath("b.DAT")) << "the last one";
    EXPECT_EQ(request.imports,
              QStringList({QDir::current().absoluteFilePath("run.gpx"), "/in/ride.FIT"}));
    EXPECT_TRUE(RequestOf({}).IsEmpty());
}

TEST(StartRequestTest, TravelsWholeBetweenInstances) {
    // A non-ASCII data file name, a space and a newline in the imports must all survive Encode and
    // Decode unchanged.
    const StartRequest request{"/logs/Läufe.dat", {"/in/a b.gpx", "/in/c\n.tcx"}};
    const std::optional<StartRequest> back = Decode(Encode(request));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->dataFile, request.dataFile);
    EXPECT_EQ(back->imports, request.imports);
    // Bytes Decode cannot parse give no request at all, not a partial one.
    EXPECT_FALSE(Decode(QByteArray("\x00\x00\x01", 3)).has_value());
}

// A window is running on a one-record log, and m_running listens on a socket under Home. Its
// requestReceived signal feeds TakeRequest, so a second start's files reach the window.
class SecondStartTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        SkipWelcome();
        WriteLogFile(DefaultDataPath(), {{.date = {2004, 5, 1}, .hundredths = 500}});
        ASSERT_TRUE(Start());
        ASSERT_TRUE(m_running.Listen());
        QObject::connect(&m_running, &SingleInstance::requestReceived, &Frame(),
                         &MainWindow::TakeRequest);
    }

    // A later start with these files: true once the window took them.
    bool StartAgainWith(const QStringList& files) {
        bool taken = false;
        // Connected after TakeRequest, and Qt calls slots in connection order, so taken turns true
        // only after the window has handled the request.
        QObject::connect(&m_running, &SingleInstance::requestReceived, [&taken] { taken = true; });
        // HandOver only sends the request; qWaitFor runs the event loop for up to 5000 ms until
        // the running side has received it.
        return SingleInstance(m_socket).HandOver(RequestOf(files)) &&
               QTest::qWaitFor([&taken] { return taken; }, 5000);
    }

    // Declared before m_running, so it is initialised first; m_running is built from it.
    QString m_socket = Home() + "/instance";
    SingleInstance m_running{m_socket};
};

TEST_F(SecondStartTest, ImportsItsFilesIntoTheRunningWindow) {
    const std::string start = "2024-05-01T12:00:00Z";
    QFile run(Home() + "/run.tcx");
    ASSERT_TRUE(run.open(QIODevice::WriteOnly));
    // A TCX file holding one running activity, for the running window to import.
    run.write(
        import::test::TcxText({{"Running", start, {{start, "1800", "5000", {140}}}}}).c_str());
    run.close();

    // Answer for the import summary box.
    m_prompts.QueueAnswer(Answer::Ok);
    ASSERT_TRUE(StartAgainWith({run.fileName()}));
    EXPECT_EQ(m_prompts.MessageTexts(),
              QStringList({"1 imported, 0 already in the log, 0 could not be read"}));
    // Two records: the one written in SetUp and the imported activity.
    EXPECT_EQ(RecordsInFile(DefaultDataPath()), 2);
}

TEST_F(SecondStartTest, OpensItsDataFileAsTheDataFileCommandDoes) {
    const QString other = Home() + "/other.dat";
    WriteLogFile(other, {{.date = {2005, 1, 1}, .hundredths = 100},
                         {.date = {2005, 1, 2}, .hundredths = 200}});
    ASSERT_TRUE(StartAgainWith({other}));
    EXPECT_EQ(List().Model().rowCount(), 2);
    // The lock moves with the data file: the new file's lock exists and the default one is gone.
    EXPECT_TRUE(QFile::exists(other + ".lock"));
    EXPECT_FALSE(QFile::exists(DefaultDataPath() + ".lock"));
}

TEST_F(SecondStartTest, NoRunningWindowTakesNothing) {
    // Nothing listens on this socket, so HandOver reports that no window took the request.
    EXPECT_FALSE(SingleInstance(Home() + "/nobody").HandOver(RequestOf({"run.gpx"})));
}

} // namespace
} // namespace fellstride::uitest
