// IniSettingsFile reads what QSettings reads: the values the program writes
// through QtSettingsProfile, and hand-edited or damaged files.

#include "platform/core/IniSettingsFile.h"
#include "platform/core/ProgramFolders.h"
#include "platform/settings/QtSettingsProfile.h"
#include "platform/settings/QtText.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace fellstride {
namespace {

// Replaces the file's contents with exactly the given bytes. A failed open stops only this helper;
// the calling test goes on and its own checks fail.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The text the window reads for a value (QtSettingsProfile::Read), except
// that a value of a kind the program never writes reads as nothing.
std::optional<std::u16string> QtText(const QVariant& value) {
    // Only text and lists of text count; a missing key (an invalid QVariant) and any other kind,
    // such as a byte array, give nullopt. A list read from "a, b" comes back as "a, b".
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString().toStdU16String();
    case QMetaType::QStringList:
        return value.toStringList().join(QStringLiteral(", ")).toStdU16String();
    default:
        return std::nullopt;
    }
}

class IniSettingsFileTest : public ::testing::Test {
protected:
    // QSettings fixes the user's folder on first use: one folder for the run.
    static void SetUpTestSuite() {
        // Kept on the heap for the whole suite, and set before any test opens QSettings, so
        // QSettings and ProgramSettingsFilePaths both find their files inside this folder.
        s_home = new QTemporaryDir;
        ASSERT_TRUE(s_home->isValid());
        // The last argument, 1, overwrites any XDG_CONFIG_HOME the run was started with.
        ASSERT_EQ(setenv("XDG_CONFIG_HOME", s_home->path().toLocal8Bit().constData(), 1), 0);
    }
    static void TearDownTestSuite() {
        // Deleting the QTemporaryDir removes the folder and every file the tests wrote into it.
        delete s_home;
        s_home = nullptr;
    }
    static QString FilePath(const QString& name) { return s_home->filePath(name); }

    static QTemporaryDir* s_home;
};

QTemporaryDir* IniSettingsFileTest::s_home = nullptr;

TEST_F(IniSettingsFileTest, ReadsBackWhatTheProgramWritesAsQSettingsDoes) {
    struct Case {
        std::u16string section;
        std::u16string key;
        std::u16string value;
    };
    // Each value holds something the INI format treats specially (commas, edge spaces,
    // backslashes, a leading @, semicolons, quotes, '=', '#', brackets, control characters,
    // characters outside the BMP, odd section and key names); each must read back unchanged.
    const Case cases[] = {
        {u"General", u"DataFile", u"/home/läufer/Läufe, 2004 \"neu\".dat"},
        {u"LogView", u"Col_3", u"-1"},
        {u"LogView", u"DistFmt", u"2"},
        {u"Equipment", u"RetireKm_7", u"800.5"},
        {u"General", u"Spaces", u"  two leading, one trailing "},
        {u"General", u"Commas", u"a,b,,c"},
        {u"General", u"Backslashes", u"C:\\Logs\\run.dat\\"},
        {u"General", u"At", u"@home"},
        {u"General", u"AtAt", u"@@twice"},
        {u"General", u"LooksTyped", u"@Variant(x)"},
        {u"General", u"Escapes",
         u"tab\there\nline\r\a\x01"
         u"1\x1f"
         u"f"},
        {u"General", u"Semicolon", u"a; b ;c"},
        {u"General", u"Equals", u"a=b"},
        {u"General", u"Quotes", u"\"quoted\" and \"\""},
        {u"General", u"Hash", u"#not a comment"},
        {u"General", u"Brackets", u"[LogView]"},
        {u"General", u"Empty", u""},
        {u"General", u"Wide", u"€ 😀 \u00a0 \u007f"},
        {u"Odd Section", u"Key ä €", u"odd names"},
    };
    // A fallback file beside the user's: read only where the user's is silent.
    ASSERT_TRUE(QDir().mkpath(FilePath(QStringLiteral("FellstridePPC"))));
    // DataFile is also written to the user's file below, so it checks that the user's value wins;
    // Fallback exists only here.
    WriteBytes(FilePath(QStringLiteral("FellstridePPC.ini")),
               "[%General]\nDataFile=from the fallback\nFallback=from the fallback\n");
    {
        // The writers live only in this block; the QSettings destructor writes its changes out
        // before the file is read back.
        QtSettingsProfile profile;
        for (const Case& c : cases) {
            profile.Write(c.section, c.key, c.value);
        }
        // Numbers as QSettings writes them, should a value ever be stored so.
        QSettings settings(QSettings::IniFormat, QSettings::UserScope,
                           QStringLiteral("FellstridePPC"), QStringLiteral("FellstridePPC"));
        // Stored as an int and a double, not as text; the reader must give the text QSettings
        // gives, so -42 reads as "-42".
        settings.setValue(QStringLiteral("Numbers/Int"), -42);
        settings.setValue(QStringLiteral("Numbers/Double"), 2.5);
    }

    // plain reads the files without Qt; qt reads the same settings through QSettings.
    const IniSettingsFile plain(ProgramSettingsFilePaths());
    const QtSettingsProfile qt;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ToQString(c.key).toStdString()));
        // Each value must match both what QSettings reads and what was written.
        EXPECT_EQ(plain.Read(c.section, c.key), qt.Read(c.section, c.key));
        EXPECT_EQ(plain.Read(c.section, c.key), c.value);
    }
    for (std::u16string_view key : {u"Int", u"Double"}) {
        EXPECT_EQ(plain.Read(u"Numbers", key), qt.Read(u"Numbers", key));
    }
    EXPECT_EQ(plain.Read(u"Numbers", u"Int"), u"-42");
    // Read from the fallback file alone, since the user's file never holds this key.
    EXPECT_EQ(plain.Read(u"General", u"Fallback"), qt.Read(u"General", u"Fallback"));
    EXPECT_EQ(plain.Read(u"General", u"Fallback"), u"from the fallback");
    // Keys never written, and keys of another section, read as nothing: DataFile lives in General,
    // not LogView.
    EXPECT_FALSE(plain.Read(u"General", u"Never"));
    EXPECT_FALSE(plain.Read(u"LogView", u"DataFile"));
}

