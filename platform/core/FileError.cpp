/*
 * Turns a FileError and the path it concerns into one or two sentences for the user.
 * DescribeFileErrorText first handles the cases with their own wording: write protection, a file
 * overtaken, a path refused for its kind, and a file too large. It builds every other message from
 * three parts. Context gives the first sentence for the step, CauseOf gives the cause for the
 * errno and the advice, and WithOutcome wraps them and adds what became of the file.
 * DescribeFileError renders the same text in English.
 */
#include "FileError.h"

#include "platform/core/Utf8.h"

#include <cerrno>
#include <cstring>
#include <string>

namespace fellstride {
namespace {

// The clause after "could not be read: " and the sentence that says what to
// do; the noun goes into the sentences that name the file's role.
struct Cause {
    UserText what;
    UserText action;
};

// Several errnos share wording (ENOSPC and EDQUOT, EACCES and EPERM, EMFILE and ENFILE). The noun
// enters only the advice sentences that name the file's role.
Cause CauseOf(int error, FileStep step, const UserText& noun) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return {FS_TR("FileError", "the disk is full."),
                FS_TR("FileError", "Free some space on the disk, then try again.")};
    case EIO:
        return {FS_TR("FileError", "the disk reported an input/output error."),
                FS_TR("FileError",
                      "The disk may be failing: copy your %1 to another disk and use the copy.")
                    .Arg(noun)};
    case EACCES:
    case EPERM:
        return {FS_TR("FileError", "you do not have permission."),
                FS_TR("FileError",
                      "Change the permissions of the file and its folder, or choose another %1.")
                    .Arg(noun)};
    case EROFS:
        return {FS_TR("FileError", "the disk is read-only."),
                FS_TR("FileError", "Make the disk writable, or choose a %1 on another disk.")
                    .Arg(noun)};
    case ENOENT:
    case ENOTDIR:
        // While inspecting or opening, the missing name is the file itself; at later steps, such
        // as creating the temporary file, the missing part is the folder.
        if (step == FileStep::Open || step == FileStep::Inspect) {
            return {FS_TR("FileError", "it does not exist."),
                    FS_TR("FileError", "Check the name, or choose another %1.").Arg(noun)};
        }
        return {FS_TR("FileError", "the folder does not exist."),
                FS_TR("FileError", "Create the folder, or choose another %1.").Arg(noun)};
    case ENAMETOOLONG:
        return {FS_TR("FileError", "the name is too long."),
                FS_TR("FileError", "Choose a shorter name.")};
    case ELOOP:
        return {FS_TR("FileError", "its symbolic links point round in a circle."),
                FS_TR("FileError", "Correct the links, or choose another %1.").Arg(noun)};
    case EMFILE:
    case ENFILE:
        return {FS_TR("FileError", "too many files are open."),
                FS_TR("FileError", "Close some programs, then try again.")};
    case ENOMEM:
        return {FS_TR("FileError", "there is not enough memory."),
                FS_TR("FileError", "Close some programs, then try again.")};
    default:
        // Any other errno is named by the system's own strerror message, so an unlisted error
        // still says something.
        return {
            FS_TR("FileError", "the system reported \"%1\".").Arg(FromUtf8(std::strerror(error))),
            FS_TR("FileError", "Try again, or choose another %1.").Arg(noun)};
    }
}

// "%1 is a folder, not a %2.": %1 the quoted path, %2 the noun.
UserText NotA(FileKind kind) {
    // The default covers Regular, Missing, DanglingLink and Other; Refusal handles the missing and
    // dangling cases before reaching here.
    switch (kind) {
    case FileKind::Folder:
        return FS_TR("FileError", "%1 is a folder, not a %2.");
    case FileKind::NamedPipe:
        return FS_TR("FileError", "%1 is a named pipe, not a %2.");
    case FileKind::CharacterDevice:
        return FS_TR("FileError", "%1 is a character device, not a %2.");
    case FileKind::BlockDevice:
        return FS_TR("FileError", "%1 is a block device, not a %2.");
    case FileKind::Socket:
        return FS_TR("FileError", "%1 is a socket, not a %2.");
    default:
        return FS_TR("FileError", "%1 is not a regular file, not a %2.");
    }
}

// For a path refused for what it names: a missing file and a dangling link get their own
// sentences, and every other kind gets the "not a" form.
UserText Refusal(const FileError& failure, const std::u16string& quoted, const UserText& noun) {
    if (failure.kind == FileKind::Missing) {
        return FS_TR("FileError", "The %1 %2 does not exist.").Arg(noun).Arg(quoted);
    }
    if (failure.kind == FileKind::DanglingLink) {
        return FS_TR("FileError",
                     "%1 is a symbolic link to a file that does not exist. Restore the file it "
                     "points to, or choose another %2.")
            .Arg(quoted)
            .Arg(noun);
    }
    return NotA(failure.kind).Arg(quoted).Arg(noun);
}

