#include "model/MemoryProfile.h"

namespace fellstride {

std::optional<std::u16string> MemoryProfile::Read(std::u16string_view section,
                                                  std::u16string_view key) const {
    auto it = m_values.find({std::u16string(section), std::u16string(key)});
    if (it == m_values.end()) {
        return std::nullopt;
    }
    return it->second;
}

void MemoryProfile::Write(std::u16string_view section, std::u16string_view key,
                          std::u16string_view value) {
    m_values[{std::u16string(section), std::u16string(key)}] = std::u16string(value);
}

} // namespace fellstride
