/*
 * Reads come from the override map and fall back to the referenced base only when no override
 * exists. The base is held by reference, so it must outlive the overlay.
 */
#include "model/OverlayProfile.h"

namespace fellstride {

std::optional<StoredValue> OverlayProfile::ReadValue(std::u16string_view section,
                                                     std::u16string_view key) const {
    if (auto value = m_overrides.ReadValue(section, key)) {
        return value;
    }
    return m_base.ReadValue(section, key);
}

void OverlayProfile::WriteValue(std::u16string_view section, std::u16string_view key,
                                const StoredValue& value) {
    m_overrides.WriteValue(section, key, value);
}

} // namespace fellstride
