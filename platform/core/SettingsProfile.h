#pragma once

// Where the settings live: text values by section and key. The program keeps
// them in an INI file; tests keep them in memory.

#include <optional>
#include <string>
#include <string_view>

namespace fellstride {

class SettingsProfile {
public:
    virtual ~SettingsProfile() = default;

    // The stored text, or nothing when the value has never been written.
    virtual std::optional<std::u16string> Read(std::u16string_view section,
                                               std::u16string_view key) const = 0;
    virtual void Write(std::u16string_view section, std::u16string_view key,
                       std::u16string_view value) = 0;
};

} // namespace fellstride
