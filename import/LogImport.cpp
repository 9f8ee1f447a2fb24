#include "import/LogImport.h"

#include "model/AppInfoBlock.h"
#include "model/LogDocument.h"
#include "platform/core/AnsiText.h"
#include "platform/core/Utf8.h"
#include "store/Category.h"

#include <algorithm>
#include <filesystem>

namespace fellstride::import {

namespace {

constexpr int kCategoryPositions = 16;
constexpr int kFirstCategoryId = 1;
constexpr int kLastCategoryId = 255;

std::u16string Number(int value) {
    return FromUtf8(std::to_string(value));
}

// "32,768": the command line's and the summary's texts stay English.
std::u16string GroupedNumber(int value) {
    std::u16string digits = Number(value);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), 1, u',');
    }
    return digits;
}

// A name fits its list when its Windows-1252 bytes leave room for the end mark.
bool NameFits(const std::u16string& name, int fieldBytes) {
    return WideToAnsi(name).size() < static_cast<std::size_t>(fieldBytes);
}

std::u16string TooLong(std::u16string_view list, const std::u16string& name, int fieldBytes) {
    return u"the " + std::u16string(list) + u" name \"" + name + u"\" is longer than " +
           Number(fieldBytes - 1) + u" characters";
}

std::u16string ListFull(std::u16string_view list, const std::u16string& name) {
    return u"the " + std::u16string(list) + u" list is full, so \"" + name + u"\" cannot be added";
}

int FreeActivitySlot(const AppInfoBlock& appInfo) {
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
    for (int id = kFirstCategoryId; id <= kLastCategoryId; ++id) {
        const auto taken = [id](const CategoryItem& item) { return item.id == id; };
        if (std::none_of(items.begin(), items.end(), taken) &&
            std::find(reserved.begin(), reserved.end(), id) == reserved.end()) {
            return static_cast<std::uint16_t>(id);
        }
    }
    return 0;
}

} // namespace

LogImport::LogImport(LogDocument& log, const DisplayPrefs& prefs)
    : m_log(log), m_session(log.AppInfo(), prefs) {
    m_session.AddExistingEntries(log.Store());
}

FileReport LogImport::ImportFile(const std::string& path) {
    FileReport report;
    report.fileName = FromPathBytes(std::filesystem::path(path).filename().string());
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
    if (file.outcome == FileImport::Outcome::Imported) {
        AddEntries(file, report);
    }
    if (!report.workouts.empty()) {
        report.bytes = std::move(file.bytes);
    }
    return report;
}

