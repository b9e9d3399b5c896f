#include "platform/clock/clock.h"
#include "platform/error/errorhandler.h"
#include "platform/registry/filelock.h"
#include "platform/registry/registry.h"
#include "platform/text/codepage.h"
#include "platform/winpath/prefix.h"

#include "tempprefix.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

#include "qtprinters.h"

using kv::RegRoot;
using kv::Registry;

namespace {

const QString kProduct = QStringLiteral("SOFTWARE\\Meridal\\Zonara\\Korvanel5");

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

class RegistryTest : public ::testing::Test
{
protected:
    QString userFile() const { return dir.path() + QStringLiteral("/user.reg"); }
    QString systemFile() const { return dir.path() + QStringLiteral("/system.reg"); }

    QTemporaryDir dir;
    Registry reg{dir.path()};
};

// --- Round trip ---------------------------------------------------------------

struct RoundTripCase
{
    const char *label;
    RegRoot root;
    QString writePath, writeName;
    QVariant written;
    QString readPath, readName; // other spelling of the same key and value
    QVariant expected;
};

static void PrintTo(const RoundTripCase &c, std::ostream *os)
{
    *os << c.label;
}

class RegistryRoundTrip : public RegistryTest, public ::testing::WithParamInterface<RoundTripCase>
{
};

TEST_P(RegistryRoundTrip, ValueIsReadBackUnderAnySpellingAndByASecondHandle)
{
    const RoundTripCase &c = GetParam();
    ASSERT_TRUE(reg.setValue(c.root, c.writePath, c.writeName, c.written));

    Registry other(dir.path());
    for (Registry *r : {&reg, &other}) {
        const QVariant v = r->value(c.root, c.readPath, c.readName);
        EXPECT_EQ(v.typeId(), c.expected.typeId()) << c.label;
        EXPECT_EQ(v, c.expected) << c.label;
        EXPECT_TRUE(r->hasValue(c.root, c.readPath, c.readName)) << c.label;
        EXPECT_TRUE(r->hasKey(c.root, c.readPath)) << c.label;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegistryRoundTrip,
    ::testing::Values(
        RoundTripCase{"text", RegRoot::CurrentUser, kProduct, "WorkDir", QStringLiteral("C:\\ZONARA\\DBK\\"),
                      "software\\MERIDAL\\zonara\\korvanel5", "WORKDIR", QStringLiteral("C:\\ZONARA\\DBK\\")},
        RoundTripCase{"leading backslash", RegRoot::CurrentUser, "\\Control Panel\\Desktop",
                      "ForegroundLockTimeout", 200000u, "Control Panel\\Desktop\\", "foregroundlocktimeout",
                      QVariant::fromValue<quint32>(200000)},
        RoundTripCase{"dword", RegRoot::CurrentUser, kProduct + "\\Fenster", "X", 17,
                      "\\" + kProduct + "\\FENSTER", "x", QVariant::fromValue<quint32>(17)},
        RoundTripCase{"negative dword", RegRoot::CurrentUser, kProduct, "Minus", -1, kProduct, "minus",
                      QVariant::fromValue<quint32>(0xFFFFFFFFu)},
        RoundTripCase{"number as text stays text", RegRoot::CurrentUser, kProduct + "\\Extras", "OnlineUpdate",
                      QStringLiteral("1"), kProduct + "\\extras", "onlineupdate", QStringLiteral("1")},
        RoundTripCase{"umlauts in names and text", RegRoot::CurrentUser, kProduct + "\\Extras",
                      "Allgemein-Größe_Merken", QStringLiteral("Straße Ä"), kProduct + "\\EXTRAS",
                      "ALLGEMEIN-GRÖßE_MERKEN", QStringLiteral("Straße Ä")},
        RoundTripCase{"quotes and backslashes", RegRoot::LocalMachine, kProduct, "FTPDir",
                      QStringLiteral("\\\\server\\\"pub\"\\"), kProduct, "ftpdir",
                      QStringLiteral("\\\\server\\\"pub\"\\")},
        RoundTripCase{"line breaks", RegRoot::LocalMachine, kProduct, "Notiz",
                      QStringLiteral("Zeile 1\r\nZeile \"2\"\n"), kProduct, "NOTIZ",
                      QStringLiteral("Zeile 1\r\nZeile \"2\"\n")},
        RoundTripCase{"default value", RegRoot::ClassesRoot, "Korvanel2000.Application", "",
                      QStringLiteral("Zonara Korvanel"), "korvanel2000.application", "",
                      QStringLiteral("Zonara Korvanel")},
        RoundTripCase{"empty text", RegRoot::CurrentUser, kProduct + "\\Projekte", "1", QString(""),
                      kProduct + "\\Projekte", "1", QString("")}),
    [](const auto &info) {
        QString name = QString::fromLatin1(info.param.label);
        name.replace(u' ', u'_');
        return name.toStdString();
    });

TEST_F(RegistryTest, NamesKeepTheSpellingTheyWereCreatedWith)
{
    ASSERT_TRUE(reg.setValue(RegRoot::CurrentUser, kProduct, "WorkDir", QStringLiteral("A")));
    ASSERT_TRUE(reg.setValue(RegRoot::CurrentUser, kProduct.toUpper(), "WORKDIR", QStringLiteral("B")));
    EXPECT_EQ(reg.valueNames(RegRoot::CurrentUser, kProduct), QStringList{"WorkDir"});
    EXPECT_EQ(reg.subKeys(RegRoot::CurrentUser, "SOFTWARE\\Meridal\\Zonara"), QStringList{"Korvanel5"});
    EXPECT_EQ(reg.value(RegRoot::CurrentUser, kProduct, "workdir"), QVariant(QStringLiteral("B")));
}

TEST_F(RegistryTest, TheFileIsRegedit4TextWithCrLf)
{
    ASSERT_TRUE(reg.setValue(RegRoot::CurrentUser, kProduct, "WorkDir", QStringLiteral("C:\\ZONARA\\DBK\\")));
    ASSERT_TRUE(reg.setValue(RegRoot::CurrentUser, kProduct, "Zahl", 26));
    ASSERT_TRUE(reg.setValue(RegRoot::CurrentUser, kProduct, "", QStringLiteral("Größe \"x\"")));
    ASSERT_TRUE(reg.createKey(RegRoot::CurrentUser, kProduct + "\\Leer"));

    const QByteArray expected = kv::encode(QStringLiteral(
        "REGEDIT4\r\n\r\n"
        "[HKEY_CURRENT_USER\\SOFTWARE]\r\n\r\n"
        "[HKEY_CURRENT_USER\\SOFTWARE\\Meridal]\r\n\r\n"
        "[HKEY_CURRENT_USER\\SOFTWARE\\Meridal\\Zonara]\r\n\r\n"
        "[HKEY_CURRENT_USER\\SOFTWARE\\Meridal\\Zonara\\Korvanel5]\r\n"
        "\"WorkDir\"=\"C:\\\\ZONARA\\\\DBK\\\\\"\r\n"
        "\"Zahl\"=dword:0000001a\r\n"
        "@=\"Größe \\\"x\\\"\"\r\n\r\n"
        "[HKEY_CURRENT_USER\\SOFTWARE\\Meridal\\Zonara\\Korvanel5\\Leer]\r\n\r\n"));
    EXPECT_EQ(readBytes(userFile()), expected);
    EXPECT_FALSE(QFile::exists(systemFile()));
}

TEST_F(RegistryTest, EachFileIsWrittenReadableByItsOwnerOnly)
{
    const auto mode = [](const QString &path) {
        struct stat status {};
        EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
        return status.st_mode & 07777;
    };
    // A new file, and one an editor left readable by everybody.
    writeBytes(userFile(), "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\SOFTWARE]\r\n\"Alt\"=\"1\"\r\n");
    ASSERT_TRUE(QFile::setPermissions(userFile(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                                      | QFile::ReadOther));
    const struct
    {
        RegRoot root;
        QString file;
    } cases[] = {{RegRoot::LocalMachine, systemFile()}, {RegRoot::CurrentUser, userFile()}};
    for (const auto &c : cases) {
        ASSERT_TRUE(reg.setValue(c.root, kProduct + QStringLiteral("\\Objektverwaltung"), "Passwort",
                                 QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$aGFzaA")));
        EXPECT_EQ(mode(c.file), 0600u) << c.file.toStdString();
    }
    EXPECT_EQ(reg.value(RegRoot::CurrentUser, "SOFTWARE", "Alt"), QVariant(QStringLiteral("1"))) << "its values kept";
}

TEST_F(RegistryTest, ClassesRootIsTheClassesKeyOfTheMachine)
{
    ASSERT_TRUE(reg.setValue(RegRoot::ClassesRoot, ".dwg", "", QStringLiteral("AutoCAD.Drawing")));
    EXPECT_EQ(reg.subKeys(RegRoot::LocalMachine, "\\Software\\Classes"), QStringList{".dwg"});
    EXPECT_EQ(reg.value(RegRoot::LocalMachine, "Software\\Classes\\.DWG", ""),
              QVariant(QStringLiteral("AutoCAD.Drawing")));
    EXPECT_TRUE(readBytes(systemFile()).contains("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\.dwg]"));
}

// --- Missing, empty, types --------------------------------------------------------

TEST_F(RegistryTest, MissingIsToldApartFromEmpty)
{
    ASSERT_TRUE(reg.setValue(RegRoot::CurrentUser, kProduct, "Leer", QString("")));
    struct Case
    {
        const char *label;
        QString path, name;
        bool exists;
    } cases[] = {
        {"empty text", kProduct, "Leer", true},
        {"missing value", kProduct, "Fehlt", false},
        {"missing key", kProduct + "\\Fehlt", "Leer", false},
        {"missing default value", kProduct, "", false},
    };
    for (const Case &c : cases) {
        const QVariant v = reg.value(RegRoot::CurrentUser, c.path, c.name);
        EXPECT_EQ(v.isValid(), c.exists) << c.label;
        EXPECT_EQ(reg.hasValue(RegRoot::CurrentUser, c.path, c.name), c.exists) << c.label;
        if (c.exists) {
            EXPECT_EQ(v, QVariant(QString(""))) << c.label;
        }
    }
    EXPECT_FALSE(reg.hasKey(RegRoot::CurrentUser, kProduct + "\\Fehlt"));
    EXPECT_FALSE(QFile::exists(systemFile()));
    EXPECT_FALSE(reg.hasValue(RegRoot::LocalMachine, kProduct, "FTPIP"));
}

TEST_F(RegistryTest, OnlyTextAndThirtyTwoBitNumbersAreStored)
{
    const QVariant refused[] = {QVariant(), QVariant(1.5), QVariant(qint64(1) << 32),
                                QVariant(qint64(-2147483649LL)), QVariant(QByteArray("x"))};
    for (const QVariant &v : refused)
        EXPECT_FALSE(reg.setValue(RegRoot::CurrentUser, kProduct, "X", v)) << v.typeName();
    EXPECT_FALSE(reg.hasKey(RegRoot::CurrentUser, kProduct));

    ASSERT_TRUE(reg.setValue(RegRoot::CurrentUser, kProduct, "X", QStringLiteral("1")));
    ASSERT_TRUE(reg.setValue(RegRoot::CurrentUser, kProduct, "Y", quint32(4294967295u)));
    EXPECT_EQ(reg.value(RegRoot::CurrentUser, kProduct, "X").typeId(), QMetaType::QString);
    EXPECT_EQ(reg.value(RegRoot::CurrentUser, kProduct, "Y").typeId(), QMetaType::UInt);
    // A value changes its type with the next write.
    ASSERT_TRUE(reg.setValue(RegRoot::CurrentUser, kProduct, "X", 1));
    EXPECT_EQ(reg.value(RegRoot::CurrentUser, kProduct, "X"), QVariant::fromValue<quint32>(1));
}

TEST_F(RegistryTest, NamesWithLineBreaksAreRefusedAndTheFileStaysReadable)
{
    ASSERT_TRUE(reg.setValue(RegRoot::CurrentUser, kProduct, "Alt", QStringLiteral("bleibt")));
    struct Case
    {
        const char *label;
        std::function<bool()> write;
    } cases[] = {
        {"value name", [&] { return reg.setValue(RegRoot::CurrentUser, kProduct, "Zeile 1\nZeile 2", 1); }},
        {"value name with CR", [&] { return reg.setValue(RegRoot::CurrentUser, kProduct, "a\rb", QStringLiteral("x")); }},
        {"key of a value", [&] { return reg.setValue(RegRoot::CurrentUser, kProduct + "\\Neu\r\nTeil", "x", 1); }},
        {"new key", [&] { return reg.createKey(RegRoot::CurrentUser, kProduct + "\\Neu\nTeil"); }},
    };
    for (const Case &c : cases)
        EXPECT_FALSE(c.write()) << c.label;

    Registry fresh(dir.path());
    EXPECT_EQ(fresh.valueNames(RegRoot::CurrentUser, kProduct), QStringList{"Alt"});
    EXPECT_TRUE(fresh.subKeys(RegRoot::CurrentUser, kProduct).isEmpty());
    EXPECT_EQ(fresh.value(RegRoot::CurrentUser, kProduct, "Alt"), QVariant(QStringLiteral("bleibt")));
}

// --- Enumeration and deletion ------------------------------------------------------

TEST_F(RegistryTest, SubkeysAndValuesEnumerateWithoutCase)
{
    for (const char *name : {"zeta", "Beta", "_intern", "alpha", "Ärger", "ALPHA2"})
        ASSERT_TRUE(reg.createKey(RegRoot::CurrentUser, kProduct + "\\" + QString::fromUtf8(name)));
    for (const char *name : {"b", "", "C", "a"})
        ASSERT_TRUE(reg.setValue(RegRoot::CurrentUser, kProduct, QString::fromUtf8(name), 1));

    // Upper case decides, as Windows sorts: "_" comes after the letters, "Ä" after "Z".
    EXPECT_EQ(reg.subKeys(RegRoot::CurrentUser, kProduct),
              (QStringList{"alpha", "ALPHA2", "Beta", "zeta", "_intern", QStringLiteral("Ärger")}));
    EXPECT_EQ(reg.valueNames(RegRoot::CurrentUser, kProduct), (QStringList{"", "a", "b", "C"}));
    EXPECT_TRUE(reg.subKeys(RegRoot::CurrentUser, kProduct + "\\Fehlt").isEmpty());
    EXPECT_TRUE(reg.valueNames(RegRoot::CurrentUser, kProduct + "\\Fehlt").isEmpty());
}

TEST_F(RegistryTest, KeysAreDeletedLikeWindowsDoes)
{
    ASSERT_TRUE(reg.setValue(RegRoot::CurrentUser, kProduct + "\\Projektmanager\\Dateityp", "Texte", QStringLiteral("*.txt")));
    ASSERT_TRUE(reg.setValue(RegRoot::CurrentUser, kProduct + "\\Fenster", "X", 1));

    struct Case
    {
        const char *label;
        bool tree;
        QString path;
        bool result;
    } cases[] = {
        {"with subkeys", false, kProduct + "\\Projektmanager", false},
        {"missing", false, kProduct + "\\Fehlt", false},
        {"the root", false, "\\", false},
        {"leaf with values", false, "\\" + kProduct + "\\projektmanager\\DATEITYP", true},
        {"tree", true, kProduct + "\\Fenster", true},
        {"tree again", true, kProduct + "\\Fenster", false},
        {"tree of the root", true, "", false},
    };
    for (const Case &c : cases) {
        const bool done = c.tree ? reg.deleteTree(RegRoot::CurrentUser, c.path)
                                 : reg.deleteKey(RegRoot::CurrentUser, c.path);
        EXPECT_EQ(done, c.result) << c.label;
    }
    EXPECT_EQ(reg.subKeys(RegRoot::CurrentUser, kProduct), QStringList{"Projektmanager"});
    EXPECT_TRUE(reg.subKeys(RegRoot::CurrentUser, kProduct + "\\Projektmanager").isEmpty());

    ASSERT_TRUE(reg.deleteTree(RegRoot::CurrentUser, "software"));
    EXPECT_FALSE(reg.hasKey(RegRoot::CurrentUser, "SOFTWARE"));
    EXPECT_EQ(readBytes(userFile()), QByteArray("REGEDIT4\r\n\r\n"));
}

TEST_F(RegistryTest, DeleteValueTellsWhetherItExisted)
{
    ASSERT_TRUE(reg.setValue(RegRoot::LocalMachine, kProduct, "FTPIP", QStringLiteral("10.0.0.1")));
    EXPECT_TRUE(reg.deleteValue(RegRoot::LocalMachine, kProduct, "ftpip"));
    EXPECT_FALSE(reg.deleteValue(RegRoot::LocalMachine, kProduct, "FTPIP"));
    EXPECT_FALSE(reg.deleteValue(RegRoot::LocalMachine, kProduct + "\\Fehlt", "FTPIP"));
    EXPECT_TRUE(reg.hasKey(RegRoot::LocalMachine, kProduct));
}

TEST_F(RegistryTest, DeletesAmongManyEntriesKeepTheOthersFoundAndInTheirPlaces)
{
    // Written as an editor would: values and subkeys in no order, comments between.
    QByteArray text = "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\S]\r\n";
    for (int i = 0; i < 60; ++i) {
        text += QStringLiteral("\"Wert%1\"=dword:%2\r\n; nach %1\r\n").arg((i * 7) % 60).arg(i, 8, 16, QChar(u'0')).toLatin1();
    }
    for (int i = 0; i < 30; ++i)
        text += QStringLiteral("\r\n[HKEY_CURRENT_USER\\S\\Sub%1]\r\n\"x\"=\"%1\"\r\n").arg((i * 7) % 30).toLatin1();
    writeBytes(userFile(), text);

    for (int n = 0; n < 60; n += 3)
        ASSERT_TRUE(reg.deleteValue(RegRoot::CurrentUser, "s", QStringLiteral("WERT%1").arg(n)));
    for (int n = 0; n < 30; n += 4)
        ASSERT_TRUE(reg.deleteKey(RegRoot::CurrentUser, QStringLiteral("S\\sub%1").arg(n)));
    ASSERT_TRUE(reg.setValue(RegRoot::CurrentUser, "S", "wert1", QStringLiteral("neu")));
    ASSERT_TRUE(reg.setValue(RegRoot::CurrentUser, "S", "Wert60", QStringLiteral("hinten")));

    Registry fresh(dir.path());
    for (int i = 0; i < 60; ++i) {
        const int n = (i * 7) % 60;
        const QVariant expected = n % 3 == 0 ? QVariant() : n == 1 ? QVariant(QStringLiteral("neu")) : QVariant::fromValue<quint32>(i);
        for (Registry *handle : {&reg, &fresh})
            EXPECT_EQ(handle->value(RegRoot::CurrentUser, "s", QStringLiteral("wert%1").arg(n)), expected) << n;
    }
    for (int n = 0; n < 30; ++n)
        EXPECT_EQ(fresh.hasKey(RegRoot::CurrentUser, QStringLiteral("S\\SUB%1").arg(n)), n % 4 != 0) << n;

    // What was kept stays in the order and spelling it was read in, comments included.
    const QString after = kv::decode(readBytes(userFile()));
    qsizetype last = 0;
    for (int i = 0; i < 60; ++i) {
        const int n = (i * 7) % 60;
        const qsizetype at = after.indexOf(QStringLiteral("\"Wert%1\"=").arg(n));
        EXPECT_EQ(at >= 0, n % 3 != 0) << n;
        if (at >= 0) {
            EXPECT_GT(at, last) << n;
            last = at;
        }
        EXPECT_TRUE(after.contains(QStringLiteral("; nach %1\r\n").arg(n))) << n;
    }
    EXPECT_GT(after.indexOf(QStringLiteral("\"Wert60\"=\"hinten\"")), last);
    last = 0;
    for (int i = 0; i < 30; ++i) {
        const int n = (i * 7) % 30;
        const qsizetype at = after.indexOf(QStringLiteral("[HKEY_CURRENT_USER\\S\\Sub%1]").arg(n));
        EXPECT_EQ(at >= 0, n % 4 != 0) << n;
        if (at >= 0) {
            EXPECT_GT(at, last) << n;
            last = at;
        }
    }
}

// --- Files from Windows -----------------------------------------------------------

TEST_F(RegistryTest, RegeditFileIsReadAndItsOtherValuesSurviveARewrite)
{
    // As regedit exports: CRLF, Windows-1252, hex values continued over lines.
    const QByteArray original = kv::encode(QStringLiteral(
        "REGEDIT4\r\n"
        "\r\n"
        "[HKEY_CURRENT_USER\\Software\\Meridal\\Zonara\\Korvanel5\\Extras]\r\n"
        "\"Allgemein-Größe_Merken\"=\"1\"\r\n"
        "\"Language\"=\"DEUTSCH\"\r\n"
        "\"Zähler\"=dword:0000ffff\r\n"
        "\"Bin\"=hex:01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f,10,11,12,13,14,15,16,\\\r\n"
        "  17,18\r\n"
        "\"Pfad\"=hex(2):25,57,49,4e,44,49,52,25,00\r\n"
        "; Anmerkung\r\n"
        "@=\"Vorgabe\"\r\n"
        "\r\n"
        "[HKEY_CURRENT_USER\\Control Panel\\Desktop]\r\n"
        "\"ForegroundLockTimeout\"=dword:00030d40\r\n"
        "\r\n"));
    writeBytes(userFile(), original);
    const QString extras = kProduct + "\\Extras";

    EXPECT_EQ(reg.value(RegRoot::CurrentUser, extras, QStringLiteral("allgemein-grösse_merken")), QVariant()); // "ß" is no "ss"
    EXPECT_EQ(reg.value(RegRoot::CurrentUser, extras, QStringLiteral("ALLGEMEIN-GRÖßE_MERKEN")), QVariant(QStringLiteral("1")));
    EXPECT_EQ(reg.value(RegRoot::CurrentUser, extras, QStringLiteral("ZÄHLER")), QVariant::fromValue<quint32>(0xffff));
    EXPECT_EQ(reg.value(RegRoot::CurrentUser, extras, ""), QVariant(QStringLiteral("Vorgabe")));
    EXPECT_EQ(reg.value(RegRoot::CurrentUser, extras, "Bin").toByteArray(),
              QByteArray::fromHex("0102030405060708090a0b0c0d0e0f101112131415161718"));
    EXPECT_EQ(reg.value(RegRoot::CurrentUser, extras, "Pfad").toByteArray(), QByteArray("%WINDIR%", 9));
    EXPECT_EQ(reg.valueNames(RegRoot::CurrentUser, extras),
              (QStringList{"", QStringLiteral("Allgemein-Größe_Merken"), "Bin", "Language", "Pfad", QStringLiteral("Zähler")}));
    EXPECT_EQ(reg.value(RegRoot::CurrentUser, "\\Control Panel\\Desktop", "ForegroundLockTimeout"),
              QVariant::fromValue<quint32>(200000));

    ASSERT_TRUE(reg.setValue(RegRoot::CurrentUser, extras, "Language", QStringLiteral("ENGLISH")));
    QByteArray expected = original;
    expected.replace("\"Language\"=\"DEUTSCH\"", "\"Language\"=\"ENGLISH\"");
    expected.replace("[HKEY_CURRENT_USER\\Software\\Meridal", "[HKEY_CURRENT_USER\\Software]\r\n\r\n"
                                                             "[HKEY_CURRENT_USER\\Software\\Meridal]\r\n\r\n"
                                                             "[HKEY_CURRENT_USER\\Software\\Meridal\\Zonara]\r\n\r\n"
                                                             "[HKEY_CURRENT_USER\\Software\\Meridal\\Zonara\\Korvanel5]\r\n\r\n"
                                                             "[HKEY_CURRENT_USER\\Software\\Meridal");
    expected.replace("[HKEY_CURRENT_USER\\Control Panel\\Desktop]", "[HKEY_CURRENT_USER\\Control Panel]\r\n\r\n"
                                                                     "[HKEY_CURRENT_USER\\Control Panel\\Desktop]");
    EXPECT_EQ(kv::decode(readBytes(userFile())), kv::decode(expected));
}

TEST_F(RegistryTest, LfFilesDuplicateSectionsAndClassesRootSectionsAreAccepted)
{
    writeBytes(systemFile(), "REGEDIT4\n\n"
                             "[HKEY_LOCAL_MACHINE\\SOFTWARE\\A]\n\"x\"=\"1\"\n\n"
                             "[HKEY_CLASSES_ROOT\\.dxf]\n@=\"Zeichnung\"\n\n"
                             "[hkey_local_machine\\software\\a]\n\"y\" = dword:2\n\"X\"=\"3\"\n");
    EXPECT_EQ(reg.valueNames(RegRoot::LocalMachine, "SOFTWARE\\A"), (QStringList{"x", "y"}));
    EXPECT_EQ(reg.value(RegRoot::LocalMachine, "SOFTWARE\\A", "x"), QVariant(QStringLiteral("3")));
    EXPECT_EQ(reg.value(RegRoot::LocalMachine, "SOFTWARE\\A", "y"), QVariant::fromValue<quint32>(2));
    EXPECT_EQ(reg.value(RegRoot::ClassesRoot, ".DXF", ""), QVariant(QStringLiteral("Zeichnung")));
    EXPECT_EQ(reg.subKeys(RegRoot::LocalMachine, "SOFTWARE"), (QStringList{"A", "Classes"}));
}

TEST_F(RegistryTest, WhatWinesRegeditWritesIsRead)
{
    // Comments of both kinds, the escapes regedit writes inside quotes, and a
    // backslash that escapes nothing (a path typed by hand).
    const QByteArray original = kv::encode(QStringLiteral(
        "REGEDIT4\r\n"
        "# Wine\r\n"
        "\r\n"
        "[HKEY_CURRENT_USER\\Software\\Meridal]\r\n"
        "; vom Installationsprogramm\r\n"
        "\"Zeilen\"=\"l1\\nl2\\r\\nl3\"\r\n"
        "\"Zeichen\"=\"a\\\\b \\\"c\\\"\"\r\n"
        "\"Ende\"=\"vor\\0nach\"\r\n"
        "\"Pfad\"=\"C:\\Programme\\Größe\"\r\n"
        "  # eingerückt\r\n"
        "\"Ein\\\"Name\"=dword:00000002\r\n"
        "\r\n"));
    writeBytes(userFile(), original);
    const QString key = QStringLiteral("Software\\Meridal");
    const struct
    {
        const char *name;
        QVariant expected;
    } values[] = {
        {"Zeilen", QStringLiteral("l1\nl2\r\nl3")},
        {"Zeichen", QStringLiteral("a\\b \"c\"")},
        {"Ende", QStringLiteral("vor")},
        {"Pfad", QStringLiteral("C:\\Programme\\Größe")},
        {"Ein\"Name", QVariant::fromValue<quint32>(2)},
    };
    for (const auto &v : values)
        EXPECT_EQ(reg.value(RegRoot::CurrentUser, key, QString::fromUtf8(v.name)), v.expected) << v.name;

    // A write keeps the comments and every value as it was read.
    ASSERT_TRUE(reg.setValue(RegRoot::CurrentUser, key, QStringLiteral("Neu"), QStringLiteral("x")));
    const QString rewritten = kv::decode(readBytes(userFile()));
    for (const char *comment : {"# Wine", "; vom Installationsprogramm", "  # eingerückt"})
        EXPECT_TRUE(rewritten.contains(QString::fromUtf8(comment))) << comment;
    Registry other(dir.path());
    for (const auto &v : values)
        EXPECT_EQ(other.value(RegRoot::CurrentUser, key, QString::fromUtf8(v.name)), v.expected) << v.name << " after a write";
}

TEST_F(RegistryTest, AFileWithAUtf8ByteOrderMarkIsReadAsUtf8)
{
    writeBytes(systemFile(), "\xEF\xBB\xBFREGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Straße]\r\n"
                             "\"Größe\"=\"Maß\"\r\n");
    EXPECT_EQ(reg.value(RegRoot::LocalMachine, QStringLiteral("SOFTWARE\\Straße"), QStringLiteral("größe")),
              QVariant(QStringLiteral("Maß")));
    // Written back in the program's own form: Windows-1252, no mark.
    ASSERT_TRUE(reg.setValue(RegRoot::LocalMachine, QStringLiteral("SOFTWARE\\Straße"), QStringLiteral("x"), 1));
    const QByteArray bytes = readBytes(systemFile());
    EXPECT_TRUE(bytes.startsWith("REGEDIT4"));
    EXPECT_TRUE(bytes.contains(kv::encode(QStringLiteral("\"Größe\"=\"Maß\""))));
}

TEST_F(RegistryTest, ANameWithAnEscapedLineBreakIsKeptAsItWasRead)
{
    // The writer could not put such a name in quotes again; the line stays.
    const QByteArray line = "\"Zwei\\nZeilen\"=\"x\"";
    writeBytes(userFile(), "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\S]\r\n" + line + "\r\n");
    ASSERT_TRUE(reg.setValue(RegRoot::CurrentUser, QStringLiteral("S"), QStringLiteral("y"), 1));
    EXPECT_TRUE(readBytes(userFile()).contains(line + "\r\n"));
    Registry other(dir.path());
    EXPECT_EQ(other.value(RegRoot::CurrentUser, QStringLiteral("S"), QStringLiteral("y")), QVariant::fromValue<quint32>(1));
}

// --- Damaged files -----------------------------------------------------------------

struct DamageCase
{
    const char *label;
    const char *file; // "user" or "system"
    QByteArray bytes;
    int line;
};

static void PrintTo(const DamageCase &c, std::ostream *os)
{
    *os << c.label;
}

class RegistryDamage : public RegistryTest, public ::testing::WithParamInterface<DamageCase>
{
};

TEST_P(RegistryDamage, IsReportedWithItsLineAndTheFileIsLeftAlone)
{
    const DamageCase &c = GetParam();
    const bool user = QByteArray(c.file) == "user";
    const RegRoot root = user ? RegRoot::CurrentUser : RegRoot::LocalMachine;
    const QString path = user ? userFile() : systemFile();
    writeBytes(path, c.bytes);

    int handled = 0;
    kv::ErrorHandlerScope scope([&](const kv::Error &) { ++handled; });
    const auto expectDamage = [&](const std::function<void()> &access) {
        try {
            access();
            ADD_FAILURE() << c.label << ": no error";
        } catch (const kv::Error &e) {
            EXPECT_EQ(e.genCode(), kv::GenCode::Data) << c.label;
            EXPECT_EQ(e.fileName(), path) << c.label;
            ASSERT_FALSE(e.args().isEmpty()) << c.label;
            EXPECT_EQ(e.args().first().toInt(), c.line) << c.label;
            EXPECT_TRUE(e.description().contains(QStringLiteral("Zeile %1").arg(c.line))) << c.label << qPrintable(e.toString());
        }
    };
    expectDamage([&] { reg.value(root, "SOFTWARE", "x"); });
    expectDamage([&] { reg.value(root, "SOFTWARE", "x"); }); // still, not only the first time
    expectDamage([&] { reg.setValue(root, "SOFTWARE", "x", 1); });
    expectDamage([&] { reg.deleteTree(root, "SOFTWARE"); });
    EXPECT_EQ(handled, 1) << c.label << ": the handler hears of it once";
    EXPECT_EQ(readBytes(path), c.bytes) << c.label;

    // The other file is not affected.
    const RegRoot otherRoot = user ? RegRoot::LocalMachine : RegRoot::CurrentUser;
    EXPECT_TRUE(reg.setValue(otherRoot, "SOFTWARE", "x", 1));

    // Once mended, the file is used again.
    writeBytes(path, "REGEDIT4\r\n");
    EXPECT_TRUE(reg.setValue(root, "SOFTWARE", "x", 1));
    EXPECT_EQ(reg.value(root, "SOFTWARE", "x"), QVariant::fromValue<quint32>(1));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegistryDamage,
    ::testing::Values(
        DamageCase{"no header", "user", "[HKEY_CURRENT_USER\\SOFTWARE]\r\n\"x\"=\"1\"\r\n", 1},
        DamageCase{"other header", "user", "Windows Registry Editor Version 5.00\r\n", 1},
        DamageCase{"open quote", "user", "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\SOFTWARE]\r\n\"x\"=\"1\r\n", 4},
        DamageCase{"value before a key", "user", "REGEDIT4\r\n\"x\"=\"1\"\r\n", 2},
        DamageCase{"bad dword", "system", "REGEDIT4\n[HKEY_LOCAL_MACHINE\\SOFTWARE]\n\"x\"=dword:12345678Z\n", 3},
        DamageCase{"no closing bracket", "system", "REGEDIT4\n\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\n", 4},
        DamageCase{"root of the other file", "user", "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE]\r\n", 3},
        DamageCase{"unknown root", "system", "REGEDIT4\r\n\r\n[HKEY_USERS\\.DEFAULT]\r\n", 3},
        DamageCase{"deletion mark", "system", "REGEDIT4\r\n\r\n[-HKEY_LOCAL_MACHINE\\SOFTWARE]\r\n", 3},
        DamageCase{"hex cut off", "user", "REGEDIT4\r\n[HKEY_CURRENT_USER\\S]\r\n\"b\"=hex:01,\\\r\n", 3},
        DamageCase{"bad hex", "user", "REGEDIT4\r\n[HKEY_CURRENT_USER\\S]\r\n\"b\"=hex:01,\\\r\n 0g\r\n", 4},
        DamageCase{"stray text", "user", "REGEDIT4\r\n[HKEY_CURRENT_USER\\S]\r\n\"a\"=\"1\"\r\nKaputt\r\n", 4}),
    [](const auto &info) {
        QString name = QString::fromLatin1(info.param.label);
        name.replace(u' ', u'_');
        return name.toStdString();
    });

// The key a damaged line names reaches the report bounded, however long it is.
TEST_F(RegistryTest, ADamagedLineIsReportedBounded)
{
    writeBytes(userFile(), "REGEDIT4\r\n\r\n[HKEY_" + QByteArray(100000, 'X') + "\\SOFTWARE]\r\n");
    kv::ErrorHandlerScope scope([](const kv::Error &) {});
    try {
        reg.value(RegRoot::CurrentUser, "SOFTWARE", "x");
        ADD_FAILURE() << "no error";
    } catch (const kv::Error &e) {
        EXPECT_TRUE(e.description().contains(QStringLiteral("Zeile 3"))) << qPrintable(e.description());
        EXPECT_TRUE(e.description().contains(QStringLiteral("(100005 Zeichen)"))) << qPrintable(e.description());
        EXPECT_LT(e.description().size(), 600);
    }
}

// A name in the prefix that leads to no file the store may read: it counts as
// damaged, is neither waited on nor read, nor written, and the other file goes on.
struct SpecialFileCase
{
    const char *label;
    const char *file; // "user" or "system"
    std::function<void(const QString &path)> make;
    const char *reason;
};

static void PrintTo(const SpecialFileCase &c, std::ostream *os)
{
    *os << c.label;
}

class RegistrySpecialFile : public RegistryTest, public ::testing::WithParamInterface<SpecialFileCase>
{
};

// The type, size and times of what the name leads to, to tell that nothing wrote to it.
QString statusOf(const QString &path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return QStringLiteral("missing");
    return QStringLiteral("%1 %2 %3.%4").arg(status.st_mode & S_IFMT).arg(status.st_size).arg(status.st_mtim.tv_sec).arg(status.st_mtim.tv_nsec);
}

TEST_P(RegistrySpecialFile, IsReportedOnceAsDamagedAndLeftAlone)
{
    const SpecialFileCase &c = GetParam();
    const bool user = QByteArray(c.file) == "user";
    const RegRoot root = user ? RegRoot::CurrentUser : RegRoot::LocalMachine;
    const QString path = user ? userFile() : systemFile();
    const QString other = user ? systemFile() : userFile();
    const RegRoot otherRoot = user ? RegRoot::LocalMachine : RegRoot::CurrentUser;
    const QByteArray otherBytes = user ? "REGEDIT4\r\n[HKEY_LOCAL_MACHINE\\S]\r\n\"a\"=\"1\"\r\n"
                                       : "REGEDIT4\r\n[HKEY_CURRENT_USER\\S]\r\n\"a\"=\"1\"\r\n";
    writeBytes(other, otherBytes);
    c.make(path);
    const QString before = statusOf(path);

    QStringList handled;
    kv::ErrorHandlerScope scope([&](const kv::Error &e) { handled << e.description(); });
    for (int round = 0; round < 3; ++round) {
        try {
            reg.value(root, "S", "a");
            ADD_FAILURE() << c.label << ": no error";
        } catch (const kv::Error &e) {
            EXPECT_EQ(e.genCode(), kv::GenCode::Data) << c.label;
            EXPECT_EQ(e.fileName(), path) << c.label;
            EXPECT_TRUE(e.description().contains(path + QStringLiteral(" ist beschädigt: ") + QString::fromUtf8(c.reason)))
                << qPrintable(e.description());
        }
    }
    EXPECT_THROW(reg.setValue(root, "S", "a", 1), kv::Error);
    EXPECT_THROW(reg.deleteTree(root, "S"), kv::Error);
    EXPECT_EQ(handled.size(), 1) << c.label << ": the handler hears of it once";
    EXPECT_EQ(statusOf(path), before) << c.label << ": nothing wrote to it";

    // Nothing is lost of the other file, which is read and written as ever.
    EXPECT_EQ(reg.value(otherRoot, "S", "a"), QVariant(QStringLiteral("1")));
    EXPECT_TRUE(reg.setValue(otherRoot, "S", "b", 2));
    EXPECT_EQ(Registry(dir.path()).value(otherRoot, "S", "b"), QVariant::fromValue<quint32>(2));

    // Once a sound file takes its place, it is used again.
    ASSERT_TRUE(QFile::remove(path) || QDir().rmdir(path));
    writeBytes(path, "REGEDIT4\r\n");
    EXPECT_TRUE(reg.setValue(root, "S", "a", 1));
    EXPECT_EQ(reg.value(root, "S", "a"), QVariant::fromValue<quint32>(1));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegistrySpecialFile,
    ::testing::Values(
        // Opened for reading in the usual way, a FIFO waits for a writer for ever.
        SpecialFileCase{"FIFO", "system",
                        [](const QString &path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); },
                        "sie ist keine gewöhnliche Datei"},
        SpecialFileCase{"link to /dev/zero", "system",
                        [](const QString &path) { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path)); },
                        "sie ist keine gewöhnliche Datei"},
        SpecialFileCase{"folder", "user", [](const QString &path) { ASSERT_TRUE(QDir().mkdir(path)); },
                        "sie ist keine gewöhnliche Datei"},
        // Sparse: large to the reader, nothing on disk.
        SpecialFileCase{"over 16 MB", "user",
                        [](const QString &path) {
                            writeBytes(path, "REGEDIT4\r\n[HKEY_CURRENT_USER\\S]\r\n\"a\"=\"1\"\r\n");
                            ASSERT_TRUE(QFile::resize(path, (qint64(16) << 20) + 1));
                        },
                        "sie ist größer als 16 MB"}),
    [](const auto &info) {
        QString name = QString::fromLatin1(info.param.label);
        for (QChar &ch : name) {
            if (!ch.isLetterOrNumber())
                ch = u'_';
        }
        return name.toStdString();
    });

TEST_F(RegistryTest, AChangeThatWouldMakeTheFileTooLargeToReadIsNotSaved)
{
    ASSERT_TRUE(reg.setValue(RegRoot::CurrentUser, "S", "a", QStringLiteral("1")));
    const QByteArray before = readBytes(userFile());
    EXPECT_FALSE(reg.setValue(RegRoot::CurrentUser, "S", "b", QString(16 << 20, u'x')));
    EXPECT_EQ(readBytes(userFile()), before);
    EXPECT_FALSE(reg.hasValue(RegRoot::CurrentUser, "S", "b")) << "the tree in memory is the file's again";
    EXPECT_EQ(reg.value(RegRoot::CurrentUser, "S", "a"), QVariant(QStringLiteral("1")));
}

TEST_F(RegistryTest, AFileOthersMayReadIsNarrowedToItsOwnerWhenRead)
{
    const auto mode = [](const QString &path) {
        struct stat status {};
        EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
        return status.st_mode & 07777;
    };
    const struct
    {
        mode_t before, after;
    } cases[] = {{0644, 0600}, {0666, 0600}, {0640, 0600}, {0755, 0600}, {0604, 0600},
                 {0600, 0600}, {0400, 0400}, {0444, 0400}};
    for (const auto &c : cases) {
        const QByteArray user = "REGEDIT4\r\n[HKEY_CURRENT_USER\\S]\r\n\"a\"=\"1\"\r\n";
        const QByteArray system = "REGEDIT4\r\n[HKEY_LOCAL_MACHINE\\S]\r\n\"a\"=\"2\"\r\n";
        for (const auto &[path, bytes] : {std::pair{userFile(), user}, std::pair{systemFile(), system}}) {
            QFile::remove(path);
            writeBytes(path, bytes);
            ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), c.before), 0);
        }
        // Only read, never written.
        Registry fresh(dir.path());
        EXPECT_EQ(fresh.value(RegRoot::CurrentUser, "S", "a"), QVariant(QStringLiteral("1")));
        EXPECT_EQ(fresh.value(RegRoot::LocalMachine, "S", "a"), QVariant(QStringLiteral("2")));
        EXPECT_EQ(mode(userFile()), c.after) << std::oct << c.before;
        EXPECT_EQ(mode(systemFile()), c.after) << std::oct << c.before;
        EXPECT_EQ(readBytes(userFile()), user);
        EXPECT_EQ(readBytes(systemFile()), system);
    }
}

