#include "ui/Application.h"

#include "model/SettingsStore.h"
#include "platform/qt/Prompts.h"
#include "platform/settings/QtSettingsProfile.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>

// Resources of a static library are registered by name, outside any namespace.
static void InitIconResources() {
    Q_INIT_RESOURCE(icons);
}

namespace fellstride {

namespace {

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/fellstride-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

SettingsProfile& ProfileOf(SettingsProfile* given, std::unique_ptr<SettingsProfile>& owned) {
    if (given != nullptr) {
        return *given;
    }
    owned = std::make_unique<QtSettingsProfile>();
    return *owned;
}

} // namespace

Application::Application(SettingsProfile* profile, const Clock* clock)
    : m_settings(std::make_unique<SettingsStore>(ProfileOf(profile, m_ownedProfile))),
      m_clock(clock != nullptr ? *clock : m_systemClock) {}

Application::~Application() = default;

bool Application::InitInstance() {
    InitIconResources();
    QApplication::setWindowIcon(ProgramIcon());
    m_mainFrame = std::make_unique<MainWindow>(*m_settings, m_clock);
    if (!m_mainFrame->Create()) {
        m_mainFrame.reset();
        return false;
    }
    m_mainFrame->RestoreGeometry();
    m_mainFrame->show();
    m_mainFrame->repaint();
    if (m_settings->Read(setting::Init) == 0) {
        m_settings->Write(setting::Init, 1);
        AppPrompts().Message(nullptr,
                             QCoreApplication::translate(
                                 "Application",
                                 "Welcome to Fellstride for PocketPC!  Choose New Entry on the "
                                 "toolbar or in the Edit menu (Ctrl+N) to record a workout; the "
                                 "Edit and Display menus hold everything else, and About the "
                                 "version."),
                             QCoreApplication::translate("Application", "Welcome"),
                             Prompts::Icon::Information, Prompts::Buttons::Ok);
    }
    return true;
}

} // namespace fellstride
