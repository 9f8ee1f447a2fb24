#pragma once

// UTF-8 <-> UTF-16 for the command line's output and arguments.

#include <string>
#include <string_view>

namespace fellstride {

std::string ToUtf8(std::u16string_view text);
std::u16string FromUtf8(std::string_view text);

} // namespace fellstride