// --- Several handles ---------------------------------------------------------------

TEST_F(RegistryTest, TwoHandlesSeeEachOthersWritesAndLoseNone)
{
    Registry other(dir.path());
    const QString key = kProduct + "\\Projekte";
    // Both read first, so each holds the file in memory before the other writes.
    EXPECT_FALSE(reg.hasValue(RegRoot::CurrentUser, key, "1"));
    EXPECT_FALSE(other.hasValue(RegRoot::CurrentUser, key, "2"));
    for (int i = 0; i < 10; ++i) {
        Registry &writer = i % 2 ? other : reg;
        ASSERT_TRUE(writer.setValue(RegRoot::CurrentUser, key, QString::number(i), i));
        Registry &reader = i % 2 ? reg : other;
        EXPECT_EQ(reader.value(RegRoot::CurrentUser, key, QString::number(i)), QVariant::fromValue<quint32>(i));
    }
    EXPECT_EQ(reg.valueNames(RegRoot::CurrentUser, key).size(), 10);
    EXPECT_EQ(other.valueNames(RegRoot::CurrentUser, key).size(), 10);

    ASSERT_TRUE(other.deleteKey(RegRoot::CurrentUser, key));
    EXPECT_FALSE(reg.hasKey(RegRoot::CurrentUser, key));
}

