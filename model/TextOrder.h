#pragma once

// A stable sort of row numbers by 8-bit texts, compared through their wide
// characters (shorter first on a common start). It works on short keys of eight
// characters at a time and reads a text only as far as it ties with another,
// so that sorting long, nearly unique texts stays close to linear.

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace fellstride {

// The rows 0 to texts.size() - 1 in the texts' order (reversed with
// descending); rows with equal texts keep their order either way. A text ends
// at its first NUL. wide gives each byte's character; no byte but 0 may give
// character 0.
std::vector<std::size_t> TextOrder(const std::vector<std::string_view>& texts,
                                   const std::array<char16_t, 256>& wide, bool descending);

} // namespace fellstride
