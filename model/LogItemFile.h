#pragma once

// Values that belong to one log's items but that the data file has no room
// for: the retirement distances of its equipment, by item id. They live beside
// the log in "DATAFILE.items", an INI file of the settings file's form, so
// that they stay with their log when another data file is chosen and follow it
// when it is saved under another name. Every change rewrites that file whole
// and atomically, as a save writes the log. Read through a SettingsStore, as
// the settings are (setting::RetirementKm).

#include "platform/core/FileError.h"
#include "platform/core/IniSyntax.h"
#include "platform/core/SettingsProfile.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fellstride {

struct AppInfoBlock;
class SettingsStore;

class LogItemFile final : public SettingsProfile {
public:
    // Reads the values beside the log at logPath (its path bytes) now; none
    // when there is no such file. An empty logPath (a log not yet saved)
    // keeps the values in memory only.
    explicit LogItemFile(std::string logPath);
    // The values of another log from now on, read now.
    void Open(std::string logPath);

    static std::string PathBeside(const std::string& logPath);

    std::optional<StoredValue> ReadValue(std::u16string_view section,
                                         std::u16string_view key) const override;
    // Writes the file at once; LastError says when it could not.
    void WriteValue(std::u16string_view section, std::u16string_view key,
                    const StoredValue& value) override;

    // Writes the values beside the log's new path and keeps them there from
    // now on; false (LastError) when they could not be written.
    bool MoveTo(std::string logPath);
    const FileError& LastError() const { return m_error; }

private:
    bool Save();

    std::string m_logPath;
    IniValues m_values;
    FileError m_error;
};

// Older versions kept retirement distances in the settings for every log, so
// one log's item showed another's distance. Copies the distances the settings
// hold for this log's equipment ids into its items, unless it has its own
// already, and returns the ids the settings held (the window then clears
// them there, so that they move once).
std::vector<std::uint16_t> CopyRetirementsFromSettings(const SettingsStore& settings,
                                                       const AppInfoBlock& appInfo,
                                                       SettingsStore& items);

} // namespace fellstride