TEST_F(RegistryTest, AnEditorRewritingTheFileInPlaceIsSeen)
{
    ASSERT_TRUE(reg.setValue(RegRoot::CurrentUser, "S", "a", QStringLiteral("1")));
    ASSERT_EQ(reg.value(RegRoot::CurrentUser, "S", "a"), QVariant(QStringLiteral("1")));
    // Same inode, other size.
    writeBytes(userFile(), "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\S]\r\n\"a\"=\"neu\"\r\n");
    EXPECT_EQ(reg.value(RegRoot::CurrentUser, "S", "a"), QVariant(QStringLiteral("neu")));
    QFile::remove(userFile());
    EXPECT_FALSE(reg.hasKey(RegRoot::CurrentUser, "S"));
}

TEST_F(RegistryTest, AWriterThatCannotGetTheLockGivesUpWithoutWaitingForReal)
{
    ASSERT_TRUE(reg.setValue(RegRoot::CurrentUser, "S", "a", 1));
    kv::FakeClock clock;
    kv::ClockScope clockScope(clock);
    kv::FileLock held(userFile() + ".lock");
    ASSERT_TRUE(held.lock(0));

    EXPECT_FALSE(reg.setValue(RegRoot::CurrentUser, "S", "a", 2));
    EXPECT_GE(clock.elapsedMs(), 5000);
    EXPECT_EQ(reg.value(RegRoot::CurrentUser, "S", "a"), QVariant::fromValue<quint32>(1));
    // The system file has a lock of its own.
    EXPECT_TRUE(reg.setValue(RegRoot::LocalMachine, "S", "a", 2));

    held.unlock();
    EXPECT_TRUE(reg.setValue(RegRoot::CurrentUser, "S", "a", 2));
    EXPECT_EQ(reg.value(RegRoot::CurrentUser, "S", "a"), QVariant::fromValue<quint32>(2));
}

