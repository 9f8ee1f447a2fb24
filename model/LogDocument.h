#pragma once

// The open log: the store of its data file and the program's block, held as a
// value decoded when the file is read and encoded into the store on every save.
// The window, the command line and the benchmark reach the log only through
// this class; every change goes through one of its operations, and each answers
// with a LogResult whose message the window can show.

#include "model/AppInfoBlock.h"
#include "model/EntryDraft.h"
#include "model/LogResult.h"
#include "model/RecordMerge.h"
#include "model/RecordSnapshot.h"
#include "platform/core/FileError.h"
#include "platform/core/FileStamp.h"
// Category positions and result codes are part of the log's interface: the
// screens use them through it, not from the store.
#include "store/CategoryTable.h"
#include "store/ResultCodes.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fellstride {

class DataFileStore;

// A category as the list editor shows it.
struct CategoryItem {
    std::u16string name;
    std::uint16_t id = 0;
    int position = -1; // where it stands in the table; -1 for one not placed yet
};

class LogDocument {
public:
    // The most entries a log holds: a new entry's slot must stay below this.
    static constexpr int kMaxEntries = 32768;

    LogDocument();
    ~LogDocument();
    LogDocument(const LogDocument&) = delete;
    LogDocument& operator=(const LogDocument&) = delete;

    // Reads the data file at path. The result is the store's: 0, 4387 when
    // there is no readable file, or the code of a file read only in part (what
    // was read stays). Without a program block in the file, AppInfo() holds the
    // defaults of a new log and HasProgramBlock() is false.
    LogResult Load(std::u16string_view path);
    // Gives a log without a program block the content of a new log: its
    // header, the default block and the category "Untitled".
    LogResult CreateNewContent();
    // Writes the whole file: the block in file byte order, the category table,
    // the records. It replaces only the version last read, merged or saved
    // here: another program's version found in its place is not replaced
    // (the file error's step is then FileStep::Overtaken), or, when it landed
    // during the save itself, is set aside as keepOtherAs (DisplacedVersion).
    LogResult Save(const std::string& keepOtherAs = {});
    // Saves the log, as Save does, to the file at path, which the log names from
    // then on; after a failure it still names the file it named before.
    LogResult SaveAs(std::u16string_view path);

    // A store exists (Load ran).
    bool IsLoaded() const { return m_store != nullptr; }
    // Loaded, with a program block and categories: every command can run.
    bool IsUsable() const;
    bool HasProgramBlock() const { return m_hasProgramBlock; }
    // The store's code of the last Load.
    int LoadResult() const { return m_loadResult; }
    // The last Load found a file but could not read all of it.
    bool WasReadInPart() const;
    // Why the last Load or Save failed at the file itself (the disk, the
    // permissions, what the path names); empty when it did not, or when the
    // file's content was at fault.
    FileError LastFileError() const;
    // The last Load found something at the path that could not be read: a
    // disk error, no permission, or no regular file. Unlike a missing file
    // this is no reason to start a new log, which would replace the old one.
    bool CouldNotReadFile() const;
    // What a merge with the file's version on the disk did.
    struct DiskMerge {
        bool otherRead = false; // the other version read completely as a log
        bool gone = false;      // no file was there to read
        int takenFromTheirs = 0;
        int conflicts = 0;
    };
    // Another program changed or replaced the file since it was read or last
    // saved here. False when the file cannot be looked at: nothing is known.
    bool ChangedOnDisk() const;
    // Reads the version on the disk and merges its records into this log by
    // id (RecordMerge); the program block and categories stay ours. When the
    // other version cannot be read whole, nothing changes and otherRead is
    // false; gone says that no file is there any more.
    DiskMerge MergeChangesOnDisk();
    // The same for another program's version that the last save set aside
    // (DisplacedVersion), read from where it was put.
    DiskMerge MergeDisplacedVersion(const std::string& path);
    // Where the last Save put another program's version that it found in
    // the file's place; empty when it found none.
    const std::string& DisplacedVersion() const { return m_displaced; }
    // Looked at once more after the last save, the file was no longer the
    // one written: another program replaced it at once, and what it put there
    // is merged with the next save, against the version before that save.
    bool ReplacedRightAfterSave() const { return m_replacedAfterSave; }
    // The file read last has other names as well (hard links), which a save
    // does not reach: it puts a new file under this name.
    bool ReadFileHasOtherNames() const { return m_readLinks > 1; }
    // Reads the file again, when it reads completely as a log; otherwise the
    // log stays as it was (the other program may not be done writing).
    LogResult ReloadFromDisk();
    // The id of the record at a position (store order), 0 when there is none,
    // and the position of a record id, -1 when there is none.
    std::uint32_t RecordIdAt(int position) const;
    int PositionOfRecordId(std::uint32_t id) const;
    // Removes the temporary files of saves that were killed; only for the
    // holder of the log's lock. Returns how many went.
    int RemoveLeftoverTemporaries();
    std::u16string FilePath() const;

