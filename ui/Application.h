#pragma once

// The program's start: the settings under "FellstridePPC", the main frame that
// opens the log, and the welcome message of the very first start.

#include "platform/core/LocalDate.h"
#include "ui/StartRequest.h"

#include <memory>

namespace fellstride {

class MainWindow;
class SettingsProfile;
class SettingsStore;

class Application {
public:
    // Without a profile the settings file of the user is used; without a
    // clock, the system's.
    explicit Application(SettingsProfile* profile = nullptr, const Clock* clock = nullptr);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Creates and shows the frame on the request's data file, if it names one,
    // then imports its files; false when the program cannot go on (the user has
    // been told why) and should end.
    bool InitInstance(const StartRequest& request = {});

    MainWindow* MainFrame() const { return m_mainFrame.get(); }
    SettingsStore& Settings() const { return *m_settings; }

private:
    std::unique_ptr<SettingsProfile> m_ownedProfile;
    std::unique_ptr<SettingsStore> m_settings;
    SystemClock m_systemClock;
    const Clock& m_clock;
    std::unique_ptr<MainWindow> m_mainFrame;
};

} // namespace fellstride
