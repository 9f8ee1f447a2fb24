#pragma once

// Per-run overrides laid over another profile. Reads see an override first;
// writes land in the overrides only, so the profile underneath never changes.

#include "model/MemoryProfile.h"

namespace fellstride {

class OverlayProfile final : public SettingsProfile {
public:
    explicit OverlayProfile(const SettingsSource& base) : m_base(base) {}

    std::optional<StoredValue> ReadValue(std::u16string_view section,
                                         std::u16string_view key) const override;
    void WriteValue(std::u16string_view section, std::u16string_view key,
                    const StoredValue& value) override;

private:
    const SettingsSource& m_base;
    MemoryProfile m_overrides;
};

} // namespace fellstride
