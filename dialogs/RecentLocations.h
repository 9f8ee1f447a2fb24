#pragma once

// The ten most recently used locations kept in the program's block, most recent
// first, each with the distance and the unit byte of the entry that used it last.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fellstride {

struct AppInfoBlock;

// The names of the slots from the first up to the first empty one.
std::vector<std::u16string> RecentLocationNames(const AppInfoBlock& appInfo);

// Puts the location into slot 0. A location already held moves up from its slot
// (the slots behind it keep their place); a new one pushes the others down and
// the last slot is lost. An empty location changes nothing.
void RememberLocation(AppInfoBlock& appInfo, std::u16string_view location,
                      std::uint16_t distanceHundredths, std::uint8_t attributes);

} // namespace fellstride
