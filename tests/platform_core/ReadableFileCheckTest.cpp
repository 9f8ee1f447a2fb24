/*
 * Checks that CheckReadablePath and PosixFileReader::Open agree on what may be read: a regular
 * file, or a link to one, no larger than kMaxReadableFileBytes. Pipes, devices, sockets, folders,
 * dangling links and missing paths are refused, each with a FileKind that DescribeFileError puts
 * into words. Each case is run through both the look-only check and the reader, so both must
 * report the same kind. BoundSocket supplies a real socket file inside the scratch folder. The
 * size test also shows that a refused file keeps its size and modification time.
 */
#include "platform/core/ReadableFileCheck.h"
#include "ScratchFolder.h"
#include "platform/core/PosixFileReader.h"
#include "platform/core/Utf8.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace fellstride {
namespace {

// A listening socket bound at path for as long as it lives.
class BoundSocket {
public:
    // Binding an AF_UNIX socket creates the socket file at path. The path is cut to fit sun_path,
    // leaving room for the terminating zero that the zero-initialised address supplies.
    explicit BoundSocket(const std::string& path) : m_fd(::socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        ::bind(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }
    // Closing the descriptor leaves the socket file in place; it goes when the scratch folder is
    // removed.
    ~BoundSocket() { ::close(m_fd); }
    // Copying is deleted so the descriptor is closed exactly once.
    BoundSocket(const BoundSocket&) = delete;
    BoundSocket& operator=(const BoundSocket&) = delete;

private:
    int m_fd;
};

class ReadableFileCheckTest : public ::testing::Test {
protected:
    test::ScratchFolder folder;
};

// Each of these would hang or act on a device if it were opened for reading;
// every one is refused at once, by the look and by the reader.
TEST_F(ReadableFileCheckTest, AnythingButARegularFileIsRefusedWithWhatItIs) {
    ASSERT_EQ(::mkfifo(folder.File("pipe.dat").c_str(), 0600), 0);
    BoundSocket socket(folder.File("socket.dat"));
    std::filesystem::create_directory(folder.File("folder.dat"));
    // gone.dat is never created, so this link dangles.
    std::filesystem::create_symlink(folder.File("gone.dat"), folder.File("dangling.dat"));
    // A link to a device must be reported as what it points to, CharacterDevice, not as a link.
    std::filesystem::create_symlink("/dev/null", folder.File("device-link.dat"));
    struct Case {
        std::string path;
        FileKind kind;
        const char* words;
    };
    const Case cases[] = {
        {folder.File("pipe.dat"), FileKind::NamedPipe, "is a named pipe, not a data file."},
        {"/dev/null", FileKind::CharacterDevice, "is a character device, not a data file."},
        {folder.File("device-link.dat"), FileKind::CharacterDevice, "is a character device"},
        {folder.File("socket.dat"), FileKind::Socket, "is a socket, not a data file."},
        {folder.File("folder.dat"), FileKind::Folder, "is a folder, not a data file."},
        {folder.File("dangling.dat"), FileKind::DanglingLink,
         "is a symbolic link to a file that does not exist"},
        {folder.File("absent.dat"), FileKind::Missing, "does not exist."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const FileError refusal = CheckReadablePath(c.path);
        EXPECT_EQ(refusal.kind, c.kind);
        const std::string text = ToUtf8(DescribeFileError(refusal, c.path));
        // The message must quote the path exactly as it was given.
        EXPECT_NE(text.find("\"" + c.path + "\""), std::string::npos) << text;
        EXPECT_NE(text.find(c.words), std::string::npos) << text;

        // A fresh reader for each case, so LastError reflects only this Open.
        PosixFileReader reader;
        EXPECT_FALSE(reader.Open(c.path));
        EXPECT_EQ(reader.LastError().kind, c.kind);
    }
}

TEST_F(ReadableFileCheckTest, RegularFilesAndLinksToThemAreAccepted) {
    test::WriteText(folder.File("log.dat"), "abc");
    // The relative target resolves against the link's own folder, to log.dat beside it.
    std::filesystem::create_symlink("log.dat", folder.File("link.dat"));
    for (const char* name : {"log.dat", "link.dat"}) {
        EXPECT_FALSE(CheckReadablePath(folder.File(name)).Failed()) << name;
        PosixFileReader reader;
        ASSERT_TRUE(reader.Open(folder.File(name)));
        // Remaining counts the 3 bytes of abc after opening, through the link as well.
        EXPECT_EQ(reader.Remaining(), 3u);
    }
}

TEST_F(ReadableFileCheckTest, FileLargerThanAnyLogIsRefusedUntouched) {
    const std::string path = folder.File("huge.dat");
    test::WriteText(path, "");
    // One byte over the limit; resize_file extends the file without writing any data.
    std::filesystem::resize_file(path, kMaxReadableFileBytes + 1);
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);

    const FileError refusal = CheckReadablePath(path);
    EXPECT_EQ(refusal.error, EFBIG);
    EXPECT_NE(ToUtf8(DescribeFileError(refusal, path)).find("larger than 64 MB"),
              std::string::npos);
    PosixFileReader reader;
    EXPECT_FALSE(reader.Open(path));
    EXPECT_EQ(reader.LastError().error, EFBIG);

    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_size, before.st_size);
    // Unchanged size and modification time show the refusal neither truncated nor rewrote the
    // file.
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);

    // A file exactly at the limit is accepted, so the bound is inclusive.
    std::filesystem::resize_file(path, kMaxReadableFileBytes);
    EXPECT_FALSE(CheckReadablePath(path).Failed()) << "the limit itself still reads";
}

TEST_F(ReadableFileCheckTest, ImportAndCsvFilesAreNamedForWhatTheyAre) {
    ASSERT_EQ(::mkfifo(folder.File("pipe.csv").c_str(), 0600), 0);
    const FileError refusal = CheckReadablePath(folder.File("pipe.csv"));
    // The third argument names the kind of file expected, and it takes the place of "data file" in
    // the message.
    EXPECT_NE(ToUtf8(DescribeFileError(refusal, "pipe.csv", u"CSV file"))
                  .find("\"pipe.csv\" is a named pipe, not a CSV file."),
              std::string::npos);
}

} // namespace
} // namespace fellstride
