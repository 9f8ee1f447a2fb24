#pragma once

// Where the settings live: values by section and key. The program keeps them in
// an INI file; tests keep them in memory. A source is only read (the command
// line reads the user's file and never writes it); a profile is also written.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace fellstride {

// As QSize: -1 x -1 is no size.
struct StoredSize {
    int width = -1;
    int height = -1;
    bool operator==(const StoredSize&) const = default;
};

// A value as the file keeps it. The log's settings are texts; the window keeps
// its place as bytes, dialog sizes as sizes and column widths as a list of
// texts, in the forms QSettings writes them ("@ByteArray(...)", "@Size(w h)",
// "a, b").
using StoredList = std::vector<std::u16string>;
using StoredBytes = std::vector<std::uint8_t>;
using StoredValue = std::variant<std::u16string, StoredList, StoredSize, StoredBytes>;

class SettingsSource {
public:
    virtual ~SettingsSource() = default;

    // The stored value, or nothing when it has never been written.
    virtual std::optional<StoredValue> ReadValue(std::u16string_view section,
                                                 std::u16string_view key) const = 0;

    // The value as text (StoredText).
    std::optional<std::u16string> Read(std::u16string_view section, std::u16string_view key) const;
};

// A value as text: a list reads as its items joined by ", ", as a value typed
// with commas in a hand-edited file does; a size or bytes as nothing.
std::optional<std::u16string> StoredText(const std::optional<StoredValue>& value);

class SettingsProfile : public SettingsSource {
public:
    virtual void WriteValue(std::u16string_view section, std::u16string_view key,
                            const StoredValue& value) = 0;

    void Write(std::u16string_view section, std::u16string_view key, std::u16string_view text) {
        WriteValue(section, key, std::u16string(text));
    }
};

} // namespace fellstride
