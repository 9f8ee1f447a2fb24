// A plain C++ sentence reaches the window translated: its source in its
// context, its arguments in turn, its count filling %n; untranslated it reads
// as the command line prints it.

#include "platform/settings/QtText.h"
#include "platform/core/UserText.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

namespace fellstride {
namespace {

// A language with two sources, each of one form, as the translation files
// hold them: like Qt's translator, it finds no form for a plural count, so a
// count must not be asked for.
class TestLanguage final : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                      int n) const override {
        if (n > 1) {
            return {};
        }
        const QString key = QString::fromUtf8(context) + '|' + QString::fromUtf8(source);
        if (key == "Test|The file \"%1\" holds %2.") {
            return QStringLiteral("Die Datei \"%1\" enth\u00e4lt %2.");
        }
        if (key == "Test|%n entries") {
            return QStringLiteral("%n Eintr\u00e4ge");
        }
        return {};
    }
    bool isEmpty() const override { return false; }
};

UserText Sentence(long long entries) {
    return FS_TR("Test", "The file \"%1\" holds %2.")
        .Arg(u"/logs/run %1.dat")
        .Arg(FS_TR("Test", "%n entries").Count(entries));
}

TEST(QtTextTest, TranslatesTheSourceThenItsArgumentsAndKeepsPlainTextAsItIs) {
    int argc = 1;
    char name[] = "qt_text_test";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);

    EXPECT_EQ(ToQString(Sentence(5)), "The file \"/logs/run %1.dat\" holds 5 entries.");
    EXPECT_EQ(ToQString(Sentence(5)).toStdU16String(), Sentence(5).English());

    TestLanguage language;
    ASSERT_TRUE(QCoreApplication::installTranslator(&language));
    EXPECT_EQ(ToQString(Sentence(5)),
              QStringLiteral("Die Datei \"/logs/run %1.dat\" enth\u00e4lt 5 Eintr\u00e4ge."));
    EXPECT_EQ(ToQString(Sentence(2)),
              QStringLiteral("Die Datei \"/logs/run %1.dat\" enth\u00e4lt 2 Eintr\u00e4ge."));
    // The command line stays English.
    EXPECT_EQ(Sentence(2).English(), u"The file \"/logs/run %1.dat\" holds 2 entries.");
    QCoreApplication::removeTranslator(&language);
}

} // namespace
} // namespace fellstride
