#pragma once

// The names the program goes by, in one place. The version comes from CMake's
// project() through platform/core/Version.h.

namespace fellstride {

// The program's own name: organisation and application name of its settings,
// and the name of its folders under $XDG_CONFIG_HOME and $XDG_DATA_HOME.
inline constexpr char16_t kProgramName[] = u"FellstridePPC";

// The name users see: in the titles of its windows, message boxes and the About box.
inline constexpr char16_t kDisplayName[] = u"Fellstride";

// The data file a new installation reads and writes, in the data folder.
inline constexpr char16_t kDefaultDataFile[] = u"Fellstride.dat";

} // namespace fellstride
