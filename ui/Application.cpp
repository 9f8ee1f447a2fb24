#include "ui/Application.h"

#include "model/SettingsStore.h"
#include "platform/settings/QtSettingsProfile.h"
#include "ui/MainView.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QKeySequence>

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

bool Application::InitInstance(const StartRequest& request) {
    InitIconResources();
    QApplication::setWindowIcon(ProgramIcon());
    // As if chosen with "Data file..." before the start.
    if (!request.dataFile.isEmpty()) {
        m_settings->Write(setting::DataFile, request.dataFile.toStdU16String());
    }
    m_mainFrame = std::make_unique<MainWindow>(*m_settings, m_clock);
    if (!m_mainFrame->Create()) {
        m_mainFrame.reset();
        return false;
    }
    m_mainFrame->RestoreGeometry();
    m_mainFrame->show();
    m_mainFrame->FitToScreen();
    m_mainFrame->repaint();
    // The first start's welcome is the empty Log Screen's hint, in the window.
    m_settings->Write(setting::Init, 1);
    if (!request.imports.isEmpty()) {
        m_mainFrame->View()->ImportFiles(request.imports);
    }
    return true;
}

} // namespace fellstride
