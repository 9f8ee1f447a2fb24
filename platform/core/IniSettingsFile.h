#pragma once

// The program's settings as the window's QSettings wrote them, read without
// Qt (the command line starts in a fraction of the time without QtCore and
// ICU). Read only: the command line never writes the user's settings, it lays
// its --set overrides over them (model/OverlayProfile).

#include "platform/core/IniSyntax.h"
#include "platform/core/SettingsProfile.h"

#include <string>
#include <vector>

namespace fellstride {

// The whole file, or nothing when it is missing or cannot be read whole.
std::string ReadWholeTextFile(const std::string& path);

class IniSettingsFile final : public SettingsSource {
public:
    // Reads the files now, in the order of lookup: a value is taken from the
    // first file that holds its key. A file that is missing or cannot be read
    // holds nothing.
    explicit IniSettingsFile(const std::vector<std::string>& paths);

    // Texts only (a list as its items joined by ", "): the command line reads
    // none of the window's sizes and places. Nothing, too, for a value of a
    // kind the program never writes (IniSyntax.h).
    std::optional<StoredValue> ReadValue(std::u16string_view section,
                                         std::u16string_view key) const override;

private:
    IniValues m_values;
};

} // namespace fellstride
