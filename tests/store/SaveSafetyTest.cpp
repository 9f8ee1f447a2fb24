// Saves that meet links, permissions, failing file calls and leftovers: the
// file on disk is always the old one or the new one, whole.

#include "StoreFixture.h"
#include "platform/core/Utf8.h"
#include "store/ResultCodes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fellstride {
namespace {

using test::Bytes;
using test::MinimalLog;

// The data of record id 3; AddNewRecord adds it and WithNewRecord gives the bytes a save of that
// change must produce.
const Bytes kNewData = {'n', 'e', 'w'};

Bytes WithNewRecord() {
    return MinimalLog::BuildPlus(3, kNewData);
}

void AddNewRecord(DataFileStore& store) {
    ASSERT_EQ(test::AddRecord(store, 3, kNewData), kOk);
}

// Keeps only the permission, setuid, setgid and sticky bits, so a regular 0644 file gives 0644.
mode_t ModeOf(const std::string& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

// Each test gets its own TempDir, with path naming log.dat inside it.
class SaveSafetyTest : public ::testing::Test {
protected:
    test::TempDir dir;
    // It must be declared after dir, because members are initialised in order and File needs dir
    // to exist.
    std::string path = dir.File("log.dat");

    // Loads the minimal log from at (written to file first) and adds a record.
    std::unique_ptr<DataFileStore> LoadAndChange(const std::string& at, const std::string& file) {
        // The bytes go to file but the load goes through at, so at can be a link leading to file.
        test::WriteBytes(file, MinimalLog::Build());
        int result = -1;
        auto store = test::LoadStore(at, result);
        EXPECT_EQ(result, kOk);
        // The added record gives the store a change, so a save has something new to write.
        AddNewRecord(*store);
        return store;
    }

    std::vector<std::string> Entries(const std::string& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(SaveSafetyTest, SaveThroughALinkReplacesItsTargetAndKeepsTheLink) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links; // link, what it points to
    };
    // "REAL" stands in for the absolute target path; the other targets are relative, so they
    // resolve from root, where each link sits.
    const Case cases[] = {
        {"absolute", {{"link.dat", "REAL"}}},
        {"relative", {{"link.dat", "real/log.dat"}}},
        {"chain", {{"link.dat", "hop.dat"}, {"hop.dat", "real/log.dat"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir root;
        std::filesystem::create_directory(root.File("real"));
        const std::string real = root.File("real/log.dat");
        for (const auto& [link, to] : c.links) {
            std::filesystem::create_symlink(to == "REAL" ? real : to, root.File(link));
        }
        auto store = LoadAndChange(root.File("link.dat"), real);
        ASSERT_EQ(test::SaveStore(*store), kOk);

        EXPECT_TRUE(std::filesystem::is_symlink(root.File("link.dat")));
        EXPECT_EQ(test::ReadBytes(real), WithNewRecord());
        // A temporary file would sit beside the target in real; none may remain after the rename.
        EXPECT_EQ(Entries(root.File("real")), std::vector<std::string>{"log.dat"});
        // The root holds the real folder plus each link, so the chain case expects 1 + 2 = 3
        // entries.
        EXPECT_EQ(Entries(root.Path()).size(), 1 + c.links.size()) << "nothing beside the links";
    }
}

TEST_F(SaveSafetyTest, LinkThatPointsNowhereIsReportedNotReplaced) {
    const std::string link = dir.File("link.dat");
    std::filesystem::create_symlink(dir.File("gone/log.dat"), link);
    int result = -1;
    auto store = test::LoadStore(link, result);
    ASSERT_EQ(result, kErrNewDatabase);
    EXPECT_EQ(store->GetLastFileError().kind, FileKind::DanglingLink);
    // Gives the new store database info, so Save has content to write and fails only on the link.
    ASSERT_EQ(store->SetDBInfo(u"FellstrideDB", 8, 0x44415441, 0x5A656C6B, 1, 0, 0, 0, 0), kOk);

    EXPECT_EQ(store->Save(), kErrWriteFailed);
    EXPECT_EQ(store->GetLastFileError().kind, FileKind::DanglingLink);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(std::filesystem::read_symlink(link), dir.File("gone/log.dat"));
    // Nothing was created at the link's target or beside the link.
    EXPECT_EQ(Entries(dir.Path()), std::vector<std::string>{"link.dat"});
    EXPECT_NE(ToUtf8(DescribeFileError(store->GetLastFileError(), link))
                  .find("is a symbolic link to a file that does not exist"),
              std::string::npos);
}

TEST_F(SaveSafetyTest, NewFileKeepsTheModeOwnerAndGroupOfTheOldOne) {
    for (const mode_t mode : {0600, 0640, 0664}) {
        // Each pass rewrites log.dat with the minimal log before the mode is set.
        auto store = LoadAndChange(path, path);
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        // Only root can give the file arbitrary owner and group ids, so that part is checked only
        // when running as root.
        const bool asRoot = ::geteuid() == 0;
        if (asRoot) {
            ASSERT_EQ(::chown(path.c_str(), 4321, 8765), 0);
        }
        ASSERT_EQ(test::SaveStore(*store), kOk);
        EXPECT_EQ(ModeOf(path), mode);
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        if (asRoot) {
            EXPECT_EQ(info.st_uid, 4321u);
            EXPECT_EQ(info.st_gid, 8765u);
        }
    }
}

TEST_F(SaveSafetyTest, WriteProtectedFileIsNotReplaced) {
    auto store = LoadAndChange(path, path);
    // Save stops at CheckWritable, before any temporary file exists, and the store stays dirty.
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    EXPECT_EQ(test::SaveStore(*store), kErrWriteFailed);
    EXPECT_EQ(store->GetLastFileError().step, FileStep::CheckWritable);
    EXPECT_EQ(test::ReadBytes(path), MinimalLog::Build());
    EXPECT_EQ(ModeOf(path), 0444u);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"log.dat"});
    EXPECT_TRUE(store->IsDirty());
    EXPECT_NE(ToUtf8(DescribeFileError(store->GetLastFileError(), path)).find("write-protected"),
              std::string::npos);

    // Once the file is writable again, the same pending change saves with no further edit.
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    EXPECT_EQ(test::SaveStore(*store), kOk);
    EXPECT_EQ(test::ReadBytes(path), WithNewRecord());
}

TEST_F(SaveSafetyTest, SomethingOtherThanAFileIsNeverReplaced) {
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    int result = -1;
    auto store = test::LoadStore(path, result);
    EXPECT_EQ(result, kErrNewDatabase);
    EXPECT_EQ(store->GetLastFileError().kind, FileKind::NamedPipe);
    // Load left nothing to save, so the store is marked dirty by hand to force a save attempt.
    store->SetDirty(true);
    EXPECT_EQ(store->Save(), kErrWriteFailed);
    EXPECT_EQ(store->GetLastFileError().kind, FileKind::NamedPipe);
    EXPECT_EQ(std::filesystem::status(path).type(), std::filesystem::file_type::fifo);
}

// Fails the call with the given number, counted from 0, and counts them all.
class NthCallFails : public FileCalls {
public:
    // With failing at -1 no index ever matches, so every call goes through and is only counted.
    explicit NthCallFails(int failing, int error = EIO) : m_failing(failing), m_error(error) {}

    int Open(const char* path, int flags, unsigned mode) override {
        return Next("open") ? FileCalls::Open(path, flags, mode) : Fail();
    }
    ssize_t Write(int fd, const void* buffer, std::size_t count) override {
        return Next("write") ? FileCalls::Write(fd, buffer, count) : Fail();
    }
    ssize_t Read(int fd, void* buffer, std::size_t count) override {
        return Next("read") ? FileCalls::Read(fd, buffer, count) : Fail();
    }
    int Fsync(int fd) override { return Next("fsync") ? FileCalls::Fsync(fd) : Fail(); }
    // A failing close still releases the descriptor, as the system's does.
    int Close(int fd) override {
        // The descriptor is closed before the call is judged, so a reported failure still leaves
        // it released.
        const int closed = FileCalls::Close(fd);
        return Next("close") ? closed : Fail();
    }
    int Rename(const char* from, const char* to) override {
        return Next("rename") ? FileCalls::Rename(from, to) : Fail();
    }

    const std::vector<std::string>& Calls() const { return m_calls; }

private:
    // The name is recorded first, so the index is size - 1 and failing 0 hits the first call.
    bool Next(const char* name) {
        m_calls.emplace_back(name);
        return static_cast<int>(m_calls.size()) - 1 != m_failing;
    }
    int Fail() const {
        errno = m_error;
        return -1;
    }

    int m_failing;
    int m_error;
    std::vector<std::string> m_calls;
};

TEST_F(SaveSafetyTest, EveryFailingFileCallOfASaveKeepsTheOldFileWhole) {
    // This first, clean save records the order of calls that the loop then fails one by one.
    NthCallFails counting(-1);
    {
        auto store = LoadAndChange(path, path);
        store->SetFileCalls(counting);
        ASSERT_EQ(test::SaveStore(*store), kOk);
    }
    const std::vector<std::string> calls = counting.Calls();
    const std::vector<std::string> expected = {"open",   "write", "fsync", "close",
                                               "rename", "open",  "fsync", "close"};
    ASSERT_EQ(calls, expected) << "the temporary file, then the folder";
    // Indices into the expected list: 4 is the rename of the temporary file, 6 is the sync of the
    // folder.
    const int renameAt = 4;
    const int folderSyncAt = 6;

    for (int failing = 0; failing < static_cast<int>(calls.size()); ++failing) {
        SCOPED_TRACE(std::to_string(failing) + ": " + calls[failing]);
        auto store = LoadAndChange(path, path);
        NthCallFails faulty(failing);
        store->SetFileCalls(faulty);
        const int result = test::SaveStore(*store);
        const FileError& failure = store->GetLastFileError();
        EXPECT_EQ(dir.Entries(), std::vector<std::string>{"log.dat"}) << "no temporary left";
        // Up to the rename the old file stays; later failures at index 5, 6 or 7 come after the
        // new file is in place. Only index 6 records a step, so a failing folder open or close
        // leaves FileStep::None.
        if (failing <= renameAt) {
            EXPECT_EQ(result, kErrWriteFailed);
            EXPECT_EQ(failure.error, EIO);
            EXPECT_EQ(test::ReadBytes(path), MinimalLog::Build());
            EXPECT_TRUE(store->IsDirty());
        } else {
            // The new file is in place, so the save is done; a sync that the
            // disk refused is told beside it.
            EXPECT_EQ(test::ReadBytes(path), WithNewRecord());
            EXPECT_EQ(result, kOk);
            EXPECT_FALSE(store->IsDirty());
            EXPECT_EQ(failure.step,
                      failing == folderSyncAt ? FileStep::FolderSync : FileStep::None);
        }
        // A save with the real calls must then succeed and clear the error, so a failed save never
        // blocks the next one.
        store->SetFileCalls(DefaultFileCalls());
        EXPECT_EQ(test::SaveStore(*store), kOk);
        EXPECT_EQ(test::ReadBytes(path), WithNewRecord());
        EXPECT_FALSE(store->GetLastFileError().Failed());
    }
}

TEST_F(SaveSafetyTest, FailureNamesTheStepAndTheSystemsError) {
    struct Case {
        int failing;
        int error;
        FileStep step;
        const char* words;
    };
    // Failing indices follow the clean call order: 0 creates the temporary, 1 writes, 2 syncs, 3
    // closes, 4 renames. EDQUOT is worded the same as ENOSPC.
    const Case cases[] = {
        {0, ENOSPC, FileStep::CreateTemporary, "the disk is full"},
        {0, EACCES, FileStep::CreateTemporary, "you do not have permission"},
        {0, EROFS, FileStep::CreateTemporary, "the disk is read-only"},
        {1, ENOSPC, FileStep::Write, "the disk is full"},
        {1, EDQUOT, FileStep::Write, "the disk is full"},
        {2, EIO, FileStep::Sync, "input/output error"},
        {3, EIO, FileStep::Close, "input/output error"},
        {4, EXDEV, FileStep::Rename, "Invalid cross-device link"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        auto store = LoadAndChange(path, path);
        NthCallFails faulty(c.failing, c.error);
        store->SetFileCalls(faulty);
        EXPECT_EQ(test::SaveStore(*store), kErrWriteFailed);
        EXPECT_EQ(test::ReadBytes(path), MinimalLog::Build());
        const FileError& failure = store->GetLastFileError();
        EXPECT_EQ(failure.step, c.step);
        EXPECT_EQ(failure.error, c.error);
        const std::string text = ToUtf8(DescribeFileError(failure, path));
        EXPECT_NE(text.find(c.words), std::string::npos) << text;
        // Every message for a refused save also says the file was left as it was.
        EXPECT_NE(text.find("left as it was"), std::string::npos) << text;
    }
}

TEST_F(SaveSafetyTest, ReadFailureIsKeptWithItsError) {
    test::WriteBytes(path, MinimalLog::Build());
    DataFileStore store(FromUtf8(path), u"FellstrideDB");
    NthCallFails faulty(1); // the open succeeds, the first read fails
    store.SetFileCalls(faulty);
    // A failed first read makes Load report kErrHeaderRead, and the store keeps the step and the
    // errno.
    EXPECT_EQ(store.Load(), kErrHeaderRead);
    EXPECT_EQ(store.GetLastFileError().step, FileStep::Read);
    EXPECT_EQ(store.GetLastFileError().error, EIO);
}

TEST_F(SaveSafetyTest, LeftoverTemporariesOfTheFileAreRemovedAndNothingElse) {
    test::WriteBytes(path, MinimalLog::Build());
    // Each kept name breaks one rule that the two removed names keep: a leading dot, this file's
    // name, the marker, and a suffix of six lower-case letters or digits.
    const std::vector<std::string> kept = {
        "log.dat",
        ".log.dat.fellstride-save-abc12",    // too short
        ".log.dat.fellstride-save-ABC123",   // letters we never use
        ".other.dat.fellstride-save-abc123", // another file's
        "log.dat.fellstride-save-abc123",    // not hidden
    };
    for (const std::string& name : kept) {
        test::WriteBytes(dir.File(name), {1});
    }
    for (const char* name :
         {".log.dat.fellstride-save-abc123", ".log.dat.fellstride-save-zz9900"}) {
        test::WriteBytes(dir.File(name), {2});
    }
    const std::string link = dir.File("link.dat");
    std::filesystem::create_symlink(path, link);

    // The store is opened through the link, yet it removes leftovers named after log.dat, the file
    // the link points to.
    DataFileStore store(FromUtf8(link), u"FellstrideDB");
    EXPECT_EQ(store.RemoveLeftoverTemporaries(), 2);
    // The link itself stays, so the expected listing is the kept names plus link.dat, sorted like
    // Entries.
    std::vector<std::string> expected = kept;
    expected.push_back("link.dat");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Entries(dir.Path()), expected);
}

} // namespace
} // namespace fellstride
