#include "model/OverlayProfile.h"

namespace fellstride {

std::optional<std::u16string> OverlayProfile::Read(std::u16string_view section,
                                                   std::u16string_view key) const {
    if (auto value = m_overrides.Read(section, key)) {
        return value;
    }
    return m_base.Read(section, key);
}

void OverlayProfile::Write(std::u16string_view section, std::u16string_view key,
                           std::u16string_view value) {
    m_overrides.Write(section, key, value);
}

} // namespace fellstride
