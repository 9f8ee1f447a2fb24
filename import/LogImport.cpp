/*
 * Takes each file an ImportSession reads and writes its new entries into the LogDocument, first
 * adding the category, activity, equipment and event names each entry needs. ImportFile copies the
 * session's FileImport into a FileReport. For an Imported file, AddEntries passes each entry to
 * AddEntry in this order: the full-log check, names added by earlier rows, room in every list, the
 * category, the missing names, and last the log's own AddEntry. A refused entry becomes a line
 * problem and a refused count, and m_added totals across files. ImportSummary, FileReportLine and
 * LineProblemText turn finished reports into sentences.
 */
#include "import/LogImport.h"

#include "import/ImportedActivity.h"
#include "model/AppInfoBlock.h"
#include "model/LogDocument.h"
#include "platform/core/AnsiText.h"
#include "platform/core/Utf8.h"
#include "store/Category.h"
#include "store/CategoryTable.h"

#include <algorithm>
#include <filesystem>

namespace fellstride::import {

namespace {

// Category ids are searched from 1 to 255; FreeCategoryId returns 0 when every one is taken.
constexpr int kFirstCategoryId = 1;
constexpr int kLastCategoryId = 255;

// A list a row may add a name to, with its sentences.
struct NameList {
    UserText tooLong; // %1 the name, %2 the most characters
    UserText full;    // %1 the name
    int fieldBytes = 0;
};

NameList ActivityList() {
    return {FS_TR("LogImport", "the activity name \"%1\" is longer than %2 characters"),
            FS_TR("LogImport", "the activity list is full, so \"%1\" cannot be added"),
            kActivityNameBytes};
}

NameList EquipmentList() {
    return {FS_TR("LogImport", "the equipment name \"%1\" is longer than %2 characters"),
            FS_TR("LogImport", "the equipment list is full, so \"%1\" cannot be added"),
            kEquipmentNameBytes};
}

NameList EventList() {
    return {FS_TR("LogImport", "the event name \"%1\" is longer than %2 characters"),
            FS_TR("LogImport", "the event list is full, so \"%1\" cannot be added"),
            kEventNameBytes};
}

NameList CategoryList() {
    return {FS_TR("LogImport", "the category name \"%1\" is longer than %2 characters"),
            FS_TR("LogImport", "the category list is full, so \"%1\" cannot be added"),
            static_cast<int>(Category::kNameField)};
}

// A name fits its list when its Windows-1252 bytes leave room for the end mark.
bool NameFits(const std::u16string& name, const NameList& list) {
    // The length is measured in converted bytes, not UTF-16 units. With a field of 16 bytes, a
    // name of 15 fits and one of 16 does not.
    return WideToAnsi(name).size() < static_cast<std::size_t>(list.fieldBytes);
}

UserText TooLong(NameList list, const std::u16string& name) {
    return std::move(list.tooLong).Arg(name).Arg(list.fieldBytes - 1);
}

UserText ListFull(NameList list, const std::u16string& name) {
    return std::move(list.full).Arg(name);
}

int FreeActivitySlot(const AppInfoBlock& appInfo) {
    // The search starts at slot 1, so slot 0 is never handed out; -1 means every later slot
    // already has a name.
    for (int activity = 1; activity < kActivityCount; ++activity) {
        if (appInfo.ActivityName(activity).empty()) {
            return activity;
        }
    }
    return -1;
}

int FindEquipmentNamed(const AppInfoBlock& appInfo, const std::u16string& name) {
    for (int slot = 0; slot < appInfo.EquipmentCount(); ++slot) {
        if (appInfo.EquipmentName(slot) == name) {
            return slot;
        }
    }
    return -1;
}

int FindEventNamed(const AppInfoBlock& appInfo, const std::u16string& name) {
    for (int slot = 0; slot < appInfo.EventCount(); ++slot) {
        if (appInfo.EventName(slot) == name) {
            return slot;
        }
    }
    return -1;
}

// A name an earlier row of the import has added is no longer missing.
void UseNamesAddedSince(const AppInfoBlock& appInfo, ImportedEntry& imported) {
    // The session marked names as missing against the lists as they stood when the file was read.
    // An earlier entry of this import may have added the name since, and without this step the
    // name would be added a second time. The lookup also runs for an empty name, but its result is
    // used only for a non-empty one.
    if (const int activity = appInfo.FindActivity(imported.missingActivity);
        !imported.missingActivity.empty() && activity >= 0) {
        imported.entry.SetActivity(activity);
        imported.missingActivity.clear();
    }
    if (const int slot = FindEquipmentNamed(appInfo, imported.missingEquipment);
        !imported.missingEquipment.empty() && slot >= 0) {
        imported.entry.SetEquipmentId(appInfo.equipmentIds[slot]);
        imported.missingEquipment.clear();
    }
    if (const int slot = FindEventNamed(appInfo, imported.missingEvent);
        !imported.missingEvent.empty() && slot >= 0) {
        imported.entry.SetEventId(appInfo.eventIds[slot]);
        imported.missingEvent.clear();
    }
}

std::uint16_t FreeCategoryId(const std::vector<CategoryItem>& items,
                             const std::vector<std::uint16_t>& reserved) {
    // The lowest id that no item uses and that is not reserved wins: items 1 and 2 with 3 reserved
    // give 4.
    for (int id = kFirstCategoryId; id <= kLastCategoryId; ++id) {
        const auto taken = [id](const CategoryItem& item) { return item.id == id; };
        if (std::none_of(items.begin(), items.end(), taken) &&
            std::find(reserved.begin(), reserved.end(), id) == reserved.end()) {
            return static_cast<std::uint16_t>(id);
        }
    }
    return 0;
}

UserText SummaryTotals(int added, int duplicates, int refused, int unreadable) {
    // With no refused rows the rows clause is left out entirely; otherwise Counted chooses the "1
    // row" or the "%n rows" sentence by the count.
    if (refused == 0) {
        return FS_TR("LogImport", "%1 imported, %2 already in the log, %3 could not be read")
            .Arg(added)
            .Arg(duplicates)
            .Arg(unreadable);
    }
    return Counted(refused,
                   FS_TR("LogImport", "%1 imported, %2 already in the log, 1 row refused, %3 "
                                      "could not be read"),
                   FS_TR("LogImport", "%1 imported, %2 already in the log, %n rows refused, %3 "
                                      "could not be read"))
        .Arg(added)
        .Arg(duplicates)
        .Arg(unreadable);
}

// "run.fit (why)" added to a list of such files.
UserText WithFile(UserText list, const FileReport& file, const UserText& why) {
    // An empty list and run.fit with reason X give "run.fit (X)"; a second file b.gpx with reason
    // Y then gives "run.fit (X), b.gpx (Y)".
    UserText named = FS_TR("LogImport", "%1 (%2)").Arg(file.fileName).Arg(why);
    if (list.IsEmpty()) {
        return named;
    }
    return FS_TR("LogImport", "%1, %2").Arg(std::move(list)).Arg(std::move(named));
}

// line, then what was left out of the file in brackets when anything was.
UserText WithLeftOut(UserText line, const FileReport& file) {
    UserText leftOut = Clauses(file.damage, file.note);
    if (leftOut.IsEmpty()) {
        return line;
    }
    return FS_TR("LogImport", "%1 (%2)").Arg(std::move(line)).Arg(std::move(leftOut));
}

UserText ImportedLine(const FileReport& file) {
    // The duplicates clause appears only when the file had any.
    if (file.duplicates == 0) {
        return Counted(file.added, FS_TR("LogImport", "%1: imported 1 entry"),
                       FS_TR("LogImport", "%1: imported %n entries"))
            .Arg(file.fileName);
    }
    return Counted(file.added, FS_TR("LogImport", "%1: imported 1 entry, %2 already in the log"),
                   FS_TR("LogImport", "%1: imported %n entries, %2 already in the log"))
        .Arg(file.fileName)
        .Arg(file.duplicates);
}

} // namespace

LogImport::LogImport(LogDocument& log, const DisplayPrefs& prefs)
    : m_log(log), m_session(log.AppInfo(), prefs) {
    // Every entry already in the log is known before any file is read. Starts given later through
    // AddKnownStarts count only for files imported after that call.
    m_session.AddExistingEntries(log.Store());
}

FileReport LogImport::ImportFile(const std::string& path) {
    FileReport report;
    // Only the last component of the path is reported, converted from its path bytes.
    report.fileName = FromPathBytes(std::filesystem::path(path).filename().string());
    // A full log refuses the file before it is read; the outcome stays Unreadable.
    if (m_log.IsFull()) {
        report.reason = LogFullReason();
        return report;
    }
    FileImport file = m_session.ImportFile(path);
    report.outcome = file.outcome;
    report.reason = std::move(file.reason);
    report.damage = std::move(file.damage);
    report.duplicates = file.duplicates;
    report.problems = std::move(file.problems);
    report.refused = file.refused;
    report.note = std::move(file.note);
    // Only an Imported file reaches AddEntries, which may still turn it into Duplicate or
    // Unreadable when no entry could be added.
    if (file.outcome == FileImport::Outcome::Imported) {
        AddEntries(file, report);
    }
    // The bytes are kept only when an activity-file entry actually reached the log; a file whose
    // entries were all refused drops them.
    if (!report.workouts.empty()) {
        report.bytes = std::move(file.bytes);
    }
    return report;
}

void LogImport::AddEntries(FileImport& file, FileReport& report) {
    for (ImportedEntry& imported : file.entries) {
        std::uint32_t recordId = 0;
        UserText problem = AddEntry(imported, recordId);
        if (problem.IsEmpty()) {
            ++report.added;
            // CSV entries keep activityIndex -1, so only activity-file entries are listed as
            // workouts.
            if (imported.activityIndex >= 0) {
                report.workouts.push_back(
                    {recordId, imported.activityIndex, imported.startUtcSeconds});
            }
        } else {
            report.problems.push_back({imported.line, std::move(problem)});
            ++report.refused;
        }
    }
    m_added += report.added;
    // The session's CSV problems and the refusals added here are merged by line; a stable sort
    // keeps problems of the same line in the order they were added.
    std::stable_sort(report.problems.begin(), report.problems.end(),
                     [](const LineProblem& a, const LineProblem& b) { return a.line < b.line; });
    if (report.added > 0) {
        return;
    }
    // With 0 added and 2 duplicates, the file is Duplicate even if others were refused. With 0
    // added and none duplicate, it is Unreadable, and the reason is the problem with the lowest
    // line.
    if (report.duplicates > 0) {
        report.outcome = FileImport::Outcome::Duplicate;
    } else {
        report.outcome = FileImport::Outcome::Unreadable;
        report.reason = report.problems.empty() ? FS_TR("LogImport", "nothing could be added")
                                                : report.problems.front().reason;
    }
}

UserText LogImport::AddEntry(ImportedEntry& imported, std::uint32_t& recordId) {
    // This is checked for every entry, because the entries of one file can fill the log part-way
    // through.
    if (m_log.IsFull()) {
        return LogFullReason();
    }
    UseNamesAddedSince(m_log.AppInfo(), imported);
    // Room is checked in all three lists before the category or any name is added, so an entry
    // refused here changes no list.
    if (UserText problem = NeededListRoom(imported); !problem.IsEmpty()) {
        return problem;
    }
    EntryDraft draft;
    if (UserText problem = FindOrAddCategory(imported.category, draft.category);
        !problem.IsEmpty()) {
        return problem;
    }
    // This runs only after both checks have passed, which is why AddMissingNames does not check
    // room again.
    AddMissingNames(imported);
    draft.entry = imported.entry;
    draft.notes = imported.notes;
    int recordIndex = -1;
    const LogResult added = m_log.AddEntry(draft, recordIndex);
    if (!added.Ok()) {
        return added.message;
    }
    recordId = m_log.RecordIdAt(recordIndex);
    return {};
}

// Every list the entry needs a new name in must have room for it before
// anything is added, so that a row either adds all it needs or nothing.
UserText LogImport::NeededListRoom(const ImportedEntry& imported) const {
    const AppInfoBlock& appInfo = m_log.AppInfo();
    // The needs are tried in the order activity, equipment, event, and the first failure is
    // returned. Length is checked before room, so a name that is too long for a full list is
    // reported as too long.
    const struct {
        const std::u16string& name;
        NameList list;
        bool full;
    } needs[] = {
        {imported.missingActivity, ActivityList(), FreeActivitySlot(appInfo) < 0},
        {imported.missingEquipment, EquipmentList(), appInfo.EquipmentCount() >= kEquipmentSlots},
        {imported.missingEvent, EventList(), appInfo.EventCount() >= kEventSlots},
    };
    for (const auto& need : needs) {
        if (need.name.empty()) {
            continue;
        }
        if (!NameFits(need.name, need.list)) {
            return TooLong(need.list, need.name);
        }
        if (need.full) {
            return ListFull(need.list, need.name);
        }
    }
    return {};
}

// position becomes the category's; an empty name is the first position's.
UserText LogImport::FindOrAddCategory(const std::u16string& name, int& position) {
    position = 0;
    if (name.empty()) {
        return {};
    }
    // An existing category is matched by exact name across all positions before anything is added.
    for (int at = 0; at < kCategoryPositions; ++at) {
        if (m_log.CategoryName(at) == name) {
            position = at;
            return {};
        }
    }
    if (!NameFits(name, CategoryList())) {
        return TooLong(CategoryList(), name);
    }
    std::vector<CategoryItem> items = m_log.EditableCategories();
    const std::uint16_t id = FreeCategoryId(items, m_log.ReservedCategoryIds());
    if (id == 0) {
        return ListFull(CategoryList(), name);
    }
    // The new item goes onto a copy of the editable list, and the whole list is applied back to
    // the log.
    items.push_back({name, id, -1});
    if (const std::vector<LogResult> failures = m_log.ApplyCategoryItems(items);
        !failures.empty()) {
        return failures.front().message;
    }
    // The new category's position is known only from the log after the apply; if the name is still
    // not at any position, the list is reported as full.
    for (int at = 0; at < kCategoryPositions; ++at) {
        if (m_log.CategoryName(at) == name) {
            position = at;
            return {};
        }
    }
    return ListFull(CategoryList(), name);
}

void LogImport::AddMissingNames(ImportedEntry& imported) {
    AppInfoBlock& appInfo = m_log.AppInfo();
    if (!imported.missingActivity.empty()) {
        // NeededListRoom has already refused the entry when no slot was free, so a slot is found
        // here.
        const int activity = FreeActivitySlot(appInfo);
        appInfo.SetActivityName(activity, imported.missingActivity);
        imported.entry.SetActivity(activity);
    }
    if (!imported.missingEquipment.empty()) {
        const int slot = appInfo.AddEquipment(imported.missingEquipment);
        imported.entry.SetEquipmentId(appInfo.equipmentIds[slot]);
    }
    if (!imported.missingEvent.empty()) {
        const int slot = appInfo.AddEvent(imported.missingEvent);
        imported.entry.SetEventId(appInfo.eventIds[slot]);
    }
}

UserText LogFullReason() {
    // The static_assert ties the number written in the sentence to kMaxEntries, so a change of the
    // limit fails to compile until the sentence is changed too.
    static_assert(LogDocument::kMaxEntries == 32768, "the sentence names the most a log holds");
    return FS_TR("LogImport", "the log is full: it holds 32,768 entries, the most a log can hold");
}

UserText ImportSummary(const std::vector<FileReport>& files) {
    int added = 0;
    int duplicates = 0;
    int refused = 0;
    int unreadable = 0;
    UserText unreadableFiles;
    UserText filesInPart;
    for (const FileReport& file : files) {
        added += file.added;
        duplicates += file.duplicates;
        refused += file.refused;
        // An unreadable file is listed with its reason. Any other file with damage is listed under
        // "read in part", so no file appears in both lists.
        if (file.outcome == FileImport::Outcome::Unreadable) {
            ++unreadable;
            unreadableFiles = WithFile(std::move(unreadableFiles), file, file.reason);
        } else if (!file.damage.IsEmpty()) {
            filesInPart = WithFile(std::move(filesInPart), file, file.damage);
        }
    }
    UserText text = SummaryTotals(added, duplicates, refused, unreadable);
    if (!unreadableFiles.IsEmpty()) {
        text = FS_TR("LogImport", "%1: %2").Arg(std::move(text)).Arg(std::move(unreadableFiles));
    }
    if (!filesInPart.IsEmpty()) {
        text = FS_TR("LogImport", "%1; read in part: %2")
                   .Arg(std::move(text))
                   .Arg(std::move(filesInPart));
    }
    // Notes come last, one clause per file in the files' order: "...; old.csv: note".
    for (const FileReport& file : files) {
        if (!file.note.IsEmpty()) {
            text = FS_TR("LogImport", "%1; %2: %3")
                       .Arg(std::move(text))
                       .Arg(file.fileName)
                       .Arg(file.note);
        }
    }
    return text;
}

UserText FileReportLine(const FileReport& file) {
    // Imported and Duplicate lines add what was left out of the file; Unreadable falls through to
    // the line after the switch.
    switch (file.outcome) {
    case FileImport::Outcome::Imported:
        return WithLeftOut(ImportedLine(file), file);
    case FileImport::Outcome::Duplicate:
        return WithLeftOut(FS_TR("LogImport", "%1: duplicate").Arg(file.fileName), file);
    case FileImport::Outcome::Unreadable:
        break;
    }
    return FS_TR("LogImport", "%1: unreadable: %2").Arg(file.fileName).Arg(file.reason);
}

UserText LineProblemText(const FileReport& file, const LineProblem& problem) {
    // Activity files have no lines to name.
    if (problem.line > 0) {
        return FS_TR("LogImport", "%1: line %2: %3")
            .Arg(file.fileName)
            .Arg(problem.line)
            .Arg(problem.reason);
    }
    return FS_TR("LogImport", "%1: %2").Arg(file.fileName).Arg(problem.reason);
}

} // namespace fellstride::import
