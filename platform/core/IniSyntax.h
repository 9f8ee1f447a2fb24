#pragma once

// The INI text the window's settings (QSettings) write, read back without Qt.
// Sections and keys are percent-encoded ("%20", "%U20AC"), a backslash in a
// key stands for '/', and "[%General]" is the section "General" ("[General]"
// holds keys without a section). Values may be quoted, carry C escapes
// (\n, \t, \", \\, \x41, \101), a leading '@' is written "@@", and a value
// with unquoted commas is a list. Comments start with ';'.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace fellstride {

// Values by "section/key". A value of a kind the program never writes (a
// typed value such as @Variant(...) or @ByteArray(...), @Invalid(), a list
// holding one) is kept as nothing: present, but not text.
using IniValues = std::map<std::u16string, std::optional<std::u16string>, std::less<>>;

// Lines that are not settings are skipped; a later key of the same name wins.
IniValues ParseIniText(std::string_view text);

} // namespace fellstride