TEST_F(RegistryTest, TwoProcessesWritingAtOnceLoseNoValue)
{
    constexpr int kCount = 60;
    QProcess first, second;
    for (auto [process, prefix] : {std::pair{&first, "a"}, std::pair{&second, "b"}})
        process->start(QStringLiteral(KORVANEL_REG_WRITER), {dir.path(), prefix, QString::number(kCount)});
    for (QProcess *process : {&first, &second}) {
        ASSERT_TRUE(process->waitForFinished(60000));
        EXPECT_EQ(process->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process->exitCode(), 0);
    }
    const QStringList names = reg.valueNames(RegRoot::CurrentUser, "SOFTWARE\\Parallel");
    EXPECT_EQ(names.size(), 2 * kCount);
    for (int i = 0; i < kCount; ++i) {
        for (const char *prefix : {"a", "b"}) {
            EXPECT_EQ(reg.value(RegRoot::CurrentUser, "SOFTWARE\\Parallel", prefix + QString::number(i)),
                      QVariant::fromValue<quint32>(i));
        }
    }
}

// --- The prefix's store -------------------------------------------------------------

TEST(RegistryInstance, FollowsThePrefix)
{
    QString firstFolder;
    {
        testsupport::TempPrefix prefix;
        firstFolder = prefix.path();
        Registry &reg = Registry::instance();
        EXPECT_EQ(reg.folder(), prefix.path());
        ASSERT_TRUE(reg.setValue(RegRoot::CurrentUser, kProduct, "WorkDir", QStringLiteral("C:\\ZONARA\\DBK\\")));
        EXPECT_TRUE(QFile::exists(prefix.path() + "/user.reg"));
    }
    testsupport::TempPrefix prefix;
    Registry &reg = Registry::instance();
    EXPECT_EQ(reg.folder(), prefix.path());
    EXPECT_NE(reg.folder(), firstFolder);
    EXPECT_FALSE(reg.hasValue(RegRoot::CurrentUser, kProduct, "WorkDir"));
}

TEST(RegistryRoots, NamesAndShortNames)
{
    struct Case
    {
        const char *name;
        bool ok;
        RegRoot root;
    } cases[] = {
        {"HKEY_CURRENT_USER", true, RegRoot::CurrentUser},   {"hkcu", true, RegRoot::CurrentUser},
        {"CU", true, RegRoot::CurrentUser},                  {"HKEY_LOCAL_MACHINE", true, RegRoot::LocalMachine},
        {"HKLM", true, RegRoot::LocalMachine},               {"lm", true, RegRoot::LocalMachine},
        {"HKEY_CLASSES_ROOT", true, RegRoot::ClassesRoot},   {"HKCR", true, RegRoot::ClassesRoot},
        {"HKEY_USERS", false, RegRoot::CurrentUser},         {"", false, RegRoot::CurrentUser},
    };
    for (const Case &c : cases) {
        RegRoot root = RegRoot::CurrentUser;
        EXPECT_EQ(kv::parseRegRoot(QString::fromLatin1(c.name), &root), c.ok) << c.name;
        if (c.ok) {
            EXPECT_EQ(root, c.root) << c.name;
        }
    }
}

} // namespace
