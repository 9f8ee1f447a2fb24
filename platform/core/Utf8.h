#pragma once

// UTF-8 <-> UTF-16 for the command line's output and arguments, and for file
// names. A file name is whatever bytes the system holds, not always UTF-8, and
// must still name the same file after a trip through UTF-16: FromPathBytes
// keeps each byte that is not part of valid UTF-8 as a lone surrogate
// U+DC80-U+DCFF, and ToUtf8 turns such a surrogate back into its byte, so that
// ToUtf8(FromPathBytes(bytes)) == bytes for any bytes.

#include <string>
#include <string_view>

namespace fellstride {

// A lone surrogate other than a kept byte becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);
// Text: a byte that is not part of valid UTF-8 becomes U+FFFD, as Qt reads it.
std::u16string FromUtf8(std::string_view text);
// A file name, or a path, as the system gives it.
std::u16string FromPathBytes(std::string_view bytes);

} // namespace fellstride
