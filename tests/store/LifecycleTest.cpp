/*
 * Covers the store's life apart from the byte layout: what Load answers for each kind of path,
 * reloading, saving without a header, saving through failing file calls, and limits on path and
 * name length. Each test builds a DataFileStore on a path inside a temporary directory, then
 * loads, maybe edits, and saves. It then inspects the directory listing and the file's bytes.
 * FailingCalls makes write, fsync or rename fail at one chosen step. This shows that a failed save
 * leaves the previous file and no temporary behind.
 */
#include "StoreFixture.h"
#include "platform/core/Utf8.h"
#include "store/ResultCodes.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

namespace fellstride {
namespace {

using test::Bytes;
using test::MinimalLog;

// What Load answers for each kind of path, and that a failed load leaves an
// empty store that writes nothing.
TEST(StoreLoadTest, ResultCodesByPath) {
    test::TempDir dir;
    test::WriteBytes(dir.File("log.dat"), MinimalLog::Build());
    struct Case {
        const char* what;
        std::u16string path;
        int expected;
        int records;
    };
    // A missing file, a missing folder and a folder at the path all count as a new database. A
    // 4096-character component or an embedded NUL gives kErrNameTooLong.
    const Case cases[] = {
        {"a log", FromUtf8(dir.File("log.dat")), kOk, 2},
        {"no path", u"", kErrNoFilePath, 0},
        {"no file", FromUtf8(dir.File("missing.dat")), kErrNewDatabase, 0},
        {"no folder", FromUtf8(dir.File("missing/log.dat")), kErrNewDatabase, 0},
        {"a folder", FromUtf8(dir.Path()), kErrNewDatabase, 0},
        {"path too long", FromUtf8(dir.Path() + "/" + std::string(4096, 'x')), kErrNameTooLong, 0},
        {"path with a NUL", FromUtf8(dir.File("log.dat")) + u'\0' + u"x", kErrNameTooLong, 0},
    };
    for (const Case& c : cases) {
        DataFileStore store(c.path, u"FellstrideDB");
        // The path is kept exactly as given, even when Load refuses it.
        EXPECT_EQ(store.GetFilePath(), c.path) << c.what;
        EXPECT_EQ(store.Load(), c.expected) << c.what;
        EXPECT_EQ(store.Records().RecordCount(), c.records) << c.what;
        EXPECT_FALSE(store.IsDirty()) << c.what;
        // No case is dirty after Load, so each Save returns kOk and writes nothing. Afterwards the
        // directory must still hold only the original log.
        EXPECT_EQ(store.Save(), kOk) << c.what << ": a clean store writes nothing";
    }
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"log.dat"});
    EXPECT_EQ(test::ReadBytes(dir.File("log.dat")), MinimalLog::Build());
}

class LifecycleTest : public ::testing::Test {
protected:
    test::TempDir dir;
    std::string path = dir.File("log.dat");

    // Built without loading, so the store has no header yet.
    std::unique_ptr<DataFileStore> NewStore(const std::string& at) {
        return std::make_unique<DataFileStore>(FromUtf8(at), u"FellstrideDB");
    }
};

TEST_F(LifecycleTest, MissingFileLeavesNoFileBehind) {
    auto store = NewStore(path);
    EXPECT_EQ(store->Load(), kErrNewDatabase);
    EXPECT_EQ(store->GetLastFileError().kind, FileKind::Missing);
    // A load that finds no file must not create one, and the last file error records the file as
    // missing.
    EXPECT_FALSE(std::filesystem::exists(path));
}

// Loading again replaces what the store held with the file's content: nothing
// is read twice, and unsaved changes go.
TEST_F(LifecycleTest, LoadingAgainReadsTheFileAfresh) {
    test::WriteBytes(path, MinimalLog::Build());
    int result = -1;
    auto store = test::LoadStore(path, result);
    ASSERT_EQ(result, kOk);
    // The unsaved third record must be dropped by the second Load.
    ASSERT_EQ(test::AddRecord(*store, 3, {'n'}), kOk);
    EXPECT_EQ(store->Load(), kOk);
    EXPECT_EQ(store->Records().RecordCount(), 2);
    EXPECT_FALSE(store->IsDirty());
    ASSERT_NE(store->Categories(), nullptr) << "categories are extracted again";
    EXPECT_EQ(store->Categories()->GetCount(), 1);
    // Dirty is forced so the save really writes, and the output must match the log as first read.
    store->SetDirty(true);
    EXPECT_EQ(test::SaveStore(*store), kOk);
    EXPECT_EQ(test::ReadBytes(path), MinimalLog::Build());
}

TEST_F(LifecycleTest, UnloadedStoreReadsNothingAndSavesOnlyWithAHeader) {
    test::WriteBytes(path, MinimalLog::Build());
    auto store = NewStore(path);
    EXPECT_EQ(store->Records().RecordCount(), 0);
    EXPECT_EQ(store->Categories(), nullptr);
    store->SetDirty(true);
    // A store that never got a header refuses to save and leaves the file as it was.
    EXPECT_EQ(store->Save(), kErrNoHeader);
    EXPECT_EQ(test::ReadBytes(path), MinimalLog::Build());
}

// File calls that fail at one chosen step, as a full disk or a failing rename
// would.
class FailingCalls : public FileCalls {
public:
    enum class Step { Write, Fsync, Rename };
    // Calls at steps other than the chosen one go through to the base FileCalls.
    explicit FailingCalls(Step step) : m_step(step) {}

