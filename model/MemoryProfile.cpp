/*
 * Stores each value under its (section, key) pair of owned strings. A write replaces any earlier
 * value, and a read of an absent pair gives nullopt.
 */
#include "model/MemoryProfile.h"

namespace fellstride {

std::optional<StoredValue> MemoryProfile::ReadValue(std::u16string_view section,
                                                    std::u16string_view key) const {
    auto it = m_values.find({std::u16string(section), std::u16string(key)});
    if (it == m_values.end()) {
        return std::nullopt;
    }
    return it->second;
}

void MemoryProfile::WriteValue(std::u16string_view section, std::u16string_view key,
                               const StoredValue& value) {
    m_values[{std::u16string(section), std::u16string(key)}] = value;
}

} // namespace fellstride
