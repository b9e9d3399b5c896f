#include "platform/ini/inifile.h"
#include "platform/text/codepage.h"
#include "platform/winpath/winpath.h"

#include "tempprefix.h"

#include <QFile>

#include <gtest/gtest.h>

#include "qtprinters.h"

namespace {

const QString kIni = QStringLiteral("C:\\ZONARA\\DBK\\Test.INI");

class IniFileTest : public ::testing::Test
{
protected:
    void write(const QString &text) const { prefix.writeFile(kIni, kv::encode(text)); }
    QByteArray bytes() const
    {
        QFile file(prefix.host(kIni));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QString text() const { return kv::decode(bytes()); }

    testsupport::TempPrefix prefix;
};

// A file as people and installers write them: comments, blanks, quotes, a
// repeated section and key, a line without "=", Windows-1252 umlauts.
const QString kSample = QStringLiteral(
    "; Zonara Korvanel 5\r\n"
    "[System]\r\n"
    "  Logging = 1  \r\n"
    "ACADVERSION=15abc\r\n"
    "Profil=\"Zonara Korvanel 5\"\r\n"
    "Prototyp= 'Zonara.dwt' \r\n"
    "Gemischt='abc\"\r\n"
    "Innen=a'b'\r\n"
    "Allein='\r\n"
    "Leer=\r\n"
    "Negativ= -42 Grad\r\n"
    "Gross=99999999999\r\n"
    "Text=abc\r\n"
    "OhneGleich\r\n"
    ";Auskommentiert=1\r\n"
    "Logging=2\r\n"
    "\r\n"
    "[Verzeichnisse]\r\n"
    "SICAD=C:\\Programme\\Größe\r\n"
    "[ system ]\r\n"
    "Zweiter=ja\r\n");

struct ReadCase
{
    const char *label;
    QString section, key;
    QString text;     // readString with the default "-"
    int number;       // readInt with the default 7
};

class IniRead : public IniFileTest, public ::testing::WithParamInterface<ReadCase>
{
};

static void PrintTo(const ReadCase &c, std::ostream *os)
{
    *os << c.label;
}

TEST_P(IniRead, FollowsTheWindowsRules)
{
    const ReadCase &c = GetParam();
    write(kSample);
    const kv::IniFile ini(kIni);
    EXPECT_EQ(ini.readString(c.section, c.key, QStringLiteral("-")), c.text) << c.label;
    EXPECT_EQ(ini.readInt(c.section, c.key, 7), c.number) << c.label;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IniRead,
    ::testing::Values(
        ReadCase{"blanks trimmed, first key wins", "System", "Logging", "1", 1},
        ReadCase{"names without case", "SYSTEM", "logging", "1", 1},
        ReadCase{"leading digits", "System", "ACADVERSION", "15abc", 15},
        ReadCase{"quotes dropped", "System", "Profil", "Zonara Korvanel 5", 0},
        ReadCase{"single quotes dropped", "System", "Prototyp", "Zonara.dwt", 0},
        ReadCase{"quotes that do not pair stay", "System", "Gemischt", "'abc\"", 0},
        ReadCase{"quotes inside stay", "System", "Innen", "a'b'", 0},
        ReadCase{"a lone quote stays", "System", "Allein", "'", 0},
        ReadCase{"empty is not missing", "System", "Leer", "", 7},
        ReadCase{"sign and blanks", "System", "Negativ", "-42 Grad", -42},
        ReadCase{"too large", "System", "Gross", "99999999999", 2147483647},
        ReadCase{"no digits", "System", "Text", "abc", 0},
        ReadCase{"line without =", "System", "OhneGleich", "-", 7},
        ReadCase{"comment is no key", "System", ";Auskommentiert", "-", 7},
        ReadCase{"umlauts", "verzeichnisse", "Sicad", QStringLiteral("C:\\Programme\\Größe"), 0},
        ReadCase{"first section wins", "System", "Zweiter", "-", 7},
        ReadCase{"missing key", "System", "Fehlt", "-", 7},
        ReadCase{"missing section", "ACAD", "Profil", "-", 7}),
    [](const auto &info) {
        QString name = QString::fromLatin1(info.param.label);
        name.replace(u' ', u'_').replace(u',', u'_').replace(u'=', u'_');
        return name.toStdString();
    });

TEST_F(IniFileTest, MissingFileGivesTheDefaults)
{
    const kv::IniFile ini(QStringLiteral("C:\\ZONARA\\DBK\\Fehlt.INI"));
    EXPECT_EQ(ini.readString("System", "Logging", "x"), QStringLiteral("x"));
    EXPECT_EQ(ini.readInt("System", "Logging", 0), 0);
    EXPECT_TRUE(ini.sections().isEmpty());
    EXPECT_TRUE(ini.keys("System").isEmpty());

    const kv::IniFile unmapped(QStringLiteral("Q:\\Zonara.INI"));
    EXPECT_EQ(unmapped.readString("System", "Logging", "x"), QStringLiteral("x"));
}

TEST_F(IniFileTest, SectionsAndKeysAreListedInFileOrder)
{
    write(kSample);
    const kv::IniFile ini(kIni);
    EXPECT_EQ(ini.sections(), (QStringList{"System", "Verzeichnisse"}));
    EXPECT_EQ(ini.keys("system"), (QStringList{"Logging", "ACADVERSION", "Profil", "Prototyp", "Gemischt", "Innen",
                                               "Allein", "Leer", "Negativ", "Gross", "Text", "OhneGleich"}));
}

TEST_F(IniFileTest, TheFileIsFoundWithoutCaseAndReadOnEveryCall)
{
    const kv::IniFile ini(QStringLiteral("c:\\zonara\\dbk\\test.ini"));
    kv::IniFile other(kIni);
    EXPECT_EQ(ini.readInt("System", "Logging", 5), 5);
    write(QStringLiteral("[System]\nLogging=1\n"));
    EXPECT_EQ(ini.readInt("System", "Logging", 5), 1);
    ASSERT_TRUE(other.writeInt("System", "Logging", 0));
    EXPECT_EQ(ini.readInt("System", "Logging", 5), 0);

    // A relative path is fixed against the current folder when the object is made.
    const kv::IniFile relative(QStringLiteral("Test.ini"));
    EXPECT_EQ(relative.path(), QStringLiteral("C:\\ZONARA\\DBK\\Test.ini"));
    ASSERT_TRUE(winpath::Environment::instance().setCurrentDir(QStringLiteral("C:\\ZONARA\\SYS")));
    EXPECT_EQ(relative.readInt("System", "Logging", 5), 0);
}

// --- Writing ------------------------------------------------------------------------

const QString kBase = QStringLiteral(
    "; Einstellungen\r\n"
    "[System]\r\n"
    "Logging = 0\r\n"
    "; Version\r\n"
    "ACADVERSION=15\r\n"
    "\r\n"
    "; Pfade\r\n"
    "[Verzeichnisse]\r\n"
    "SICAD=C:\\SICAD\r\n");

struct WriteCase
{
    const char *label;
    std::function<bool(kv::IniFile &)> change;
    QString before;
    QString after;
};

static void PrintTo(const WriteCase &c, std::ostream *os)
{
    *os << c.label;
}

class IniWrite : public IniFileTest, public ::testing::WithParamInterface<WriteCase>
{
};

TEST_P(IniWrite, ChangesOnlyWhatItMust)
{
    const WriteCase &c = GetParam();
    write(c.before);
    kv::IniFile ini(kIni);
    EXPECT_TRUE(c.change(ini)) << c.label;
    EXPECT_EQ(text(), c.after) << c.label;
}

QString replaced(QString text, const QString &from, const QString &to)
{
    return text.replace(from, to);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IniWrite,
    ::testing::Values(
        WriteCase{"existing key keeps spelling and blanks",
                  [](kv::IniFile &i) { return i.writeInt("SYSTEM", "logging", 1); }, kBase,
                  replaced(kBase, "Logging = 0", "Logging = 1")},
        WriteCase{"new key after the last entry of its section",
                  [](kv::IniFile &i) { return i.writeString("system", "Profil", "Zonara"); }, kBase,
                  replaced(kBase, "ACADVERSION=15\r\n", "ACADVERSION=15\r\nProfil=Zonara\r\n")},
        WriteCase{"new section at the end",
                  [](kv::IniFile &i) { return i.writeString("Fonts", "EditFont", "Courier,10"); }, kBase,
                  kBase + "\r\n[Fonts]\r\nEditFont=Courier,10\r\n"},
        WriteCase{"line ends of the file kept",
                  [](kv::IniFile &i) { return i.writeString("ACAD", "Profil", "Größe"); },
                  "[System]\nLogging=0\n", QStringLiteral("[System]\nLogging=0\n\n[ACAD]\nProfil=Größe\n")},
        WriteCase{"last line without line end",
                  [](kv::IniFile &i) { return i.writeString("System", "Neu", "1"); },
                  "[System]\r\nLogging=0", "[System]\r\nLogging=0\r\nNeu=1\r\n"},
        WriteCase{"line without = gets a value",
                  [](kv::IniFile &i) { return i.writeString("System", "Schalter", "ein"); },
                  "[System]\r\n  Schalter  \r\nX=1\r\n", "[System]\r\nSchalter=ein\r\nX=1\r\n"},
        WriteCase{"first of two sections",
                  [](kv::IniFile &i) { return i.writeString("System", "Neu", "1"); },
                  "[System]\r\nA=1\r\n[Andere]\r\n[SYSTEM]\r\nB=2\r\n",
                  "[System]\r\nA=1\r\nNeu=1\r\n[Andere]\r\n[SYSTEM]\r\nB=2\r\n"},
        WriteCase{"remove key", [](kv::IniFile &i) { return i.removeKey("system", "ACADVERSION"); }, kBase,
                  replaced(kBase, "ACADVERSION=15\r\n", "")},
        WriteCase{"remove the first section keeps the next one's comment",
                  [](kv::IniFile &i) { return i.removeSection("System"); }, kBase,
                  "; Einstellungen\r\n\r\n; Pfade\r\n[Verzeichnisse]\r\nSICAD=C:\\SICAD\r\n"},
        WriteCase{"remove the last section",
                  [](kv::IniFile &i) { return i.removeSection("verzeichnisse"); }, kBase,
                  "; Einstellungen\r\n[System]\r\nLogging = 0\r\n; Version\r\nACADVERSION=15\r\n\r\n; Pfade\r\n"},
        WriteCase{"remove a section at the start",
                  [](kv::IniFile &i) { return i.removeSection("A"); }, "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n",
                  "[B]\r\ny=2\r\n"}),
    [](const auto &info) {
        QString name = QString::fromLatin1(info.param.label);
        name.replace(u' ', u'_').replace(u'=', u'_').replace(u'\'', u'_');
        return name.toStdString();
    });

TEST_F(IniFileTest, WritingCreatesAMissingFileInWindows1252)
{
    kv::IniFile ini(kIni);
    ASSERT_TRUE(ini.writeString("Verzeichnisse", "SICAD", QStringLiteral("C:\\Größe")));
    ASSERT_TRUE(ini.writeInt("System", "Logging", -3));
    EXPECT_EQ(bytes(), QByteArray("[Verzeichnisse]\r\nSICAD=C:\\Gr\xF6\xDF" "e\r\n\r\n[System]\r\nLogging=-3\r\n"));
    EXPECT_EQ(ini.readString("verzeichnisse", "sicad"), QStringLiteral("C:\\Größe"));
    EXPECT_EQ(ini.readInt("System", "Logging"), -3);
}

TEST_F(IniFileTest, WhatCannotBeStoredAsGivenIsRefused)
{
    write(kBase);
    kv::IniFile ini(kIni);
    struct Case
    {
        const char *label;
        QString section, key, value;
    } cases[] = {
        {"line break in the value", "System", "Logging", "1\r\n[Andere]\r\nX=1"},
        {"line break in the key", "System", "A\nB", "1"},
        {"line break in the section", "Sys\ntem", "A", "1"},
        {"= in the key", "System", "A=B", "1"},
        {"] in the section", "Sys]tem", "A", "1"},
    };
    for (const Case &c : cases)
        EXPECT_FALSE(ini.writeString(c.section, c.key, c.value)) << c.label;
    EXPECT_EQ(text(), kBase);

    EXPECT_FALSE(ini.removeKey("System", "Fehlt"));
    EXPECT_FALSE(ini.removeSection("Fehlt"));
    EXPECT_EQ(text(), kBase);

    kv::IniFile noFolder(QStringLiteral("C:\\GIBTESNICHT\\Test.INI"));
    EXPECT_FALSE(noFolder.writeString("System", "Logging", "1"));
    kv::IniFile unmapped(QStringLiteral("Q:\\Test.INI"));
    EXPECT_FALSE(unmapped.writeString("System", "Logging", "1"));
}

} // namespace
