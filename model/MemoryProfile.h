#pragma once

// A profile held in memory, for tests and for runs that must not touch the disk.

#include "platform/core/SettingsProfile.h"

#include <map>
#include <utility>

namespace fellstride {

class MemoryProfile final : public SettingsProfile {
public:
    std::optional<StoredValue> ReadValue(std::u16string_view section,
                                         std::u16string_view key) const override;
    void WriteValue(std::u16string_view section, std::u16string_view key,
                    const StoredValue& value) override;

private:
    std::map<std::pair<std::u16string, std::u16string>, StoredValue> m_values;
};

} // namespace fellstride
