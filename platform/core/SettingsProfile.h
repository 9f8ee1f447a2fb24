#pragma once

// Where the settings live: text values by section and key. The program keeps
// them in an INI file; tests keep them in memory. A source is only read (the
// command line reads the user's file and never writes it); a profile is also
// written.

#include <optional>
#include <string>
#include <string_view>

namespace fellstride {

class SettingsSource {
public:
    virtual ~SettingsSource() = default;

    // The stored text, or nothing when the value has never been written.
    virtual std::optional<std::u16string> Read(std::u16string_view section,
                                               std::u16string_view key) const = 0;
};

class SettingsProfile : public SettingsSource {
public:
    virtual void Write(std::u16string_view section, std::u16string_view key,
                       std::u16string_view value) = 0;
};

} // namespace fellstride
