#include "session/OtherVersionMerge.h"

#include "model/LogDocument.h"
#include "platform/core/BackupCopy.h"
#include "session/KeptCopy.h"
#include "session/SessionMessages.h"

#include <sys/stat.h>

namespace fellstride {

OtherVersionMerge MergeOtherVersion(LogDocument& log, const std::string& path) {
    struct stat file {};
    if (::stat(path.c_str(), &file) != 0) {
        return {}; // removed elsewhere: the save writes it again
    }
    const LogDocument::DiskMerge merge = log.MergeChangesOnDisk();
    std::string kept;
    if (!merge.otherRead || merge.conflicts > 0) {
        kept = KeptCopyPath(path, kConflictCopy);
        if (const FileError failure = CopyForBackup(path, kept); failure.Failed()) {
            return {false, OtherVersionNotKeptMessage(path, failure)};
        }
    }
    if (!merge.otherRead) {
        return {true, OtherVersionNotReadMessage(path, kept)};
    }
    return {true, OtherVersionMergedMessage(path, merge.takenFromTheirs, merge.conflicts, kept)};
}

} // namespace fellstride