void LogImport::AddEntries(FileImport& file, FileReport& report) {
    for (ImportedEntry& imported : file.entries) {
        std::uint32_t recordId = 0;
        std::u16string problem = AddEntry(imported, recordId);
        if (problem.empty()) {
            ++report.added;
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
    std::stable_sort(report.problems.begin(), report.problems.end(),
                     [](const LineProblem& a, const LineProblem& b) { return a.line < b.line; });
    if (report.added > 0) {
        return;
    }
    if (report.duplicates > 0) {
        report.outcome = FileImport::Outcome::Duplicate;
    } else {
        report.outcome = FileImport::Outcome::Unreadable;
        report.reason =
            report.problems.empty() ? u"nothing could be added" : report.problems.front().reason;
    }
}

std::u16string LogImport::AddEntry(ImportedEntry& imported, std::uint32_t& recordId) {
    if (m_log.IsFull()) {
        return LogFullReason();
    }
    UseNamesAddedSince(m_log.AppInfo(), imported);
    if (std::u16string problem = NeededListRoom(imported); !problem.empty()) {
        return problem;
    }
    EntryDraft draft;
    if (std::u16string problem = FindOrAddCategory(imported.category, draft.category);
        !problem.empty()) {
        return problem;
    }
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
std::u16string LogImport::NeededListRoom(const ImportedEntry& imported) const {
    const AppInfoBlock& appInfo = m_log.AppInfo();
    if (const std::u16string& name = imported.missingActivity; !name.empty()) {
        if (!NameFits(name, kActivityNameBytes)) {
            return TooLong(u"activity", name, kActivityNameBytes);
        }
        if (FreeActivitySlot(appInfo) < 0) {
            return ListFull(u"activity", name);
        }
    }
    if (const std::u16string& name = imported.missingEquipment; !name.empty()) {
        if (!NameFits(name, kEquipmentNameBytes)) {
            return TooLong(u"equipment", name, kEquipmentNameBytes);
        }
        if (appInfo.EquipmentCount() >= kEquipmentSlots) {
            return ListFull(u"equipment", name);
        }
    }
    if (const std::u16string& name = imported.missingEvent; !name.empty()) {
        if (!NameFits(name, kEventNameBytes)) {
            return TooLong(u"event", name, kEventNameBytes);
        }
        if (appInfo.EventCount() >= kEventSlots) {
            return ListFull(u"event", name);
        }
    }
    return {};
}

// position becomes the category's; an empty name is the first position's.
std::u16string LogImport::FindOrAddCategory(const std::u16string& name, int& position) {
    position = 0;
    if (name.empty()) {
        return {};
    }
    for (int at = 0; at < kCategoryPositions; ++at) {
        if (m_log.CategoryName(at) == name) {
            position = at;
            return {};
        }
    }
    if (!NameFits(name, static_cast<int>(Category::kNameField))) {
        return TooLong(u"category", name, static_cast<int>(Category::kNameField));
    }
    std::vector<CategoryItem> items = m_log.EditableCategories();
    const std::uint16_t id = FreeCategoryId(items, m_log.ReservedCategoryIds());
    if (id == 0) {
        return ListFull(u"category", name);
    }
    items.push_back({name, id, -1});
    if (const std::vector<LogResult> failures = m_log.ApplyCategoryItems(items);
        !failures.empty()) {
        return failures.front().message;
    }
    for (int at = 0; at < kCategoryPositions; ++at) {
        if (m_log.CategoryName(at) == name) {
            position = at;
            return {};
        }
    }
    return ListFull(u"category", name);
}

void LogImport::AddMissingNames(ImportedEntry& imported) {
    AppInfoBlock& appInfo = m_log.AppInfo();
    if (!imported.missingActivity.empty()) {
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

std::u16string LogFullReason() {
    return u"the log is full: it holds " + GroupedNumber(LogDocument::kMaxEntries) +
           u" entries, the most a log can hold";
}

std::u16string ImportSummary(const std::vector<FileReport>& files) {
    int added = 0;
    int duplicates = 0;
    int refused = 0;
    std::vector<const FileReport*> unreadable;
    for (const FileReport& file : files) {
        added += file.added;
        duplicates += file.duplicates;
        refused += file.refused;
        if (file.outcome == FileImport::Outcome::Unreadable) {
            unreadable.push_back(&file);
        }
    }
    std::u16string text =
        Number(added) + u" imported, " + Number(duplicates) + u" already in the log, ";
    if (refused > 0) {
        text += Number(refused) + (refused == 1 ? u" row refused, " : u" rows refused, ");
    }
    text += Number(static_cast<int>(unreadable.size())) + u" could not be read";
    for (std::size_t i = 0; i < unreadable.size(); ++i) {
        text += i == 0 ? u": " : u", ";
        text += unreadable[i]->fileName + u" (" + unreadable[i]->reason + u")";
    }
    bool first = true;
    for (const FileReport& file : files) {
        if (file.outcome != FileImport::Outcome::Unreadable && !file.damage.empty()) {
            text += first ? u"; read in part: " : u", ";
            text += file.fileName + u" (" + file.damage + u")";
            first = false;
        }
    }
    for (const FileReport& file : files) {
        if (!file.note.empty()) {
            text += u"; " + file.fileName + u": " + file.note;
        }
    }
    return text;
}

std::u16string FileReportLine(const FileReport& file) {
    std::u16string damage = file.damage;
    if (!file.note.empty()) {
        damage += (damage.empty() ? u"" : u"; ") + file.note;
    }
    damage = damage.empty() ? u"" : u" (" + damage + u")";
    switch (file.outcome) {
    case FileImport::Outcome::Imported: {
        std::u16string line = file.fileName + u": imported " + Number(file.added) +
                              (file.added == 1 ? u" entry" : u" entries");
        if (file.duplicates > 0) {
            line += u", " + Number(file.duplicates) + u" already in the log";
        }
        return line + damage;
    }
    case FileImport::Outcome::Duplicate:
        return file.fileName + u": duplicate" + damage;
    case FileImport::Outcome::Unreadable:
        break;
    }
    return file.fileName + u": unreadable: " + file.reason;
}

std::u16string LineProblemText(const FileReport& file, const LineProblem& problem) {
    // Activity files have no lines to name.
    const std::u16string line = problem.line > 0 ? u"line " + Number(problem.line) + u": " : u"";
    return file.fileName + u": " + line + problem.reason;
}

} // namespace fellstride::import
