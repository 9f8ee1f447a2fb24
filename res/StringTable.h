#pragma once

// The program's string table: the numbered program errors, looked up by number.

#include <string_view>

namespace fellstride::res {

// The text of string id, or an empty text when the table has no such string.
std::u16string_view LoadString(int id);

} // namespace fellstride::res
