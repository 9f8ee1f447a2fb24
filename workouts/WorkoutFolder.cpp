/*
 * Keeps imported activity files in a folder named after the data file with ".workouts" added, each
 * under its SHA-256 and a cleaned extension, next to a file named "index". Keep skips files
 * already present, and ReadIndex treats a missing index as an empty one. UpdateIndex reads the
 * index, lets a callback change it and writes it back whole through an atomic writer. ReadTrack
 * opens a linked file again and takes the linked activity from it, and the folder is created only
 * when something is to be written.
 */
#include "workouts/WorkoutFolder.h"

#include "import/ActivityFileReader.h"
#include "import/ImportFileBytes.h"
#include "platform/core/AtomicFileWriter.h"
#include "platform/core/Utf8.h"
#include "workouts/ContentHash.h"

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>

namespace fellstride::workouts {

namespace {

constexpr std::string_view kIndexName = "index";

// A dot before the last slash belongs to a folder, so "runs.d/track" has no extension; any
// character other than a digit or letter, or more than kMaxExtension of them, gives none.
std::string ExtensionOf(std::string_view name) {
    const std::size_t slash = name.rfind('/');
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) {
        return {};
    }
    std::string extension(name.substr(dot + 1));
    std::ranges::transform(extension, extension.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    const bool plain = std::ranges::all_of(
        extension, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); });
    return plain && extension.size() <= WorkoutIndex::kMaxExtension ? extension : std::string();
}

// Fills size only when it is asked for and stat succeeds.
bool Exists(const std::string& path, off_t* size = nullptr) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        return false;
    }
    if (size != nullptr) {
        *size = status.st_size;
    }
    return true;
}

// The folder's role in a message about it.
UserText FolderNoun() {
    return FS_TR("FileError", "workouts folder");
}

UserText WriteWhole(const std::string& path, std::string_view bytes) {
    AtomicFileWriter writer;
    if (writer.Begin(path) && writer.Write(bytes.data(), bytes.size()) && writer.Commit()) {
        return {};
    }
    return DescribeFileErrorText(writer.LastError(), path, FS_TR("FileError", "workouts file"));
}

} // namespace

WorkoutFolder::WorkoutFolder(const std::string& dataFilePath)
    : m_path(dataFilePath + ".workouts") {}

std::string WorkoutFolder::IndexPath() const {
    return m_path + "/" + std::string(kIndexName);
}

std::string WorkoutFolder::Keep(const std::vector<char>& bytes, std::string_view sourceName,
                                UserText& failure) const {
    const std::string_view content(bytes.data(), bytes.size());
    const std::string extension = ExtensionOf(sourceName);
    const std::string name = Sha256Hex(content) + (extension.empty() ? "" : "." + extension);
    const std::string path = m_path + "/" + name;
    off_t size = 0;
    // A file with the same name and size is taken as already kept, since the name is its content's
    // hash.
    if (Exists(path, &size) && static_cast<std::size_t>(size) == bytes.size()) {
        return name;
    }
    // EEXIST is accepted because the folder is normally there already; any other error is reported
    // as a CreateTemporary step.
    if (mkdir(m_path.c_str(), 0777) != 0 && errno != EEXIST) {
        failure = DescribeFileErrorText(FileError::At(FileStep::CreateTemporary, errno), m_path,
                                        FolderNoun());
        return {};
    }
    failure = WriteWhole(path, content);
    return failure.IsEmpty() ? name : std::string();
}

IndexRead WorkoutFolder::ReadIndex() const {
    IndexRead read;
    const std::string path = IndexPath();
    if (!Exists(path)) {
        return read;
    }
    import::ImportFileBytes bytes = import::ReadImportFile(path);
    if (!bytes.failure.IsEmpty()) {
        read.failure =
            FS_TR("Workouts", "the workouts index could not be read: %1").Arg(bytes.failure);
    } else if (!read.index.Parse(std::string_view(bytes.bytes.data(), bytes.bytes.size()))) {
        read.failure = FS_TR("Workouts", "the workouts index is not one this program wrote");
    }
    return read;
}

UserText WorkoutFolder::UpdateIndex(const std::function<bool(WorkoutIndex&)>& change) const {
    IndexRead read = ReadIndex();
    if (!read.failure.IsEmpty()) {
        return read.failure;
    }
    // A change that reports nothing changed leaves the file as it was and counts as done.
    if (!change(read.index)) {
        return {};
    }
    if (mkdir(m_path.c_str(), 0777) != 0 && errno != EEXIST) {
        return DescribeFileErrorText(FileError::At(FileStep::CreateTemporary, errno), m_path,
                                     FolderNoun());
    }
    return WriteWhole(IndexPath(), read.index.Text());
}

KeptTrack WorkoutFolder::ReadTrack(const WorkoutLink& link) const {
    KeptTrack track;
    const std::string path = m_path + "/" + link.file;
    if (!Exists(path)) {
        track.failure = FS_TR("Workouts", "its kept file %1 is missing").Arg(FromUtf8(link.file));
        return track;
    }
    import::ImportFileBytes bytes = import::ReadImportFile(path);
    if (!bytes.failure.IsEmpty()) {
        track.failure = FS_TR("Workouts", "its kept file could not be read: %1").Arg(bytes.failure);
        return track;
    }
    import::ActivityReadResult read = import::ReadActivityFile(bytes.bytes);
    if (!read.Ok()) {
        track.failure = FS_TR("Workouts", "its kept file could not be read: %1").Arg(read.failure);
    } else if (link.activityIndex >= static_cast<int>(read.activities.size())) {
        track.failure = FS_TR("Workouts", "its kept file no longer holds this workout");
    } else {
        track.activity = std::move(read.activities[static_cast<std::size_t>(link.activityIndex)]);
    }
    return track;
}

} // namespace fellstride::workouts
