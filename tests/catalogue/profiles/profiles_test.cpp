// The object profiles' files as a start makes them in the work folder, the
// current profile as its stores name it, and the template from its text.

#include "catalogue/profiles/profilecatalogueservices.h"
#include "catalogue/profiles/templatetable.h"
#include "catalogue/profiles/templatetext.h"

#include "catalogue/services/dbfestsetz.h"
#include "catalogue/services/dbobjprof.h"
#include "catalogue/services/designationtable.h"

#include "tables/chkdbfestsetz.h"
#include "tables/dbstructure.h"
#include "tables/ensuredictionarytables.h"

#include "gui/inifilespec.h"
#include "gui/registryaccess.h"
#include "settings/registrykeys.h"

#include "platform/winpath/winpath.h"
#include "xbase/createtable.h"
#include "xbase/table.h"

#include "../../frame/framefixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMap>

namespace {

// The work folder in Windows form, kept with its trailing backslash so file names can be appended
// directly.
const QString kWork = QStringLiteral("C:\\ZONARA\\DBK\\");

class ProfilesTest : public FrameTest
{
protected:
    // The dictionary tables must exist before any table is created from the dictionary.
    ProfilesTest() { tables::ensureDictionaryTables(); }
    // Clears the catalogue services that start() installs, so they do not carry over into the next
    // test.
    ~ProfilesTest() override { catalogue::setCatalogueServices(nullptr); }

    // What main() and the start sequence do with the catalogue.
    void start()
    {
        // The template table first, then the services, then CHKDBFESTSETZ. After this the work
        // folder holds OBJPROF, ZANT and Standard's copy ZANT0001, as the first test checks.
        catalogue::ensureTemplateTable();
        catalogue::installCatalogueServices();
        CHKDBFESTSETZ();
    }

    // The check goes through the Windows path environment, so it takes the Windows-form name, not
    // the host path.
    bool exists(const QString &name) const { return winpath::Environment::instance().isFile(kWork + name); }

    // The files of the work folder by name with a digest of their bytes.
    QMap<QString, QByteArray> workFiles() const
    {
        // Names are upper-cased and each file is reduced to its MD5 digest. Two snapshots compare
        // equal only when no file was added or removed and none holds different bytes.
        QMap<QString, QByteArray> files;
        const QDir folder(prefix.host(kWork));
        for (const QString &name : folder.entryList(QDir::Files)) {
            QFile file(folder.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                files.insert(name.toUpper(), QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5));
        }
        return files;
    }

    static QStringList fieldsOf(const QList<xbase::FieldDef> &fields)
    {
        // Each field becomes "NAME TYPE LENGTH DECIMALS", for example "CODE_NR C 20 0". The list
        // is sorted, so field order plays no part when two structures are compared.
        QStringList rows;
        for (const xbase::FieldDef &field : fields)
            rows.append(QStringLiteral("%1 %2 %3 %4").arg(field.name.trimmed()).arg(QChar::fromLatin1(field.type)).arg(field.length).arg(field.decimals));
        rows.sort();
        return rows;
    }

    // The dictionary's structure for a table name, in the same sorted text form, for comparison
    // with tableFields.
    QStringList dictionaryFields(const QString &table) const { return fieldsOf(DBSTRUCTURE().GETSTRUCTURE(table)); }