// The first sentence: %1 the quoted path, %2 the cause.
UserText Context(FileStep step) {
    // None has no sentence of its own and falls out of the switch to the bare "path: cause" form.
    switch (step) {
    case FileStep::Inspect:
    case FileStep::Open:
    case FileStep::Read:
        return FS_TR("FileError", "%1 could not be read: %2");
    case FileStep::FollowLink:
        return FS_TR("FileError", "The symbolic link %1 could not be followed: %2");
    case FileStep::CreateTemporary:
        return FS_TR("FileError", "No new file could be made beside %1: %2");
    case FileStep::Write:
    case FileStep::Sync:
    case FileStep::Close:
        return FS_TR("FileError", "The new copy of %1 could not be written: %2");
    case FileStep::Rename:
        return FS_TR("FileError", "The new copy could not take the place of %1: %2");
    case FileStep::FolderSync:
        return FS_TR("FileError",
                     "%1 was written, but the disk could not confirm that the change is "
                     "permanent: %2");
    case FileStep::Backup:
        return FS_TR("FileError", "The backup copy of %1 could not be made: %2");
    case FileStep::CheckWritable:
    case FileStep::Overtaken:
        return FS_TR("FileError", "%1 could not be replaced: %2");
    case FileStep::None:
        break;
    }
    return FS_TR("FileError", "%1: %2");
}

// What became of the file itself, where the user may fear for it: the
// sentences around it, %1 the first and %2 what to do.
UserText WithOutcome(FileStep step) {
    // Steps that write a new file add that the old one was kept, and Backup adds that the original
    // was not touched; every other step adds nothing between the two sentences.
    switch (step) {
    case FileStep::CreateTemporary:
    case FileStep::Write:
    case FileStep::Sync:
    case FileStep::Close:
    case FileStep::Rename:
        return FS_TR("FileError", "%1 The file on the disk was left as it was. %2");
    case FileStep::Backup:
        return FS_TR("FileError", "%1 The file itself was left untouched. %2");
    default:
        return FS_TR("FileError", "%1 %2");
    }
}

} // namespace

UserText DescribeFileErrorText(const FileError& failure, std::string_view path, UserText noun) {
    const std::u16string quoted = u"\"" + FromPathBytes(path) + u"\"";
    // Nothing failed, so the text is empty.
    if (failure.step == FileStep::None) {
        return {};
    }
    // Write protection gets its own sentence rather than the general permission wording; other
    // errnos at CheckWritable take the general path.
    if (failure.step == FileStep::CheckWritable &&
        (failure.error == EACCES || failure.error == EPERM)) {
        return FS_TR("FileError", "%1 is write-protected, so it was not replaced. Remove the write "
                                  "protection, or choose another %2.")
            .Arg(quoted)
            .Arg(std::move(noun));
    }
    // Overtaken ignores the errno.
    if (failure.step == FileStep::Overtaken) {
        return FS_TR("FileError", "%1 was replaced by another program each time it was about "
                                  "to be saved, so it was not replaced. Save again to merge that "
                                  "program's version.")
            .Arg(quoted);
    }
    // A refusal for the kind of file carries no useful errno.
    if (failure.kind != FileKind::Regular) {
        return Refusal(failure, quoted, noun);
    }
    // EFBIG marks a file over the reading limit; 64 MiB shifted right by 20 states the limit as 64
    // MB.
    if (failure.error == EFBIG) {
        return FS_TR("FileError",
                     "%1 is larger than %2 MB, far larger than any log can be, so it was not "
                     "read. The file was left untouched.")
            .Arg(quoted)
            .Arg(static_cast<long long>(kMaxReadableFileBytes >> 20));
    }
    // Example: a Write step with ENOSPC on x becomes "The new copy of "x" could not be written:
    // the disk is full. The file on the disk was left as it was. Free some space on the disk, then
    // try again."
    Cause cause = CauseOf(failure.error, failure.step, noun);
    return WithOutcome(failure.step)
        .Arg(Context(failure.step).Arg(quoted).Arg(std::move(cause.what)))
        .Arg(std::move(cause.action));
}

std::u16string DescribeFileError(const FileError& failure, std::string_view path,
                                 std::u16string_view noun) {
    // The noun is wrapped as plain text, so it stays as given rather than being translated.
    return DescribeFileErrorText(failure, path, UserText::Plain(std::u16string(noun))).English();
}

} // namespace fellstride
