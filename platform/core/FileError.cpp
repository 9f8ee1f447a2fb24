#include "FileError.h"

#include "platform/core/Utf8.h"

#include <cerrno>
#include <cstring>
#include <string>

namespace fellstride {
namespace {

struct Cause {
    std::u16string what;
    std::u16string action;
};

std::u16string Other(std::u16string_view noun) {
    return u"choose another " + std::u16string(noun) + u".";
}

Cause CauseOf(int error, FileStep step, std::u16string_view noun) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return {u"the disk is full.", u"Free some space on the disk, then try again."};
    case EIO:
        return {u"the disk reported an input/output error.",
                u"The disk may be failing: copy your " + std::u16string(noun) +
                    u" to another disk and use the copy."};
    case EACCES:
    case EPERM:
        return {u"you do not have permission.",
                u"Change the permissions of the file and its folder, or " + Other(noun)};
    case EROFS:
        return {u"the disk is read-only.", u"Make the disk writable, or choose a " +
                                               std::u16string(noun) + u" on another disk."};
    case ENOENT:
    case ENOTDIR:
        if (step == FileStep::Open || step == FileStep::Inspect) {
            return {u"it does not exist.", u"Check the name, or " + Other(noun)};
        }
        return {u"the folder does not exist.", u"Create the folder, or " + Other(noun)};
    case ENAMETOOLONG:
        return {u"the name is too long.", u"Choose a shorter name."};
    case ELOOP:
        return {u"its symbolic links point round in a circle.",
                u"Correct the links, or " + Other(noun)};
    case EMFILE:
    case ENFILE:
        return {u"too many files are open.", u"Close some programs, then try again."};
    case ENOMEM:
        return {u"there is not enough memory.", u"Close some programs, then try again."};
    default:
        return {u"the system reported \"" + FromUtf8(std::strerror(error)) + u"\".",
                u"Try again, or " + Other(noun)};
    }
}

std::u16string KindText(FileKind kind) {
    switch (kind) {
    case FileKind::Missing:
        return u"does not exist";
    case FileKind::Folder:
        return u"is a folder";
    case FileKind::NamedPipe:
        return u"is a named pipe";
    case FileKind::CharacterDevice:
        return u"is a character device";
    case FileKind::BlockDevice:
        return u"is a block device";
    case FileKind::Socket:
        return u"is a socket";
    case FileKind::DanglingLink:
        return u"is a symbolic link to a file that does not exist";
    case FileKind::Other:
    case FileKind::Regular:
        break;
    }
    return u"is not a regular file";
}

std::u16string Refusal(const FileError& failure, const std::u16string& quoted,
                       std::u16string_view noun) {
    if (failure.kind == FileKind::Missing) {
        return u"The " + std::u16string(noun) + u" " + quoted + u" does not exist.";
    }
    if (failure.kind == FileKind::DanglingLink) {
        return quoted + u" " + KindText(failure.kind) + u". Restore the file it points to, or " +
               Other(noun);
    }
    return quoted + u" " + KindText(failure.kind) + u", not a " + std::u16string(noun) + u".";
}

std::u16string Context(FileStep step, const std::u16string& quoted) {
    switch (step) {
    case FileStep::Inspect:
    case FileStep::Open:
    case FileStep::Read:
        return quoted + u" could not be read: ";
    case FileStep::FollowLink:
        return u"The symbolic link " + quoted + u" could not be followed: ";
    case FileStep::CreateTemporary:
        return u"No new file could be made beside " + quoted + u": ";
    case FileStep::Write:
    case FileStep::Sync:
    case FileStep::Close:
        return u"The new copy of " + quoted + u" could not be written: ";
    case FileStep::Rename:
        return u"The new copy could not take the place of " + quoted + u": ";
    case FileStep::FolderSync:
        return quoted + u" was written, but the disk could not confirm that the change is "
                        u"permanent: ";
    case FileStep::Backup:
        return u"The backup copy of " + quoted + u" could not be made: ";
    case FileStep::CheckWritable:
    case FileStep::Overtaken:
        return quoted + u" could not be replaced: ";
    case FileStep::None:
        break;
    }
    return quoted + u": ";
}

// What became of the file itself, where the user may fear for it.
std::u16string Outcome(FileStep step) {
    switch (step) {
    case FileStep::CreateTemporary:
    case FileStep::Write:
    case FileStep::Sync:
    case FileStep::Close:
    case FileStep::Rename:
        return u" The file on the disk was left as it was.";
    case FileStep::Backup:
        return u" The file itself was left untouched.";
    default:
        return {};
    }
}

} // namespace

std::u16string DescribeFileError(const FileError& failure, std::string_view path,
                                 std::u16string_view noun) {
    const std::u16string quoted = u"\"" + FromPathBytes(path) + u"\"";
    if (failure.step == FileStep::None) {
        return {};
    }
    if (failure.step == FileStep::CheckWritable &&
        (failure.error == EACCES || failure.error == EPERM)) {
        return quoted +
               u" is write-protected, so it was not replaced. Remove the write "
               u"protection, or " +
               Other(noun);
    }
    if (failure.step == FileStep::Overtaken) {
        return quoted +
               u" was replaced by another program each time it was about to be saved, so it was "
               u"not replaced. Save again to merge that program's version.";
    }
    if (failure.kind != FileKind::Regular) {
        return Refusal(failure, quoted, noun);
    }
    if (failure.error == EFBIG) {
        return quoted + u" is larger than " +
               FromUtf8(std::to_string(kMaxReadableFileBytes >> 20)) +
               u" MB, far larger than any log can be, so it was not read. The file was left "
               u"untouched.";
    }
    const Cause cause = CauseOf(failure.error, failure.step, noun);
    return Context(failure.step, quoted) + cause.what + Outcome(failure.step) + u" " + cause.action;
}

} // namespace fellstride