    static QStringList tableFields(const QString &path)
    {
        xbase::Table table;
        table.open(path);
        return fieldsOf(table.structure());
    }
};

TEST_F(ProfilesTest, AFreshPrefixGetsItsProfileTemplateAndCopyOnceAndAsTheDictionarySays)
{
    start();

    DBOBJPROF profiles;
    // The start makes exactly one profile, Standard, with number 1 and table ZANT0001.
    ASSERT_TRUE(profiles.LocateProfile(QStringLiteral("Standard")));
    EXPECT_EQ(profiles.FieldGet(u"NR").toInt(), 1);
    EXPECT_EQ(profiles.FieldGetTrim(u"DATEI"), QStringLiteral("ZANT0001"));
    EXPECT_EQ(profiles.RECCOUNT(), 1);
    profiles.Close();
    // The profile table's fields must equal the dictionary's OBJPROF entry, in any order.
    EXPECT_EQ(tableFields(kWork + QStringLiteral("OBJPROF.DBF")), dictionaryFields(QStringLiteral("OBJPROF")));

    // Both the template ZANT and Standard's copy ZANT0001 must have a table, a memo and an index
    // file, with the dictionary's ZANT fields.
    for (const char *name : {"ZANT", "ZANT0001"}) {
        const QString table = QString::fromLatin1(name);
        for (const char *extension : {".DBF", ".FPT", ".CDX"})
            EXPECT_TRUE(exists(table + QString::fromLatin1(extension))) << name << extension;
        EXPECT_EQ(tableFields(kWork + table + QStringLiteral(".DBF")), dictionaryFields(QStringLiteral("ZANT"))) << name;
        dbFestsetz server(table, true);
        ASSERT_TRUE(server.Used()) << name;
        // Both orders must exist, with CODE_NR active right after opening.
        EXPECT_EQ(server.orders().orderNames(), (QStringList{QStringLiteral("CODE_NR"), QStringLiteral("ALT_CODE")}));
        EXPECT_EQ(server.orders().orderName(), QStringLiteral("CODE_NR"));
        // More than 20 records shows that the shipped template's contents were filled in, not just
        // its structure.
        EXPECT_GT(server.recCount(), 20) << name;
        EXPECT_TRUE(catalogue::seekKey(server, QStringLiteral("01110"))) << name;
        EXPECT_EQ(server.valueTrimmed(catalogue::field::TYPUS).toString(), QStringLiteral("Allgemeines Wohngebiet"));
        // Counts the CR LF pairs in the LEGSATZUNG memo of 01110; exactly one line break is
        // expected.
        EXPECT_EQ(server.value(catalogue::field::LEGSATZUNG).toString().count(QStringLiteral("\r\n")), 1) << "the memo came along";
    }
    EXPECT_EQ(catalogue::catalogueServices().currentDesignationTable(), QStringLiteral("ZANT0001"));
    // GetCurrentProfile(true) gives the profile's table name, GetCurrentProfile(false) its profile
    // name.
    EXPECT_EQ(GetCurrentProfile(true), QStringLiteral("ZANT0001"));
    EXPECT_EQ(GetCurrentProfile(false), QStringLiteral("Standard"));

    // A second start finds everything and writes nothing.
    const QMap<QString, QByteArray> before = workFiles();
    // A second start must leave every work file with the same name and digest.
    start();
    EXPECT_EQ(workFiles(), before);
}

TEST_F(ProfilesTest, MissingFilesAreMadeWhenTheServerOpensAndADeletedIndexIsRebuilt)
{
    // The services are installed without start(), so no template exists yet.
    catalogue::installCatalogueServices();
    // No template text: the template is an empty table from the dictionary.
    EXPECT_TRUE(catalogue::ensureTemplateTable(prefix.host(QStringLiteral("C:\\nichts.txt"))));
    {
        // This server is opened while the profile's table does not exist. It must come up usable
        // with no records, and then takes one record with a lower-case key.
        DBOBJVERW server;
        ASSERT_TRUE(server.Used());
        EXPECT_EQ(server.recCount(), 0);
        server.append();
        server.setValue(catalogue::field::CODE_NR, QStringLiteral("wa1"));
        server.save();
    }
    // The index file is deleted while the table keeps its record; opening the server again must
    // build the index anew.
    QFile::remove(prefix.host(kWork + QStringLiteral("ZANT0001.CDX")));
    DBOBJVERW server;
    EXPECT_TRUE(exists(QStringLiteral("ZANT0001.CDX")));
    // The seek through the rebuilt index must find the record stored as "wa1", even though the
    // sought text has blanks around it and is upper case.
    EXPECT_TRUE(catalogue::seekKey(server, QStringLiteral(" WA1 ")));
}

TEST_F(ProfilesTest, ACopyWithoutAltCodeHasNoSuchOrderAndLooksUpByKey)
{
    // A profile table of the earlier scheme, with only CODE_NR and TYPUS and no ALT_CODE field.
    xbase::createTable(kWork + QStringLiteral("ZANT0007.DBF"),
                       {{QStringLiteral("CODE_NR"), 'C', 20, 0}, {QStringLiteral("TYPUS"), 'C', 100, 0}});
    {
        xbase::Table table;
        table.open(kWork + QStringLiteral("ZANT0007"));
        table.append();
        table.setValue(u"CODE_NR", QStringLiteral("01110"));
        // The record is closed without save(); the seek below expects the appended key to be in
        // the table all the same.
        table.close();
    }
    dbFestsetz server(QStringLiteral("ZANT0007"), true);
    ASSERT_TRUE(server.Used());
    // Only the CODE_NR order is expected, since there is no ALT_CODE field to index.
    EXPECT_EQ(server.orders().orderNames(), QStringList{QStringLiteral("CODE_NR")});
    EXPECT_TRUE(catalogue::seekKey(server, QStringLiteral("01110")));
}

TEST_F(ProfilesTest, TheCurrentProfileComesFromTheStoreTheCadVersionNames)
{
    start();
    {
        DBOBJPROF profiles;
        // Adds two profiles whose DATEI is ZANT plus the first four letters upper-cased: ZANTPLAN
        // and ZANTALTB. Neither table exists yet.
        for (const char *name : {"Plan", "Altbestand"}) {
            profiles.append();
            profiles.FieldPut(u"PNAME", QString::fromLatin1(name));
            profiles.FieldPut(u"DATEI", QStringLiteral("ZANT") + QString::fromLatin1(name).left(4).toUpper());
            profiles.Commit();
        }
    }
    IniFileSpec ini(kWork + QStringLiteral("Zonara.INI"));
    // Writes the name under the product key in the CU store, as the value CurrentProfile.
    const auto registry = [](const QString &name) {
        RegistryWrite(QStringLiteral("CU"), frame::kProductKey, QStringLiteral("CurrentProfile"), name);
    };
    struct Case
    {
        const char *acadVersion;
        const char *iniName;
        const char *registryName;
        const char *profile;
    };
    const Case cases[] = {
        {"15", "Plan", "Altbestand", "Plan"},
        {"14", "Plan", "Altbestand", "Altbestand"},
        {"", "Plan", "Altbestand ", "Altbestand"}, // trailing blanks of the store do not count
        {"15", "", "Altbestand", "Standard"},
        {"15", "Gibt es nicht", "Altbestand", "Standard"},
        {"15", "plan", "Plan", "Standard"}, // case counts
        {"14", "Plan", "", "Standard"},
    };
    // Each case sets ACADVersion and Profil in the INI and the name in the registry. Version "15"
    // takes the INI name, while "14" or empty takes the registry name with trailing blanks
    // dropped. Any name without an exact, case-sensitive match among the profiles falls back to
    // Standard.
    for (const Case &c : cases) {
        ini.WriteString(QStringLiteral("System"), QStringLiteral("ACADVersion"), QString::fromLatin1(c.acadVersion));
        ini.WriteString(QStringLiteral("System"), QStringLiteral("Profil"), QString::fromLatin1(c.iniName));
        registry(QString::fromLatin1(c.registryName));
        EXPECT_EQ(catalogue::catalogueServices().currentProfileName(), QString::fromLatin1(c.profile))
            << c.acadVersion << '/' << c.iniName << '/' << c.registryName;
    }
    // Leaves the INI naming Plan under version 15, whose table ZANTPLAN does not exist yet.
    ini.WriteString(QStringLiteral("System"), QStringLiteral("ACADVersion"), QStringLiteral("15"));
    ini.WriteString(QStringLiteral("System"), QStringLiteral("Profil"), QStringLiteral("Plan"));
    // The profile's table is made as a copy of the template when it is opened.
    EXPECT_EQ(catalogue::catalogueServices().currentDesignationTable(), QStringLiteral("ZANTPLAN"));
    EXPECT_TRUE(exists(QStringLiteral("ZANTPLAN.DBF")));
    EXPECT_TRUE(exists(QStringLiteral("ZANTPLAN.FPT")));
}

TEST_F(ProfilesTest, AProfileTableWithoutStandardGetsItOnce)
{
    start();
    {
        DBOBJPROF profiles;
        ASSERT_TRUE(profiles.LocateProfile(QStringLiteral("Standard")));
        // The Standard record is deleted and committed, so the next opening of the profile table
        // finds no Standard.
        profiles.Delete();
        profiles.Commit();
    }
    // Reopening must add Standard again with table ZANT0002, using neither number 1 nor ZANT0001.
    DBOBJPROF profiles;
    ASSERT_TRUE(profiles.LocateProfile(QStringLiteral("Standard")));
    EXPECT_EQ(profiles.FieldGet(u"NR").toInt(), 2) << "a new number: numbers are never given twice";
    EXPECT_EQ(profiles.FieldGetTrim(u"DATEI"), QStringLiteral("ZANT0002"));
    DBOBJPROF again;
    int standards = 0;
    // A second reader, opened while the first is still open, must see just one Standard, so
    // reopening added no duplicate. Each match adds the bool as 0 or 1.
    for (again.goTop(); !again.isEof(); again.skip(1))
        standards += again.FieldGetTrim(u"PNAME") == u"Standard";
    EXPECT_EQ(standards, 1);
}

TEST_F(ProfilesTest, TheTemplateTextIsReadByFieldNameAndAFaultNamesItsLine)
{
    // The host path is what readTemplateText takes, while writeFile takes the Windows-form name.
    const QString text = prefix.host(kWork + QStringLiteral("VORLAGE.TXT"));
    // The expected format: lines starting with # and blank lines are skipped. Each record is
    // NAME=value parts split by "|", with blanks around a part ignored. Quotes keep blanks inside
    // a value, and \n becomes CR LF.
    prefix.writeFile(kWork + QStringLiteral("VORLAGE.TXT"),
                     "# Kommentar\n\nCODE_NR=01000 | TYPUS=Gruppe\nCODE_NR=01110|L_S_FAR=\"  5\"|LEGSATZUNG=a\\nb\n");
    const auto records = catalogue::readTemplateText(text);
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 2);
    EXPECT_EQ(records->at(0), (catalogue::TemplateRecord{{"CODE_NR", "01000"}, {"TYPUS", "Gruppe"}}));
    EXPECT_EQ(records->at(1).at(1).second, QStringLiteral("  5"));
    EXPECT_EQ(records->at(1).at(2).second, QStringLiteral("a\r\nb"));

