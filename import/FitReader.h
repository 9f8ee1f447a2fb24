#pragma once

// FIT activity files: each session message is one activity, with the
// session's start time, total distance, total timer time, sport and average
// heart rate. Only the records needed for that are decoded; every length is
// checked against the file and the file's CRC must match, so a damaged file
// is refused whole.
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
