#include "platform/settings/QtSettingsProfile.h"
#include "model/SettingsStore.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

namespace fellstride {
namespace {

TEST(QtSettingsProfile, WritesTheUserIniAndReadsItBack) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // Before the first QSettings: it fixes the user folder on first use.
    ASSERT_EQ(setenv("XDG_CONFIG_HOME", home.path().toLocal8Bit().constData(), 1), 0);

    {
        QtSettingsProfile profile;
        EXPECT_FALSE(profile.Read(u"General", u"DataFile"));
        profile.Write(u"General", u"DataFile", u"/data/Läufe, 2004.dat");
        profile.Write(u"LogView", u"Col_3", u"-1");
    }
    EXPECT_TRUE(QFile::exists(home.filePath(QStringLiteral("FellstridePPC/FellstridePPC.ini"))));

    QtSettingsProfile reread;
    EXPECT_EQ(reread.Read(u"General", u"DataFile"), u"/data/Läufe, 2004.dat");
    EXPECT_EQ(reread.Read(u"LogView", u"Col_3"), u"-1");
    EXPECT_FALSE(reread.Read(u"LogView", u"Col_4"));
}

// The window's values keep the forms the settings file has always held, so a
// file from before reads as it did, and one written now reads in older builds.
TEST(QtSettingsProfile, WindowValuesKeepTheirFormInTheFile) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // The user folder may be fixed already by an earlier QSettings.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home.path());
    const QString path = home.filePath(QStringLiteral("FellstridePPC/FellstridePPC.ini"));
    {
        QtSettingsProfile profile;
        SettingsStore settings(profile);
        settings.Write(setting::DialogSize, u"Preferences", StoredSize{640, 480});
        settings.Write(setting::ColumnWidths, u"Log", {{1, 70}, {14, 105}});
        settings.Write(setting::MainWindowPlace, StoredBytes{'a', 'b'});
        settings.Write(setting::HeartRate, false);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    for (const char* line : {"[DataEntry]\nHeartRate=0\n", "PreferencesSize=@Size(640 480)\n",
                             "LogColumnWidths=1:70, 14:105\n", "MainWindow=@ByteArray(ab)\n"}) {
        EXPECT_TRUE(text.contains(line)) << line << " in\n" << text.toStdString();
    }

    QtSettingsProfile reread;
    const SettingsStore settings(reread);
    EXPECT_EQ(settings.Read(setting::DialogSize, u"Preferences"), (StoredSize{640, 480}));
    EXPECT_EQ(settings.Read(setting::ColumnWidths, u"Log"),
              (std::map<int, int>{{1, 70}, {14, 105}}));
    EXPECT_EQ(settings.Read(setting::MainWindowPlace), (StoredBytes{'a', 'b'}));
    EXPECT_FALSE(settings.Read(setting::HeartRate));
}

} // namespace
} // namespace fellstride
