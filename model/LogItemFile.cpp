/*
 * Keeps one log's item values in a map keyed by "section/key", read from the file beside the log
 * when a path is opened. Each WriteValue and each MoveTo with values rewrites that whole file
 * through AtomicFileWriter. ReadValue and WriteValue build their map keys with PathOf. Save turns
 * the map into INI text with IniText, which writes a new "[section]" header whenever an entry's
 * section differs from the one before it. With an empty log path the values stay in memory and
 * Save reports success. CopyRetirementsFromSettings copies retirement distances from the settings
 * into this store.
 */
#include "model/LogItemFile.h"

#include "model/AppInfoBlock.h"
#include "model/EquipmentRetirement.h"
#include "platform/core/AtomicFileWriter.h"
#include "platform/core/IniSettingsFile.h"
#include "platform/core/Utf8.h"

namespace fellstride {

namespace {

// Section "S" and key "k" give "S/k"; IniText later splits such a key at its first slash.
std::u16string PathOf(std::u16string_view section, std::u16string_view key) {
    std::u16string path(section);
    path += u'/';
    path += key;
    return path;
}

// Empty text counts as plain. Any character other than an ASCII letter, digit, '.', '-' or '_'
// makes ValueText quote the value.
bool IsPlain(std::u16string_view text) {
    for (const char16_t ch : text) {
        const bool plain = (ch >= u'0' && ch <= u'9') || (ch >= u'A' && ch <= u'Z') ||
                           (ch >= u'a' && ch <= u'z') || ch == u'.' || ch == u'-' || ch == u'_';
        if (!plain) {
            return false;
        }
    }
    return true;
}

// A value quoted, with its quotes and backslashes escaped, unless it is plain.
std::string ValueText(std::u16string_view value) {
    const std::string utf8 = ToUtf8(value);
    if (IsPlain(value)) {
        return utf8;
    }
    // For example, a"b is written as "a\"b", and a value with a space, a b, as "a b".
    std::string quoted = "\"";
    for (const char ch : utf8) {
        if (ch == '"' || ch == '\\') {
            quoted += '\\';
        }
        quoted += ch;
    }
    return quoted + "\"";
}

// Sections and keys are the program's own plain names.
std::string IniText(const IniValues& values) {
    std::string text;
    std::u16string section;
    for (const auto& [path, value] : values) {
        const std::size_t slash = path.find(u'/');
        // Entries without a value or without a slash are left out, so the next save drops them
        // from the file.
        if (!value || slash == std::u16string::npos) {
            continue;
        }
        // The first header has no blank line before it; each later one is preceded by one.
        if (path.compare(0, slash, section) != 0 || section.size() != slash) {
            section = path.substr(0, slash);
            text += (text.empty() ? "[" : "\n[") + ToUtf8(section) + "]\n";
        }
        // The key is everything after the first slash, so it may itself contain slashes.
        text += ToUtf8(path.substr(slash + 1)) + "=" + ValueText(*value) + "\n";
    }
    return text;
}

} // namespace

LogItemFile::LogItemFile(std::string logPath) {
    Open(std::move(logPath));
}

void LogItemFile::Open(std::string logPath) {
    m_logPath = std::move(logPath);
    // An unsaved log reads nothing from disk.
    m_values =
        m_logPath.empty() ? IniValues() : ParseIniText(ReadWholeTextFile(PathBeside(m_logPath)));
    // Cleared so that LastError does not report a failure that belongs to the previous log.
    m_error = {};
}

std::string LogItemFile::PathBeside(const std::string& logPath) {
    return logPath + ".items";
}

std::optional<StoredValue> LogItemFile::ReadValue(std::u16string_view section,
                                                  std::u16string_view key) const {
    const auto found = m_values.find(PathOf(section, key));
    if (found == m_values.end() || !found->second) {
        return std::nullopt;
    }
    return StoredValue(*found->second);
}

void LogItemFile::WriteValue(std::u16string_view section, std::u16string_view key,
                             const StoredValue& value) {
    // The new value stays in memory even when the save fails; only m_error records the failure.
    m_values[PathOf(section, key)] = StoredText(value);
    Save();
}

bool LogItemFile::MoveTo(std::string logPath) {
    m_logPath = std::move(logPath);
    // The path changes even if the write fails. With no values, no file is created at the new
    // path.
    return m_values.empty() || Save();
}

bool LogItemFile::Save() {
    m_error = {};
    if (m_logPath.empty()) {
        return true;
    }
    const std::string text = IniText(m_values);
    AtomicFileWriter writer;
    // The calls stop at the first one that fails, and the writer's error becomes LastError.
    if (writer.Begin(PathBeside(m_logPath)) && writer.Write(text.data(), text.size()) &&
        writer.Commit()) {
        return true;
    }
    m_error = writer.LastError();
    return false;
}

std::vector<std::uint16_t> CopyRetirementsFromSettings(const SettingsStore& settings,
                                                       const AppInfoBlock& appInfo,
                                                       SettingsStore& items) {
    std::vector<std::uint16_t> held;
    for (int slot = 0; slot < appInfo.EquipmentCount(); ++slot) {
        const std::uint16_t id = appInfo.equipmentIds[slot];
        const float km = ReadRetirementKm(settings, id);
        if (km <= 0.0f) {
            continue;
        }
        // If the settings hold 500 and the items 0, the items get 500. If the items already hold
        // 300, they keep 300. The id is held in both cases, so the caller clears it from the
        // settings either way.
        if (ReadRetirementKm(items, id) <= 0.0f) {
            WriteRetirementKm(items, id, km);
        }
        held.push_back(id);
    }
    return held;
}

} // namespace fellstride