    ssize_t Write(int fd, const void* buffer, std::size_t count) override {
        if (m_step == Step::Write) {
            // ENOSPC stands for a full disk.
            errno = ENOSPC;
            return -1;
        }
        return FileCalls::Write(fd, buffer, count);
    }
    int Fsync(int fd) override {
        // The comma expression sets errno and then yields -1, as a failing system call does.
        return m_step == Step::Fsync ? (errno = EIO, -1) : FileCalls::Fsync(fd);
    }
    int Rename(const char* from, const char* to) override {
        // EXDEV stands for a rename across file systems.
        return m_step == Step::Rename ? (errno = EXDEV, -1) : FileCalls::Rename(from, to);
    }

private:
    Step m_step;
};

TEST_F(LifecycleTest, FailedSaveKeepsThePreviousFileAndStaysDirty) {
    for (auto step :
         {FailingCalls::Step::Write, FailingCalls::Step::Fsync, FailingCalls::Step::Rename}) {
        const Bytes original = MinimalLog::Build();
        test::WriteBytes(path, original);
        int result = -1;
        auto store = test::LoadStore(path, result);
        ASSERT_EQ(result, kOk);
        RawRecord record;
        record.SetId(3);
        // An empty record with id 3 makes the store dirty and adds one entry when saved.
        ASSERT_EQ(store->AddNewRecord(record), kOk);

        FailingCalls failing(step);
        store->SetFileCalls(failing);
        // For every step the save must report kErrWriteFailed, keep the original bytes, stay dirty
        // and leave no temporary file.
        EXPECT_EQ(test::SaveStore(*store), kErrWriteFailed);
        EXPECT_EQ(test::ReadBytes(path), original);
        EXPECT_TRUE(store->IsDirty());
        EXPECT_EQ(dir.Entries(), std::vector<std::string>{"log.dat"}) << "no temporary left";

        // The default calls are set back before the retry and before failing goes out of scope.
        store->SetFileCalls(DefaultFileCalls());
        EXPECT_EQ(test::SaveStore(*store), kOk);
        EXPECT_FALSE(store->IsDirty());
        // The retried save adds the new record as a 40-byte entry header with no data, so the file
        // grows by exactly 40 bytes.
        EXPECT_EQ(test::ReadBytes(path).size(), original.size() + 40);
    }
}

TEST_F(LifecycleTest, SaveIntoAMissingFolderFails) {
    auto store = NewStore(dir.File("missing/log.dat"));
    ASSERT_EQ(store->Load(), kErrNewDatabase);
    ASSERT_EQ(store->SetDBInfo(u"FellstrideDB", 8, 0x44415441, 0x5A656C6B, 1, 0, 0, 0, 0), kOk);
    // A new log whose folder does not exist cannot be written, and the store stays dirty.
    EXPECT_EQ(store->Save(), kErrWriteFailed);
    EXPECT_TRUE(store->IsDirty());
}

TEST_F(LifecycleTest, PathOfSeveralHundredCharactersWorks) {
    std::string deep = dir.Path();
    // Four nested 150-character folders and a 204-character file name make a path over 800
    // characters long.
    for (int i = 0; i < 4; ++i) {
        deep += "/" + std::string(150, static_cast<char>('a' + i));
    }
    std::filesystem::create_directories(deep);
    const std::string longPath = deep + "/" + std::string(200, 'f') + ".dat";
    ASSERT_GT(longPath.size(), 800u);
    test::WriteBytes(longPath, MinimalLog::Build());

    int result = -1;
    auto store = test::LoadStore(longPath, result);
    ASSERT_EQ(result, kOk);
    store->SetDirty(true);
    EXPECT_EQ(test::SaveStore(*store), kOk);
    EXPECT_EQ(test::ReadBytes(longPath), MinimalLog::Build());
}

TEST_F(LifecycleTest, OverlongPathsAndNamesAreRefused) {
    const std::string tooLong = dir.Path() + "/" + std::string(4096, 'x');
    auto store = NewStore(tooLong);
    // Load and Save both refuse the overlong path.
    EXPECT_EQ(store->Load(), kErrNameTooLong);
    store->SetDirty(true);
    EXPECT_EQ(store->Save(), kErrNameTooLong);

    // A 32-unit database name is refused both at load and by SetDBInfo, which then sets no header.
    // A 31-unit name is accepted and read back whole.
    DataFileStore longName(FromUtf8(path), std::u16string(32, u'n'));
    EXPECT_EQ(longName.Load(), kErrNameTooLong);

    auto named = NewStore(path);
    EXPECT_EQ(named->SetDBInfo(std::u16string(32, u'n'), 8, 0, 0, 1, 0, 0, 0, 0), kErrNameTooLong);
    EXPECT_EQ(named->GetDBInfo(), nullptr);
    ASSERT_EQ(named->SetDBInfo(std::u16string(31, u'n'), 8, 0, 0, 1, 0, 0, 0, 0), kOk);
    EXPECT_EQ(named->GetDBInfo()->GetName(), std::u16string(31, u'n'));
}

TEST_F(LifecycleTest, SetDBInfoFillsTheHeader) {
    auto store = NewStore(path);
    ASSERT_EQ(store->SetDBInfo(u"Name", 8, 0x44415441, 0x5A656C6B, 1, 2, 3, 1, 4), kOk);
    EXPECT_TRUE(store->IsDirty());
    const DatabaseHeader* header = store->GetDBInfo();
    EXPECT_EQ(header->GetInfoVersion(), 1);
    EXPECT_EQ(header->GetReserved1(), 1u);
    EXPECT_EQ(header->GetReserved2(), 2u);
    EXPECT_EQ(header->GetReserved3(), 3u);
    EXPECT_EQ(header->GetReserved4(), 4u);
    EXPECT_EQ(header->GetVersion(), 1u);
}

} // namespace
} // namespace fellstride
