/*
 * Checks the text DescribeFileError builds for a FileError. Each expected cause must appear in the
 * text, and the advice must come after it. Failures at the steps of a save also carry a note that
 * the file was kept. The description is turned into UTF-8 with ToUtf8 before it is searched.
 */
#include "platform/core/FileError.h"
#include "platform/core/Utf8.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace fellstride {
namespace {

// The cause the system gave comes first, then what the user can do about it.
TEST(FileErrorTest, EachCauseIsNamedWithWhatToDo) {
    struct Case {
        FileError failure;
        const char* cause;
        const char* action;
    };
    // FileError::At pairs a step with an errno; the FollowLink case is written field by field so
    // that its kind can be set as well.
    const Case cases[] = {
        {FileError::At(FileStep::Write, ENOSPC), "could not be written: the disk is full.",
         "Free some space"},
        {FileError::At(FileStep::Sync, EIO), "the disk reported an input/output error.",
         "copy your data file to another disk"},
        {FileError::At(FileStep::CreateTemporary, EACCES),
         "No new file could be made beside \"/logs/run.dat\": you do not have permission.",
         "Change the permissions"},
        {FileError::At(FileStep::Rename, EROFS), "the disk is read-only.",
         "Make the disk writable"},
        {FileError::At(FileStep::CreateTemporary, ENOENT), "the folder does not exist.",
         "Create the folder"},
        {FileError::At(FileStep::CheckWritable, EACCES),
         "\"/logs/run.dat\" is write-protected, so it was not replaced.",
         "Remove the write protection"},
        {FileError::At(FileStep::Backup, ENOSPC),
         "The backup copy of \"/logs/run.dat\" could not be made: the disk is full.",
         "The file itself was left untouched."},
        {FileError::At(FileStep::FolderSync, EIO), "was written, but the disk could not confirm",
         "another disk"},
        {FileError::At(FileStep::Read, EIO), "\"/logs/run.dat\" could not be read: the disk",
         "The disk may be failing"},
        {{FileStep::FollowLink, ENOENT, FileKind::DanglingLink},
         "is a symbolic link to a file that does not exist.",
         "Restore the file it points to"},
        {FileError::At(FileStep::Write, ENOTCONN), "the system reported \"", "Try again"},
    };
    for (const Case& c : cases) {
        // Only fragments are matched, since the full text also quotes the path and adds further
        // sentences.
        const std::string text = ToUtf8(DescribeFileError(c.failure, "/logs/run.dat"));
        SCOPED_TRACE(text);
        const std::size_t cause = text.find(c.cause);
        EXPECT_NE(cause, std::string::npos);
        // GT checks the order: the advice must start after the place where the cause starts.
        EXPECT_GT(text.find(c.action), cause);
    }
}

TEST(FileErrorTest, SaveFailuresSayTheFileWasKept) {
    // These five steps of a save each end with the same sentence about the file on the disk.
    for (FileStep step : {FileStep::CreateTemporary, FileStep::Write, FileStep::Sync,
                          FileStep::Close, FileStep::Rename}) {
        const std::string text = ToUtf8(DescribeFileError(FileError::At(step, EIO), "a.dat"));
        EXPECT_NE(text.find("The file on the disk was left as it was."), std::string::npos) << text;
    }
    // A default-constructed FileError gives an empty description.
    EXPECT_TRUE(DescribeFileError({}, "a.dat").empty());
}

} // namespace
} // namespace fellstride