    prefix.writeFile(kWork + QStringLiteral("VORLAGE.TXT"), "CODE_NR=01000\nCODE_NR=01100 | Gruppe\n");
    QString error;
    EXPECT_FALSE(catalogue::readTemplateText(text, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("Zeile 2"))) << qPrintable(error);

    // The shipped text: every record on the defaults of a new record, its ALT_CODE its key.
    EXPECT_TRUE(catalogue::ensureTemplateTable());
    dbFestsetz zant(QStringLiteral("ZANT"), true);
    ASSERT_TRUE(catalogue::seekKey(zant, QStringLiteral("01000")));
    EXPECT_EQ(zant.value(catalogue::field::L_S_FAR).toString(), QStringLiteral("  7"));
    EXPECT_EQ(zant.valueTrimmed(catalogue::field::ALT_CODE).toString(), QStringLiteral("01000"));
    EXPECT_FALSE(zant.value(catalogue::field::USERMOD).toBool());
    // The shipped text also holds a six-character key, 011101, found whole and not taken as a
    // longer form of 01110.
    ASSERT_TRUE(catalogue::seekKey(zant, QStringLiteral("011101")));
    EXPECT_EQ(zant.valueTrimmed(catalogue::field::MODE).toString(), QStringLiteral("HF_HF"));
    // No scratch table is left behind.
    EXPECT_EQ(QDir(prefix.host(kWork)).entryList({QStringLiteral("ZANT_*")}), QStringList());
}

} // namespace