TEST_F(IniSettingsFileTest, ReadsHandEditedAndDamagedFilesAsQSettingsDoes) {
    struct Case {
        const char* name;
        QByteArray text;
        std::vector<QString> keys;
    };
    // Each case pairs raw file bytes with "Section/Key" names to compare; some name keys the file
    // lacks or holds damaged, which must read as nothing on both sides.
    const Case cases[] = {
        {"comments and blanks",
         "; a comment\n\n  [S]  \n ; another\nk = v ; trailing comment\n\tt\t=\t\"q\" \n"
         "u=1;\n;\n  ;x\n[T]\n;c\n   w=2\n",
         {"S/k", "S/t", "S/u", "T/w", "T/   w"}},
        {"no equals sign, a section without its bracket, text before a section",
         "junk line\n[S\nk=1\n[T] trailing\nk=2\n",
         {"S/k", "T/k"}},
        {"an unterminated quote runs on over the next lines",
         "[S]\na=\"open\nb=2\nc=\"3\"\n",
         {"S/a", "S/b", "S/c"}},
        {"later keys and repeated sections win", "[S]\nk=1\n[T]\nk=x\n[S]\nk=2\n", {"S/k", "T/k"}},
        {"General holds keys without a section; %General is General",
         "[General]\ntop=1\n[%General]\nDataFile=d\n[general]\nother=2\n",
         {"General/DataFile", "General/top", "general/other"}},
        {"keys are case sensitive", "[logview]\ncol_3=5\n", {"LogView/Col_3", "logview/col_3"}},
        {"escapes",
         "[S]\nhex=\\x41\\x42g\nocta=\\101\\7z\nbad=\\xg\\q\nend=ab  \\\n",
         {"S/hex", "S/octa", "S/bad", "S/end"}},
        {"continued lines", "[S]\nk=one \\\n  two\nn=next\n", {"S/k", "S/n"}},
        {"lists", "[S]\nl=a , \"b, c\" ,d\nm=@@x, y\nt=@Invalid(), y\n", {"S/l", "S/m", "S/t"}},
        {"typed values",
         "[S]\nb=@ByteArray(abc)\nv=@Variant(\\0\\0\\0\\x7f)\ni=@Invalid()\n"
         "r=@Rect(1 2 3 4)\np=@P(x)\n",
         {"S/b", "S/v", "S/i", "S/r", "S/p"}},
        {"percent-encoded and raw UTF-8 names, a backslash for a slash",
         "[Odd%20Sect]\nKey%20%E4%20%U20AC\\x=1\n\xc3\xa4=2\n%zz%=3\n%U20=4\n",
         {QStringLiteral("Odd Sect/Key ä €/x"), QStringLiteral("Odd Sect/ä"), "Odd Sect/%zz%",
          "Odd Sect/%U20"}},
        {"a byte order mark and CR LF",
         "\xef\xbb\xbf[S]\r\nk=v\r\nw=\"a\r\nb\"\r\n",
         {"S/k", "S/w"}},
        {"invalid UTF-8",
         "[S]\nk=a\xff"
         "b\n",
         {"S/k"}},
        {"empty file", "", {"S/k"}},
    };
    // Each case gets its own file, case0.ini, case1.ini and so on, so no case reads another's
    // text.
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = FilePath(QStringLiteral("case%1.ini").arg(index++));
        WriteBytes(path, c.text);
        const IniSettingsFile plain({path.toStdString()});
        const QSettings qt(path, QSettings::IniFormat);
        for (const QString& key : c.keys) {
            SCOPED_TRACE(key.toStdString());
            // Split at the last slash: "T/   w" gives section "T" and key "   w"; "Odd Sect/Key ä
            // €/x" gives section "Odd Sect/Key ä €" and key "x".
            const qsizetype slash = key.lastIndexOf(QLatin1Char('/'));
            const std::u16string section = key.left(slash).toStdU16String();
            const std::u16string name = key.mid(slash + 1).toStdU16String();
            // Compared through QtText, so where QSettings finds no key or a value that is not
            // text, plain must also give nothing.
            EXPECT_EQ(plain.Read(section, name), QtText(qt.value(key)));
        }
    }
}

// One path names no file and the other names a folder; neither is an error, and both read as
// empty.
TEST_F(IniSettingsFileTest, AMissingOrUnreadableFileHoldsNothing) {
    const IniSettingsFile missing(
        {FilePath(QStringLiteral("missing.ini")).toStdString(), s_home->path().toStdString()});
    EXPECT_FALSE(missing.Read(u"General", u"DataFile"));
}

} // namespace
} // namespace fellstride
