#pragma once

// Why a file operation failed: the step that failed, the error the system gave
// for it, and, when a path was refused for what it is, what it is. Callers keep
// their own result codes and hand this along so that the user is told the real
// cause and what to do about it.

#include "platform/core/UserText.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace fellstride {

// Largest file that is ever read as a log, an import or a CSV file. The
// largest log this program writes is about 11 MB.
inline constexpr std::uint64_t kMaxReadableFileBytes = std::uint64_t{64} << 20;

enum class FileKind {
    Regular,
    Missing,
    Folder,
    NamedPipe,
    CharacterDevice,
    BlockDevice,
    Socket,
    DanglingLink,
    Other,
};

enum class FileStep {
    None,
    Inspect,         // looking at what the path names
    Open,            // opening it for reading
    Read,            //
    FollowLink,      // finding the file a symbolic link points to
    CheckWritable,   // the file to be replaced is write-protected
    CreateTemporary, // making the new file beside the old one
    Write,           //
    Sync,            // flushing the new file to the disk
    Close,           //
    Rename,          // putting the new file in place of the old
    FolderSync,      // making the rename permanent; the new file is in place
    Backup,          // copying a file before it is replaced
    Overtaken,       // another program put its version in place of the one the save may replace
};

struct FileError {
    FileStep step = FileStep::None;
    int error = 0; // errno of the failing call, 0 when there was none
    // What the path named when that was the reason for the refusal.
    FileKind kind = FileKind::Regular;

    bool Failed() const { return step != FileStep::None; }
    static FileError At(FileStep step, int error) { return {step, error, FileKind::Regular}; }
};

// One or two sentences for the user: what went wrong with the file at path
// and what can be done; empty when nothing failed. noun names the file's role
// ("data file", "import file", "CSV file") where the sentence says what the
// path is not.
UserText DescribeFileErrorText(const FileError& failure, std::string_view path,
                               UserText noun = FS_TR("FileError", "data file"));
// The same in English, for the command line and the importer's reports.
std::u16string DescribeFileError(const FileError& failure, std::string_view path,
                                 std::u16string_view noun = u"data file");

} // namespace fellstride