    AppInfoBlock& AppInfo() { return m_appInfo; }
    const AppInfoBlock& AppInfo() const { return m_appInfo; }

    // Every record of the log, whatever the filters.
    int RecordCount() const;
    bool IsFull() const { return RecordCount() >= kMaxEntries; }
    // Decodes the record at that position (store order) into draft: entry,
    // notes and category. The entry keeps its display and block references.
    LogResult ReadEntry(int recordIndex, EntryDraft& draft) const;
    // Stores the draft as a new record with the next id, in the lowest free
    // slot; recordIndex is then its position. A duplicate is a draft made from
    // ReadEntry of another entry.
    LogResult AddEntry(EntryDraft& draft, int& recordIndex);
    // Replaces the record at that position with the draft, keeping its id.
    LogResult ReplaceEntry(int recordIndex, EntryDraft& draft);
    LogResult DeleteEntry(int recordIndex);
    // The record with that id as it stands, or nullopt when there is none.
    std::optional<RecordVersion> RecordById(std::uint32_t id) const;
    // Puts the record with that id back as a version held it: replaced, added
    // under its id again, or removed when version is nullopt. Undo and redo
    // go through here, so a step back is a change like any other.
    LogResult PutRecord(std::uint32_t id, const std::optional<RecordVersion>& version);

    // The lists as they stand: the program's block (activities, equipment,
    // events), the category table and each record's category, which removing
    // a category changes.
    struct ListsState {
        AppInfoBlock appInfo;
        std::vector<std::uint8_t> categoryTable;
        std::vector<std::pair<std::uint32_t, int>> recordCategories; // id, category
    };
    ListsState Lists() const;
    // Puts the lists back as they stood; records since removed are left alone.
    LogResult RestoreLists(const ListsState& state);

    bool HasCategories() const;
    // The name at a category position 0-15, or nullopt for a free one.
    std::optional<std::u16string> CategoryName(int position) const;
    // The categories the list editor offers: positions 1-15 with an id of
    // 1-255 that no earlier position holds, in position order.
    std::vector<CategoryItem> EditableCategories() const;
    // Ids of the categories the editor does not offer; a new one must not take them.
    std::vector<std::uint16_t> ReservedCategoryIds() const;
    // Writes the edited list back: a category no longer listed hands its
    // entries to "Untitled" and goes, a renamed one keeps position and id, a
    // new one takes the lowest free position. One result per failure, in order.
    std::vector<LogResult> ApplyCategoryItems(const std::vector<CategoryItem>& items);

    // The store itself, for the model's readers and for tests; the window and
    // its dialogs use the operations above.
    DataFileStore& Store() { return *m_store; }
    const DataFileStore& Store() const { return *m_store; }

private:
    void ReadProgramBlock();
    // Remembers the records and the file as they are now, as the common
    // ground of a later merge.
    void RememberDiskState(RecordSnapshot records, const FileStamp& stamp);
    DiskMerge MergeVersion(std::u16string_view path, bool onDisk);
    void NoteSaved();
    LogResult ReplaceRecords(const RecordSet& records);
    std::vector<int> EditablePositions() const;
    LogResult AddCategoryItem(const CategoryItem& item);

    std::unique_ptr<DataFileStore> m_store;
    AppInfoBlock m_appInfo;
    bool m_hasProgramBlock = false;
    int m_loadResult = 0;
    RecordSnapshot m_diskRecords;
    FileStamp m_diskStamp;
    std::uint64_t m_readLinks = 0;
    std::string m_displaced;
    bool m_replacedAfterSave = false;
};

} // namespace fellstride
