#include "platform/settings/QtSettingsProfile.h"

#include <QFile>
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

} // namespace
} // namespace fellstride
