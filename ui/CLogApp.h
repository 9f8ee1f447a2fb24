#pragma once

// The program's start: the settings under "FellstridePPC", the main frame that
// opens the log, and the welcome message of the very first start.

#include "platform/core/LocalDate.h"

#include <memory>

namespace fellstride {

class CMainFrame;
class SettingsProfile;
class SettingsStore;

class CLogApp {
public:
    // Without a profile the settings file of the user is used; without a
    // clock, the system's.
    explicit CLogApp(SettingsProfile* profile = nullptr, const Clock* clock = nullptr);
    ~CLogApp();
    CLogApp(const CLogApp&) = delete;
    CLogApp& operator=(const CLogApp&) = delete;

    // Creates and shows the frame; false when the program cannot go on (the
    // user has been told why) and should end.
    bool InitInstance();

    CMainFrame* MainFrame() const { return m_pMainFrame.get(); }
    SettingsStore& Settings() const { return *m_pSettings; }

private:
    std::unique_ptr<SettingsProfile> m_pOwnedProfile;
    std::unique_ptr<SettingsStore> m_pSettings;
    SystemClock m_systemClock;
    const Clock& m_clock;
    std::unique_ptr<CMainFrame> m_pMainFrame;
};

} // namespace fellstride
