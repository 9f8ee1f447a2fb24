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

TEST(StorePathTest, DirectoryAndFileNameAreJoinedOnce) {
    struct Case {
        std::u16string_view directory;
        std::u16string_view fileName;
        std::u16string_view expected;
    };
    const Case cases[] = {
        {u"/data", u"Log.dat", u"/data/Log.dat"},      {u"/data/", u"Log.dat", u"/data/Log.dat"},
        {u"\\Data\\", u"Log.dat", u"\\Data\\Log.dat"}, {u"/data", u"", u"/data/GenericDB.DAT"},
        {u"", u"/home/x/Log.dat", u"/home/x/Log.dat"}, {u"", u"", u""},
    };
    for (const Case& c : cases) {
        DataFileStore store(0, u"FellstrideDB", c.fileName, c.directory, DataFileStore::kSyncSlow);
        EXPECT_EQ(store.GetFilePath(), c.expected);
    }
}

TEST(StorePathTest, EmptyPathAndMissingHandleAreReported) {
    DataFileStore unnamed(0, u"", u"", u"", DataFileStore::kSyncSlow);
    EXPECT_EQ(unnamed.RetrieveDB(), kErrNoFilePath);
    DataFileStore closed(0, u"", u"/nowhere/x.dat", u"", DataFileStore::kSyncSlow);
    EXPECT_EQ(closed.RetrieveDB(), kErrNoFileHandle);
}

class LifecycleTest : public ::testing::Test {
protected:
    test::TempDir dir;
    std::string path = dir.File("log.dat");

    std::unique_ptr<DataFileStore> NewStore(const std::string& at, int syncMode) {
        return std::make_unique<DataFileStore>(0, u"FellstrideDB", FromUtf8(at), u"", syncMode);
    }
};

TEST_F(LifecycleTest, MissingFileIsANewDatabaseInSlowMode) {
    auto store = NewStore(path, DataFileStore::kSyncSlow);
    EXPECT_EQ(store->OpenStore(), kErrNewDatabase);
    store->SetAppInfoSupported(true);
    store->SetCategoriesSupported(true);
    EXPECT_EQ(store->PreAppInfoSync(), kErrNewDatabase);
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(LifecycleTest, UnknownSyncModeOpensNothing) {
    test::WriteBytes(path, MinimalLog::Build());
    auto store = NewStore(path, 9);
    EXPECT_EQ(store->OpenDB(), kErrBadSyncType);
    EXPECT_EQ(store->RetrieveDB(), kErrNoFileHandle);
    EXPECT_EQ(store->PostSync(0), kOk);
}

TEST_F(LifecycleTest, SecondPreAppInfoSyncDoesNotReadTheFileAgain) {
    test::WriteBytes(path, MinimalLog::Build());
    int result = -1;
    auto store = test::LoadStore(path, result);
    ASSERT_EQ(result, kOk);
    EXPECT_EQ(store->OpenStore(), kOk);
    EXPECT_EQ(store->PreAppInfoSync(), kOk);
    std::uint32_t count = 0;
    ASSERT_EQ(store->GetRecordCount(count), kOk);
    EXPECT_EQ(count, 2u);
    EXPECT_NE(store->GetCategoryMgr(), nullptr) << "categories are extracted again";
}

TEST_F(LifecycleTest, DoNothingModeNeitherReadsNorWrites) {
    test::WriteBytes(path, MinimalLog::Build());
    auto store = NewStore(path, DataFileStore::kSyncDoNothing);
    EXPECT_EQ(store->OpenStore(), kOk);
    EXPECT_EQ(store->PreSync(), kOk);
    std::uint32_t count = 0;
    ASSERT_EQ(store->GetRecordCount(count), kOk);
    EXPECT_EQ(count, 0u);
    store->SetDirty(true);
    EXPECT_EQ(store->PostSync(0), kOk);
    EXPECT_EQ(test::ReadBytes(path), MinimalLog::Build());
}

// File calls that fail at one chosen step, as a full disk or a failing rename
// would.
class FailingCalls : public FileCalls {
public:
    enum class Step { Write, Fsync, Rename };
    explicit FailingCalls(Step step) : m_step(step) {}

    ssize_t Write(int fd, const void* buffer, std::size_t count) override {
        if (m_step == Step::Write) {
            errno = ENOSPC;
            return -1;
        }
        return FileCalls::Write(fd, buffer, count);
    }
    int Fsync(int fd) override {
        return m_step == Step::Fsync ? (errno = EIO, -1) : FileCalls::Fsync(fd);
    }
    int Rename(const char* from, const char* to) override {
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
        ASSERT_EQ(store->AddNewRecord(record), kOk);

        FailingCalls failing(step);
        store->SetFileCalls(failing);
        EXPECT_EQ(test::SaveStore(*store), kErrWriteFailed);
        EXPECT_EQ(test::ReadBytes(path), original);
        EXPECT_TRUE(store->IsDirty());
        EXPECT_EQ(dir.Entries(), std::vector<std::string>{"log.dat"}) << "no temporary left";

        store->SetFileCalls(DefaultFileCalls());
        EXPECT_EQ(test::SaveStore(*store), kOk);
        EXPECT_FALSE(store->IsDirty());
        EXPECT_EQ(test::ReadBytes(path).size(), original.size() + 40);
    }
}

TEST_F(LifecycleTest, SaveIntoAMissingFolderFails) {
    auto store = NewStore(dir.File("missing/log.dat"), DataFileStore::kSyncSlow);
    EXPECT_EQ(store->OpenStore(), kErrNewDatabase);
    store->SetAppInfoSupported(true);
    store->SetCategoriesSupported(true);
    ASSERT_EQ(store->PreAppInfoSync(), kErrNewDatabase);
    ASSERT_EQ(store->SetDBInfo(u"FellstrideDB", 8, 0x44415441, 0x5A656C6B, 1, 0, 0, 0, 0), kOk);
    EXPECT_EQ(store->PostSync(0), kErrWriteFailed);
    EXPECT_TRUE(store->IsDirty());
}

TEST_F(LifecycleTest, PathOfSeveralHundredCharactersWorks) {
    std::string deep = dir.Path();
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
    auto store = NewStore(tooLong, DataFileStore::kSyncSlow);
    EXPECT_EQ(store->OpenStore(), kErrNameTooLong);
    store->SetAppInfoSupported(true);
    EXPECT_EQ(store->PreAppInfoSync(), kErrNameTooLong);
    store->SetDirty(true);
    EXPECT_EQ(store->StoreDB(0), kErrNameTooLong);

    const std::u16string withNul = FromUtf8(path) + u'\0' + u"x";
    DataFileStore nul(0, u"FellstrideDB", withNul, u"", DataFileStore::kSyncSlow);
    EXPECT_EQ(nul.OpenStore(), kErrNameTooLong);

    auto named = NewStore(path, DataFileStore::kSyncSlow);
    EXPECT_EQ(named->SetDBInfo(std::u16string(32, u'n'), 8, 0, 0, 1, 0, 0, 0, 0), kErrNameTooLong);
    EXPECT_EQ(named->GetDBInfo(), nullptr);
    ASSERT_EQ(named->SetDBInfo(std::u16string(31, u'n'), 8, 0, 0, 1, 0, 0, 0, 0), kOk);
    EXPECT_EQ(named->GetDBInfo()->GetName(), std::u16string(31, u'n'));
}

TEST_F(LifecycleTest, SetDBInfoFillsTheHeader) {
    auto store = NewStore(path, DataFileStore::kSyncSlow);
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
