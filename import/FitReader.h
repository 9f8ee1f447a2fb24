#pragma once

// FIT activity files, chained files one by one. Each file's messages are read
// as far as they are whole: a file with a wrong CRC, a damaged header or a cut
// end still gives the activities its whole messages make, and the result
// names the damage. Every length is checked against the bytes there are.
//
// Our own reader: Debian packages no FIT library, and gpsbabel's FIT input
// yields track points only, which would lose the session totals and the sport.

#include "import/ImportedActivity.h"

#include <cstddef>
#include <cstdint>

namespace fellstride::import {

// FIT's CRC-16 over bytes, continuing from crc.
std::uint16_t FitCrc(const std::uint8_t* bytes, std::size_t size, std::uint16_t crc = 0);

// True when the bytes start with a FIT file header.
bool LooksLikeFit(const std::uint8_t* bytes, std::size_t size);

ActivityReadResult ReadFit(const std::uint8_t* bytes, std::size_t size);

} // namespace fellstride::import
