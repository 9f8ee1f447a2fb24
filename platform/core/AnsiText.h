#pragma once

// The device's 8-bit text is Windows-1252. Every text field of the data file is
// converted here, with the field's byte limit, so no field can ever overrun.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fellstride {

// Converts wide text to Windows-1252. A character without a byte of its own (a
// surrogate pair counts as one character) becomes '?'. At most maxBytes bytes.
std::string WideToAnsi(std::u16string_view text, std::size_t maxBytes = std::string::npos);

// The characters of text that Windows-1252 has no byte for, each once, in the
// order they first appear (a surrogate pair counts as one character): those
// that WideToAnsi turns into '?'.
std::u16string CharactersOutsideAnsi(std::u16string_view text);

// Converts Windows-1252 bytes to wide text, stopping at the first NUL.
std::u16string AnsiToWide(std::string_view bytes);

// The wide character of one Windows-1252 byte.
char16_t AnsiByteToWide(unsigned char byte);

// Reads a fixed-width field: up to its first NUL or its full width.
std::u16string ReadAnsiField(const std::uint8_t* field, std::size_t width);

// Writes a fixed-width field, zero-filled. With terminated set at most width - 1
// bytes of text are written so that a NUL always follows; otherwise all width
// bytes may hold text.
void WriteAnsiField(std::uint8_t* field, std::size_t width, std::u16string_view text,
                    bool terminated = true);

} // namespace fellstride
