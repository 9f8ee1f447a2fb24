/*
 * Turns a stored value into text: a text passes through, a list is joined with ", ", and a size or
 * bytes give nothing.
 */
#include "platform/core/SettingsProfile.h"

namespace fellstride {

std::optional<std::u16string> StoredText(const std::optional<StoredValue>& value) {
    if (!value) {
        return std::nullopt;
    }
    if (const auto* text = std::get_if<std::u16string>(&*value)) {
        return *text;
    }
    if (const auto* list = std::get_if<StoredList>(&*value)) {
        std::u16string joined;
        // For example, {"a", "b"} reads as "a, b", and an empty list reads as an empty text rather
        // than nothing.
        for (std::size_t i = 0; i < list->size(); ++i) {
            joined += i == 0 ? u"" : u", ";
            joined += (*list)[i];
        }
        return joined;
    }
    return std::nullopt;
}

std::optional<std::u16string> SettingsSource::Read(std::u16string_view section,
                                                   std::u16string_view key) const {
    return StoredText(ReadValue(section, key));
}

} // namespace fellstride
