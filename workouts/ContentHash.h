#pragma once

// The name a kept file goes by: the SHA-256 of its bytes, so that two imports
// of one file keep one copy and a sync tool never mistakes one file for another.

#include <string>
#include <string_view>

namespace fellstride::workouts {

// 64 lowercase hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);

} // namespace fellstride::workouts
