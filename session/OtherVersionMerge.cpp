/*
 * Both functions fold another program's version of the data file into the log before a save writes
 * it, and turn the merge's counts into the message said with that save. MergeOtherVersion copies
 * the file aside whenever the merge is not whole (not read, or with conflicts), and a failed copy
 * stops the save. MergeSetAsideVersion works on a version a save already set aside, so it copies
 * nothing.
 */
#include "session/OtherVersionMerge.h"

#include "model/LogDocument.h"
#include "platform/core/BackupCopy.h"
#include "session/KeptCopy.h"
#include "session/SessionMessages.h"

namespace fellstride {

OtherVersionMerge MergeOtherVersion(LogDocument& log, const std::string& path) {
    const LogDocument::DiskMerge merge = log.MergeChangesOnDisk();
    if (merge.gone) {
        return {}; // removed elsewhere: the save writes it again
    }
    std::string kept;
    // The copy is made before the message is chosen, so any kept path that a message names exists.
    if (!merge.otherRead || merge.conflicts > 0) {
        kept = KeptCopyPath(path, kConflictCopy);
        if (const FileError failure = CopyForBackup(path, kept); failure.Failed()) {
            return {false, OtherVersionNotKeptMessage(path, failure), {}};
        }
    }
    if (!merge.otherRead) {
        return {true, OtherVersionNotReadMessage(path, kept), {}};
    }
    return {
        true, OtherVersionMergedMessage(path, merge.takenFromTheirs, merge.conflicts, kept), {}};
}

OtherVersionMerge MergeSetAsideVersion(LogDocument& log, const std::string& path,
                                       const std::string& kept) {
    const LogDocument::DiskMerge merge = log.MergeDisplacedVersion(kept);
    if (!merge.otherRead) {
        return {true, SetAsideNotReadMessage(path, kept), {}};
    }
    // Without conflicts every entry of the set-aside copy is in the log, so the copy becomes
    // needless once the save succeeds.
    const bool whole = merge.conflicts == 0;
    return {true, SetAsideMergedMessage(path, merge.takenFromTheirs, merge.conflicts, kept),
            whole ? kept : std::string()};
}

} // namespace fellstride
