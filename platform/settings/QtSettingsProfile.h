#pragma once

// The program's settings file: INI format under the user's XDG config folder,
// $XDG_CONFIG_HOME/FellstridePPC/FellstridePPC.ini.

#include "platform/core/SettingsProfile.h"

#include <QSettings>

namespace fellstride {

class QtSettingsProfile final : public SettingsProfile {
public:
    QtSettingsProfile();

    std::optional<StoredValue> ReadValue(std::u16string_view section,
                                         std::u16string_view key) const override;
    void WriteValue(std::u16string_view section, std::u16string_view key,
                    const StoredValue& value) override;

private:
    // QSettings caches and re-reads the file itself; mutable only because its
    // reads are not const.
    mutable QSettings m_settings;
};

} // namespace fellstride
