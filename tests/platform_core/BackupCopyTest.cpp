/*
 * Checks that CopyForBackup duplicates a file beside itself, keeping its bytes, its permission
 * bits and its holes. It also checks that a failed copy leaves the original untouched and no copy
 * behind. Each test gets a fresh scratch folder from the fixture, and both file paths are built
 * inside it. FullDisk is passed in as the FileCalls argument so that the free-space check fails on
 * demand.
 */
#include "platform/core/BackupCopy.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fellstride {
namespace {

// 256 MB, typed off_t so it can serve directly as a file offset and be compared with st_size.
constexpr off_t kSparseSize = off_t{256} << 20;
// 128 MB in, far from both the head and the end, so this write sits in its own block with holes on
// either side.
constexpr off_t kMiddle = kSparseSize / 2;

// A 256 MB file holding a few bytes at its start and in its middle; the rest
// is holes.
void MakeSparseFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0640);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::pwrite(fd, "head", 4, 0), 4);
    ASSERT_EQ(::pwrite(fd, "middle", 6, kMiddle), 6);
    // Extending with ftruncate rather than writing zeros leaves everything past the middle write
    // as a hole: the size is 256 MB while few blocks are allocated.
    ASSERT_EQ(::ftruncate(fd, kSparseSize), 0);
    ::close(fd);
}

// Reads up to count bytes at offset at and shrinks the result to what pread returned. Past the end
// of the file the string comes back shorter or empty, which is how the tests see where the file
// stops.
std::string ReadAt(const std::string& path, off_t at, std::size_t count) {
    std::string bytes(count, '\0');
    const int fd = ::open(path.c_str(), O_RDONLY);
    const ssize_t got = ::pread(fd, bytes.data(), count, at);
    ::close(fd);
    bytes.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return bytes;
}

struct stat StatOf(const std::string& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info;
}

// Reports no free space at all, as a full disk does.
class FullDisk : public FileCalls {
public:
    // Returns 0 for success with zero free bytes, which the failure test expects CopyForBackup to
    // report as ENOSPC at the Backup step.
    int FreeBytes(int, std::uint64_t& bytes) override {
        bytes = 0;
        return 0;
    }
};

// Members are built in declaration order, so the folder exists before both paths are formed from
// it; its destructor removes both files after each test.
class BackupCopyTest : public ::testing::Test {
protected:
    test::ScratchFolder folder;
    std::string original = folder.File("log.dat");
    std::string kept = folder.File("log.dat.unreadable");
};

TEST_F(BackupCopyTest, SparseFileStaysSparseAndKeepsItsBytesAndMode) {
    MakeSparseFile(original);
    ASSERT_FALSE(CopyForBackup(original, kept).Failed());

    const struct stat copy = StatOf(kept);
    EXPECT_EQ(copy.st_size, kSparseSize);
    EXPECT_EQ(copy.st_mode & 0777, 0640u);
    // st_blocks counts 512-byte units, so less than 1 MB allocated means the copy kept its holes,
    // where a filled copy would take about 256 MB.
    EXPECT_LT(copy.st_blocks * 512, off_t{1} << 20) << "the holes were filled";
    EXPECT_EQ(ReadAt(kept, 0, 6), std::string("head\0\0", 6));
    EXPECT_EQ(ReadAt(kept, kMiddle - 1, 8), std::string("\0middle\0", 8));
    // Asking for 4 bytes at the last offset yields a single zero byte, so the copy ends exactly at
    // 256 MB.
    EXPECT_EQ(ReadAt(kept, kSparseSize - 1, 4), std::string(1, '\0'));
}

TEST_F(BackupCopyTest, PlainFileIsCopiedWhole) {
    std::string text;
    // About 109 000 bytes of numbers and commas, so the whole content must arrive and not just a
    // first piece.
    for (int i = 0; i < 20000; ++i) {
        text += std::to_string(i) + ",";
    }
    test::WriteText(original, text);
    ASSERT_FALSE(CopyForBackup(original, kept).Failed());
    EXPECT_EQ(test::ReadText(kept), text);
}

TEST_F(BackupCopyTest, FailuresLeaveTheOriginalAndNoCopy) {
    test::WriteText(original, "the log");
    const struct stat before = StatOf(original);

    FullDisk full;
    FileError failure = CopyForBackup(original, kept, full);
    EXPECT_EQ(failure.step, FileStep::Backup);
    EXPECT_EQ(failure.error, ENOSPC);
    EXPECT_FALSE(std::filesystem::exists(kept));

    // An existing copy is never overwritten: the call fails with EEXIST and the older content
    // stays.
    test::WriteText(kept, "an older copy");
    failure = CopyForBackup(original, kept);
    EXPECT_EQ(failure.error, EEXIST);
    EXPECT_EQ(test::ReadText(kept), "an older copy");

    failure = CopyForBackup(original, folder.File("missing/log.dat"));
    EXPECT_EQ(failure.error, ENOENT);

    // A named pipe as the source is refused by its kind, and no copy is made.
    ASSERT_EQ(::mkfifo(folder.File("pipe.dat").c_str(), 0600), 0);
    failure = CopyForBackup(folder.File("pipe.dat"), folder.File("pipe.copy"));
    EXPECT_EQ(failure.kind, FileKind::NamedPipe);
    EXPECT_FALSE(std::filesystem::exists(folder.File("pipe.copy")));

    EXPECT_EQ(test::ReadText(original), "the log");
    const struct stat after = StatOf(original);
    // The modification time is compared down to the nanosecond, showing that none of the failures
    // touched the original.
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
}

} // namespace
} // namespace fellstride
