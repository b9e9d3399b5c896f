// The profile update as the start runs it with UPDATE.INI in the work folder:
// a new template merged into profiles of the earlier key scheme, complete
// ones and ones with fields of their own; the index reorganisation at the
// next start; failures that leave a table as it was; the progress dialog.

#include "catalogue/profiles/profilecatalogueservices.h"
#include "catalogue/profiles/templatetable.h"
#include "catalogue/profiles/updateobjektdbs.h"

#include "catalogue/services/adiff.h"
#include "catalogue/services/chkupdateobjektdbs.h"
#include "catalogue/services/dbcodeupdate.h"
#include "catalogue/services/dbfestsetz.h"
#include "catalogue/services/designationtable.h"
#include "catalogue/services/wdlgupdateobjektdbs.h"

#include "tables/chkdbfestsetz.h"
#include "tables/chkreorg.h"
#include "tables/createfromdic.h"
#include "tables/ensuredictionarytables.h"
#include "tables/server/filetools.h"

#include "settings/initglobals.h"

#include "xbase/table.h"

#include "platform/error/error.h"
#include "platform/text/codepage.h"
#include "platform/text/lettercase.h"
#include "platform/winpath/prefix.h"
#include "platform/winpath/winpath.h"

#include "../../frame/framefixture.h"
#include "../../xbase/handles.h"
#include "designationfixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProgressBar>
#include <QSysInfo>

#include <algorithm>

using namespace designationtest;

namespace {

const QString kWork = QStringLiteral("C:\\ZONARA\\DBK\\");

// Prefixes a file name with the work folder.
QString work(const QString &name)
{
    return kWork + name;
}

// The template structure: CODE_NR as the key, USERMOD logical, ALT_CODE for an earlier key,
// RSFP1VSZ numeric two wide, WERT1 numeric eight wide with two decimals, and LEGSATZUNG a memo.
// Index 5 is WERT1, which Frei replaces.
const QList<xbase::FieldDef> kTemplateFields{
    {QStringLiteral("CODE_NR"), 'C', 20},  {QStringLiteral("TYPUS"), 'C', 60},   {QStringLiteral("USERMOD"), 'L', 1},
    {QStringLiteral("ALT_CODE"), 'C', 20}, {QStringLiteral("RSFP1VSZ"), 'N', 2}, {QStringLiteral("WERT1"), 'N', 8, 2},
    {QStringLiteral("L_F_FAR"), 'C', 3},   {QStringLiteral("LEGSATZUNG"), 'M', 10}};

// A row with the fields every profile has. ALT_CODE and WERT1 are left out so a row also fits the
// earlier scheme; with() adds them where wanted.
Row designation(const QString &key, const QString &typus, bool userMod, double edgeSide, const QString &colour,
                const QString &statute)
{
    return {{QStringLiteral("CODE_NR"), key},        {QStringLiteral("TYPUS"), typus},
            {QStringLiteral("USERMOD"), userMod},    {QStringLiteral("RSFP1VSZ"), edgeSide},
            {QStringLiteral("L_F_FAR"), colour},     {QStringLiteral("LEGSATZUNG"), statute}};
}

// The row is taken by value, so calls nest: with(with(r, a, x), b, y) adds two fields and leaves r
// unchanged.
Row with(Row row, const QString &field, const QVariant &value)
{
    row.insert(field, value);
    return row;
}

// Drops fields whose name matches exactly and keeps the rest in their order.
QList<xbase::FieldDef> without(QList<xbase::FieldDef> fields, const QStringList &names)
{
    fields.removeIf([&](const xbase::FieldDef &field) { return names.contains(field.name); });
    return fields;
}

// A work folder with a template of five designations (a key in lower case,
// "0111" beside "01110", an RSFP1VSZ of 0), ZA_CODE mapping one key to
// another of the earlier scheme, and the profiles Alt (earlier scheme: no
// ALT_CODE and no WERT1), Plan (complete), Frei (BEMERKUNG of its own in
// place of WERT1) and Standard (made by the start as a copy of the template),
// each with designations the user changed.
class ProfileUpdateTest : public FrameTest
{
protected:
    ProfileUpdateTest()
    {
        // The INI is written with Logging=1 before anything else runs; the tests later read the
        // workstation's .LOG file.
        prefix.writeFile(work(QStringLiteral("Zonara.INI")), "[System]\r\nLogging=1\r\n");
        tables::ensureDictionaryTables();
        // Template keys in record order: 0111, 01110, ab100, 02000, 03100. Only 01110 has an
        // RSFP1VSZ of 0, and ab100 has -1.
        makeTable(work(QStringLiteral("ZANT.DBF")), kTemplateFields,
                  {with(designation(QStringLiteral("0111"), QStringLiteral("Wohnbauflächen"), false, 1,
                                    QStringLiteral(" 30"), QStringLiteral("Satzung 0111")),
                        QStringLiteral("WERT1"), 11.5),
                   with(designation(QStringLiteral("01110"), QStringLiteral("Allgemeines Wohngebiet"), false, 0,
                                    QStringLiteral(" 31"), QStringLiteral("Wohnen\r\nLäden")),
                        QStringLiteral("WERT1"), 100.0),
                   with(designation(QStringLiteral("ab100"), QStringLiteral("Sondergebiet Hafen"), false, -1,
                                    QStringLiteral(" 32"), QStringLiteral("Hafen")),
                        QStringLiteral("WERT1"), 7.0),
                   with(designation(QStringLiteral("02000"), QStringLiteral("Maß der baulichen Nutzung"), false, 1,
                                    QStringLiteral("  7"), QString()),
                        QStringLiteral("WERT1"), 0.0),
                   with(designation(QStringLiteral("03100"), QStringLiteral("Gewerbegebiet"), false, 1,
                                    QStringLiteral(" 40"), QStringLiteral("Gewerbe")),
                        QStringLiteral("WERT1"), 80.0)});
        // The shipped ZA_CODE gives way to one for this template, without its index file.
        for (const char *extension : {".DBF", ".CDX"})
            tables::eraseFile(work(QStringLiteral("ZA_CODE") + QString::fromLatin1(extension)));
        // ZA_CODE pairs a current key (CODE_KOR) with its earlier one (CODE_14). Four keys map to
        // themselves and 03100 maps to 03010, the key Alt holds.
        QList<Row> codes;
        for (const char *key : {"0111", "01110", "ab100", "02000"})
            codes.append({{QStringLiteral("CODE_KOR"), QString::fromLatin1(key)}, {QStringLiteral("CODE_14"), QString::fromLatin1(key)}});
        codes.append({{QStringLiteral("CODE_KOR"), QStringLiteral("03100")}, {QStringLiteral("CODE_14"), QStringLiteral("03010")}});
        makeTable(work(QStringLiteral("ZA_CODE.DBF")),
                  {{QStringLiteral("CODE_KOR"), 'C', 20}, {QStringLiteral("CODE_14"), 'C', 20}}, codes);

        // The profile tables are written before OBJPROF, which lists Alt, Plan, Frei and Standard
        // numbered 1 to 4. Standard's DATEI is ZANT0001, whose table is not written here.
        writeProfileTables();
        CREATEFROMDIC(work(QStringLiteral("OBJPROF.DBF")));
        QList<std::pair<QString, QString>> profiles{{QStringLiteral("Alt"), QStringLiteral("ZANT0011")},
                                                    {QStringLiteral("Plan"), QStringLiteral("ZANT0012")},
                                                    {QStringLiteral("Frei"), QStringLiteral("ZANT0013")},
                                                    {QStringLiteral("Standard"), QStringLiteral("ZANT0001")}};
        xbase::Table table;
        table.open(work(QStringLiteral("OBJPROF.DBF")));
        int number = 0;
        for (const auto &[name, file] : profiles) {
            table.append();
            // NR is a numeric field, so the number is stored as a double.
            table.setValue(u"NR", double(++number));
            table.setValue(u"PNAME", name);
            table.setValue(u"DATEI", file);
            table.save();
        }
        table.close();
    }
    ~ProfileUpdateTest() override { catalogue::setCatalogueServices(nullptr); }

    // The tables of Alt, Plan and Frei as the fixture has them (written anew).
    void writeProfileTables()
    {
        // Erases the table, memo, index, .BAK and .BA1 files of the three tables before writing
        // them again, so every call starts from the same files.
        for (const char *name : {"ZANT0011", "ZANT0012", "ZANT0013"})
            for (const char *extension : {".DBF", ".FPT", ".CDX", ".BAK", ".BA1"})
                tables::eraseFile(work(QString::fromLatin1(name) + QString::fromLatin1(extension)));
        // Alt is of the earlier scheme. 01110 is not user-changed, 03010 is user-changed and is
        // the earlier key of 03100, and 09999 is the user's own.
        makeTable(work(QStringLiteral("ZANT0011.DBF")), without(kTemplateFields, {QStringLiteral("ALT_CODE"), QStringLiteral("WERT1")}),
                  {designation(QStringLiteral("01110"), QStringLiteral("WA alt"), false, 1, QStringLiteral(" 10"), QStringLiteral("alte Satzung")),
                   designation(QStringLiteral("03010"), QStringLiteral("Gewerbe alt"), true, 0, QStringLiteral(" 44"), QStringLiteral("eigene Satzung")),
                   designation(QStringLiteral("09999"), QStringLiteral("Eigene Festsetzung"), true, 1, QStringLiteral(" 50"), QString())});
        // Plan is complete. 01110 is user-changed, ab100 keeps its lower-case key, and 05000 is
        // the user's own. It lacks 0111, 02000 and 03100.
        makeTable(work(QStringLiteral("ZANT0012.DBF")), kTemplateFields,
                  {with(with(designation(QStringLiteral("01110"), QStringLiteral("WA eigen"), true, 0, QStringLiteral(" 12"), QStringLiteral("meine")),
                             QStringLiteral("WERT1"), 5.0), QStringLiteral("ALT_CODE"), QStringLiteral("01110")),
                   with(with(designation(QStringLiteral("ab100"), QStringLiteral("Sondergebiet alt"), false, 1, QStringLiteral(" 13"), QString()),
                             QStringLiteral("WERT1"), 3.0), QStringLiteral("ALT_CODE"), QStringLiteral("ab100")),
                   with(designation(QStringLiteral("05000"), QStringLiteral("Eigene"), false, 1, QStringLiteral(" 16"), QString()),
                        QStringLiteral("WERT1"), 1.0)});
        // Frei has BEMERKUNG, a field the template lacks, in WERT1's place.
        QList<xbase::FieldDef> frei = kTemplateFields;
        frei[5] = {QStringLiteral("BEMERKUNG"), 'C', 30};
        makeTable(work(QStringLiteral("ZANT0013.DBF")), frei,
                  {with(with(designation(QStringLiteral("01110"), QStringLiteral("WA Frei"), true, 1, QStringLiteral(" 14"), QStringLiteral("frei")),
                             QStringLiteral("BEMERKUNG"), QStringLiteral("eigene Notiz")), QStringLiteral("ALT_CODE"), QStringLiteral("01110")),
                   with(designation(QStringLiteral("02000"), QStringLiteral("alt"), false, 0, QStringLiteral(" 15"), QString()),
                        QStringLiteral("BEMERKUNG"), QStringLiteral("Notiz zwei"))});

    }

    // What main() and the start sequence do, in their order, up to the profile update.
    void startUp()
    {
        // The start's order: dictionary, template, services, globals, then the reorganisation
        // check before the designation check and the update. A reorganisation that one start asks
        // for therefore runs at the next start.
        ASSERT_TRUE(tables::ensureDictionaryTables());
        catalogue::ensureTemplateTable();
        catalogue::installCatalogueServices();
        INITGLOBALS();
        CHKREORG();
        CHKDBFESTSETZ();
        CHKUPDATEOBJEKTDBS();
        DESTROYGLOBALS();
    }

    // An empty UPDATE.INI in the work folder is the marker that asks the start for the profile
    // update.
    void markUpdate() { prefix.writeFile(work(QStringLiteral("UPDATE.INI")), ""); }

    bool exists(const QString &name) const { return winpath::Environment::instance().isFile(work(name)); }

    QByteArray bytes(const QString &name) const
    {
        // Reads the host file; a missing file gives an empty array.
        QFile file(prefix.host(work(name)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString activityLog() const
    {
        // The log file is named after the upper-cased machine host name with .LOG and is read back
        // as text through kv::decode.
        return kv::decode(bytes(kv::upper(QSysInfo::machineHostName()) + QStringLiteral(".LOG")));
    }

    // The one record of a key in a profile table; fails the test when there is not exactly one.
    static Record only(const QString &table, const QString &key)
    {
        // Reads the whole table and filters it by the trimmed CODE_NR.
        const QList<Record> found = recordsWithKey(work(table + QStringLiteral(".DBF")), key);
        EXPECT_EQ(found.size(), 1) << qPrintable(table) << ' ' << qPrintable(key);
        // value(0) gives an empty Record when nothing was found, so later comparisons see empty
        // strings instead of failing on the access.
        return found.value(0);
    }
};

} // namespace

TEST(Adiff, KeepsTheElementsOfTheFirstArrayThatTheSecondLacksInTheirOrder)
{
    // Builds a structure row [name, "C", length, 0] as one nested array.
    const auto row = [](const QString &name, int length) { return QVariant(QVariantList{name, QStringLiteral("C"), length, 0}); };
    struct Case
    {
        const char *name;
        QVariantList first;
        QVariantList second;
        QVariantList expected;
    };
    // Expected: the elements of the first array that the second lacks, in the first's order.
    // Nested arrays compare by their first element alone, so lengths do not count, but case and
    // trailing blanks do. A nested array never matches a plain value, and the number 1 does not
    // match the text "1".
    const QList<Case> cases{
        {"plain values", {1, QStringLiteral("a"), 3, QStringLiteral("b")}, {3, QStringLiteral("a")}, {1, QStringLiteral("b")}},
        {"both empty", {}, {}, {}},
        {"second empty", {QStringLiteral("x")}, {}, {QStringLiteral("x")}},
        {"arrays by their first element", {row(QStringLiteral("CODE_NR"), 20), row(QStringLiteral("WERT1"), 8), row(QStringLiteral("TYPUS"), 60)},
         {row(QStringLiteral("TYPUS"), 100), row(QStringLiteral("CODE_NR"), 10)}, {row(QStringLiteral("WERT1"), 8)}},
        {"first elements compared exactly", {row(QStringLiteral("Typus"), 60), row(QStringLiteral("TYPUS "), 60)},
         {row(QStringLiteral("TYPUS"), 60)}, {row(QStringLiteral("Typus"), 60), row(QStringLiteral("TYPUS "), 60)}},
        {"an array is not a plain value", {row(QStringLiteral("A"), 1), QStringLiteral("A")}, {QStringLiteral("A"), row(QStringLiteral("B"), 1)},
         {row(QStringLiteral("A"), 1)}},
        {"a number is not its text", {1, QStringLiteral("1")}, {QStringLiteral("1")}, {1}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ADIFF(c.first, c.second), c.expected) << c.name;

    // The same on field definitions: with WERT1 and CODE_NR removed from the second list, the
    // difference is those two, in template order.
    EXPECT_EQ(namesOf(ADIFF(kTemplateFields, without(kTemplateFields, {QStringLiteral("WERT1"), QStringLiteral("CODE_NR")}))),
              (QStringList{QStringLiteral("CODE_NR"), QStringLiteral("WERT1")}));
}

TEST(ShippedKeyCodeTable, MapsEveryKeyOfTheShippedTemplateToItself)
{
    // This test has no fixture, so it makes its own temporary prefix.
    const testsupport::TempPrefix prefix;
    ASSERT_TRUE(tables::ensureDictionaryTables(kWork));
    ASSERT_TRUE(catalogue::ensureTemplateTable());
    QStringList templateKeys;
    for (const Record &record : records(work(QStringLiteral("ZANT.DBF"))))
        templateKeys.append(record.value(QStringLiteral("CODE_NR")));
    QStringList mapped;
    // Each ZA_CODE record must map its key to itself, and the keys must follow the template's
    // record order one for one.
    for (const Record &record : records(work(QStringLiteral("ZA_CODE.DBF")))) {
        EXPECT_EQ(record.value(QStringLiteral("CODE_14")), record.value(QStringLiteral("CODE_KOR")));
        mapped.append(record.value(QStringLiteral("CODE_KOR")));
    }
    EXPECT_EQ(mapped, templateKeys);
    EXPECT_EQ(fieldNames(work(QStringLiteral("ZA_CODE.DBF"))), (QStringList{QStringLiteral("CODE_KOR"), QStringLiteral("CODE_14")}));
    // Opening ZA_CODE must give the orders CODE_KOR and CODE_14 and a first field 20 wide.
    DBCODEUPDATE codes;
    ASSERT_TRUE(codes.Used());
    EXPECT_EQ(codes.orders().orderNames(), (QStringList{QStringLiteral("CODE_KOR"), QStringLiteral("CODE_14")}));
    EXPECT_EQ(codes.field(1).length, 20);
    EXPECT_EQ(codes.earlierKey(QStringLiteral("01110")), QStringLiteral("01110"));
}

TEST_F(ProfileUpdateTest, WithoutTheMarkerTheStartLeavesEveryProfileAsItIs)
{
    startUp(); // the start makes Standard's table and the orders
    // Alt is read after the first start, so the second start, also without the marker, must change
    // neither its records nor its fields, and must ask for no reorganisation.
    const QList<Record> before = records(work(QStringLiteral("ZANT0011.DBF")));
    startUp();
    EXPECT_EQ(records(work(QStringLiteral("ZANT0011.DBF"))), before);
    EXPECT_EQ(fieldNames(work(QStringLiteral("ZANT0011.DBF"))), namesOf(without(kTemplateFields, {QStringLiteral("ALT_CODE"), QStringLiteral("WERT1")})));
    EXPECT_FALSE(exists(QStringLiteral("REORG.TXT")));
}

TEST_F(ProfileUpdateTest, TheStartMergesTheTemplateIntoEveryProfileAndAsksForNewIndexes)
{
    markUpdate();
    // A stray TMP.NTX that the start is expected to erase along with the marker.
    prefix.writeFile(work(QStringLiteral("TMP.NTX")), "left behind");
    startUp();

    EXPECT_FALSE(exists(QStringLiteral("UPDATE.INI")));
    EXPECT_FALSE(exists(QStringLiteral("TMP.NTX")));
    // REORG.TXT must list the index patterns DBK\*.NTX and DBK\*.CDX, each line ended by CR LF.
    EXPECT_EQ(bytes(QStringLiteral("REORG.TXT")), QByteArray("DBK\\*.NTX\r\nDBK\\*.CDX\r\n"));
    EXPECT_TRUE(handled.isEmpty());
    // Opening ZA_CODE during the update makes the index file that the fixture erased.
    EXPECT_TRUE(exists(QStringLiteral("ZA_CODE.CDX")));

    // Every table has the template's fields, followed by its own.
    EXPECT_EQ(fieldNames(work(QStringLiteral("ZANT0011.DBF"))), namesOf(kTemplateFields));
    EXPECT_EQ(fieldNames(work(QStringLiteral("ZANT0012.DBF"))), namesOf(kTemplateFields));
    // Frei's own BEMERKUNG moves behind the template's fields.
    EXPECT_EQ(fieldNames(work(QStringLiteral("ZANT0013.DBF"))), namesOf(kTemplateFields) << QStringLiteral("BEMERKUNG"));

    struct Case
    {
        const char *what;
        const char *table;
        const char *key;
        const char *field;
        const char *value;
    };
    // Alt's 01110 had RSFP1VSZ 1; taking the template's 0 turns it into -1. Alt's 03010 is
    // user-changed and keeps its values, yet gains WERT1 80 from the template's 03100, found
    // through ZA_CODE. Frei's user-changed 01110 keeps its RSFP1VSZ of 1.
    const QList<Case> cases{
        // Alt, of the earlier scheme: every record keeps its key in ALT_CODE.
        {"migrated and refreshed", "ZANT0011", "01110", "TYPUS", "Allgemeines Wohngebiet"},
        {"migrated and refreshed", "ZANT0011", "01110", "ALT_CODE", "01110"},
        {"migrated and refreshed", "ZANT0011", "01110", "LEGSATZUNG", "Wohnen\r\nLäden"},
        {"migrated, added field", "ZANT0011", "01110", "WERT1", "100"},
        {"migrated, RSFP1VSZ 0 -> -1", "ZANT0011", "01110", "RSFP1VSZ", "-1"},
        {"mapped by ZA_CODE, user-changed: keeps its key", "ZANT0011", "03010", "TYPUS", "Gewerbe alt"},
        {"mapped by ZA_CODE, user-changed: old fields kept", "ZANT0011", "03010", "L_F_FAR", " 44"},
        {"mapped by ZA_CODE, user-changed: old fields kept", "ZANT0011", "03010", "LEGSATZUNG", "eigene Satzung"},
        {"mapped by ZA_CODE, user-changed: added field", "ZANT0011", "03010", "WERT1", "80"},
        {"mapped by ZA_CODE, user-changed", "ZANT0011", "03010", "ALT_CODE", "03010"},
        {"user-changed RSFP1VSZ 0 -> -1", "ZANT0011", "03010", "RSFP1VSZ", "-1"},
        {"own designation untouched", "ZANT0011", "09999", "TYPUS", "Eigene Festsetzung"},
        {"own designation keeps its key", "ZANT0011", "09999", "ALT_CODE", "09999"},
        {"appended, no earlier key", "ZANT0011", "0111", "ALT_CODE", ""},
        {"appended", "ZANT0011", "0111", "TYPUS", "Wohnbauflächen"},
        {"appended", "ZANT0011", "ab100", "WERT1", "7"},
        {"appended", "ZANT0011", "02000", "TYPUS", "Maß der baulichen Nutzung"},
        // Plan, complete: not rebuilt.
        {"user-changed keeps every field", "ZANT0012", "01110", "TYPUS", "WA eigen"},
        {"user-changed keeps every field", "ZANT0012", "01110", "WERT1", "5"},
        {"user-changed keeps every field", "ZANT0012", "01110", "LEGSATZUNG", "meine"},
        {"user-changed RSFP1VSZ 0 -> -1", "ZANT0012", "01110", "RSFP1VSZ", "-1"},
        {"lower-case key found and refreshed", "ZANT0012", "ab100", "TYPUS", "Sondergebiet Hafen"},
        {"lower-case key found and refreshed", "ZANT0012", "ab100", "RSFP1VSZ", "-1"},
        {"\"0111\" appended beside \"01110\"", "ZANT0012", "0111", "TYPUS", "Wohnbauflächen"},
        {"appended under the new key", "ZANT0012", "03100", "TYPUS", "Gewerbegebiet"},
        {"own designation untouched", "ZANT0012", "05000", "TYPUS", "Eigene"},
        // Frei: rebuilt, its own field kept.
        {"user-changed keeps every field", "ZANT0013", "01110", "TYPUS", "WA Frei"},
        {"user-changed keeps its own field", "ZANT0013", "01110", "BEMERKUNG", "eigene Notiz"},
        {"user-changed takes the added field", "ZANT0013", "01110", "WERT1", "100"},
        {"RSFP1VSZ 1 stays", "ZANT0013", "01110", "RSFP1VSZ", "1"},
        {"refreshed, own field kept", "ZANT0013", "02000", "TYPUS", "Maß der baulichen Nutzung"},
        {"refreshed, own field kept", "ZANT0013", "02000", "BEMERKUNG", "Notiz zwei"},
        {"refreshed", "ZANT0013", "02000", "RSFP1VSZ", "1"},
        {"appended", "ZANT0013", "ab100", "TYPUS", "Sondergebiet Hafen"},
        // Standard, a copy of the template.
        {"refreshed", "ZANT0001", "01110", "RSFP1VSZ", "-1"},
    };
    // Each case reads the one record of its key and compares a single field as text.
    for (const Case &c : cases)
        EXPECT_EQ(only(QString::fromLatin1(c.table), QString::fromLatin1(c.key)).value(QString::fromLatin1(c.field)),
                  QString::fromUtf8(c.value))
            << c.what << ": " << c.table << ' ' << c.key << ' ' << c.field;

    // Alt's 3 records plus 0111, ab100 and 02000 make 6. Plan's 3 plus 0111, 02000 and 03100 make
    // 6. Frei's 2 plus 0111, ab100 and 03100 make 5. Standard holds the template's 5.
    const std::map<const char *, qint64> counts{{"ZANT0011", 6}, {"ZANT0012", 6}, {"ZANT0013", 5}, {"ZANT0001", 5}};
    for (const auto &[table, count] : counts)
        EXPECT_EQ(records(work(QString::fromLatin1(table) + QStringLiteral(".DBF"))).size(), count) << table;
    EXPECT_TRUE(recordsWithKey(work(QStringLiteral("ZANT0011.DBF")), QStringLiteral("03100")).isEmpty())
        << "the designation found through ZA_CODE is not appended again";

    // The next start erases the index files; the servers build their orders again.
    prefix.writeFile(work(QStringLiteral("ALT.NTX")), "index");
    startUp();
    EXPECT_FALSE(exists(QStringLiteral("REORG.TXT")));
    EXPECT_FALSE(exists(QStringLiteral("ALT.NTX")));
    // The .CDX files are gone after the reorganisation; opening each server below must build both
    // orders again.
    for (const char *table : {"ZANT0011", "ZANT0012", "ZANT0013"})
        EXPECT_FALSE(exists(QString::fromLatin1(table) + QStringLiteral(".CDX"))) << table;
    for (const char *table : {"ZANT0011", "ZANT0012", "ZANT0013"}) {
        dbFestsetz server(QString::fromLatin1(table), true);
        ASSERT_TRUE(server.Used()) << table;
        EXPECT_EQ(server.orders().orderNames(), (QStringList{QStringLiteral("CODE_NR"), QStringLiteral("ALT_CODE")})) << table;
        // The upper-case "AB100" must find the record stored as "ab100".
        EXPECT_TRUE(catalogue::seekKey(server, QStringLiteral("AB100"))) << table;
    }
    DBCODEUPDATE codes;
    ASSERT_TRUE(codes.Used());
    EXPECT_EQ(codes.orders().orderName(), QStringLiteral("CODE_14"));
    // earlierKey trims the key and gives its CODE_14; the partial key "0310" gives an empty
    // string.
    EXPECT_EQ(codes.earlierKey(QStringLiteral(" 03100 ")), QStringLiteral("03010"));
    EXPECT_EQ(codes.earlierKey(QStringLiteral("0310")), QString());
}

TEST_F(ProfileUpdateTest, WithoutZaCodeEveryKeyOfTheEarlierSchemeStandsForItself)
{
    // With ZA_CODE gone no key has an earlier form. Only the update runs here, without the start
    // that makes Standard's table.
    for (const char *extension : {".DBF", ".CDX"})
        tables::eraseFile(work(QStringLiteral("ZA_CODE") + QString::fromLatin1(extension)));
    catalogue::installCatalogueServices();
    markUpdate();
    INITGLOBALS();
    CHKUPDATEOBJEKTDBS();
    DESTROYGLOBALS();

    // Standard's table was never made (no start before): skipped, and the marker goes all the same.
    EXPECT_FALSE(exists(QStringLiteral("UPDATE.INI")));
    EXPECT_TRUE(activityLog().contains(QStringLiteral("das Profil Standard (ZANT0001) wurde übergangen")));
    EXPECT_EQ(only(QStringLiteral("ZANT0011"), QStringLiteral("01110")).value(QStringLiteral("TYPUS")), QStringLiteral("Allgemeines Wohngebiet"));
    // Without the mapping, Alt's 03010 stays apart from the template's 03100. It gets no WERT1,
    // and 03100 is appended with an empty ALT_CODE.
    EXPECT_EQ(only(QStringLiteral("ZANT0011"), QStringLiteral("03010")).value(QStringLiteral("WERT1")), QString())
        << "no designation of the template has the key 03010";
    EXPECT_EQ(only(QStringLiteral("ZANT0011"), QStringLiteral("03100")).value(QStringLiteral("ALT_CODE")), QString());
}

TEST_F(ProfileUpdateTest, ATableThatCannotBeRebuiltLosesNothingAndTheOthersAreMerged)
{
    struct Case
    {
        const char *name;
        // inject alters the update before it runs; holdTable has a second process hold Frei open.
        std::function<void(catalogue::ProfileUpdate &)> inject;
        bool holdTable;
    };
    const QList<Case> cases{
        {"failed append",
         [](catalogue::ProfileUpdate &update) {
             // Record copying adds one empty record to the new table and then throws an I/O error,
             // so the rebuild fails after it has already written something.
             update.setRecordCarrier([](xbase::Table &old, xbase::Table &fresh) {
                 old.goTop();
                 fresh.append();
                 fresh.save();
                 throw kv::Error(QStringLiteral("BASE"), kv::GenCode::Io, QStringLiteral("Der Datenträger ist voll."));
             });
         },
         false},
        {"failure between the two moves",
         [](catalogue::ProfileUpdate &update) {
             // The counter is shared by every copy of the lambda. Moves 1, 3, 5 go through and
             // each even-numbered move returns false, so every rebuild fails between its two
             // moves.
             auto moves = std::make_shared<int>(0);
             update.setFileMove([moves](const QString &from, const QString &to) {
                 return ++*moves % 2 == 1 && tables::moveFile(from, to, tables::MoveMode::ReplaceTarget);
             });
         },
         false},
        {"another workstation holds the table", [](catalogue::ProfileUpdate &) {}, true},
    };
    const QString frei = work(QStringLiteral("ZANT0013.DBF"));
    const QString alt = work(QStringLiteral("ZANT0011.DBF"));
    // The snapshots come from the fixture's tables, which writeProfileTables restores at the start
    // of each case.
    const QList<Record> freiBefore = records(frei);
    const QList<Record> altBefore = records(alt);
    const QByteArray altTable = bytes(QStringLiteral("ZANT0011.DBF"));
    const QByteArray altMemo = bytes(QStringLiteral("ZANT0011.FPT"));
    const QStringList freiFields = fieldNames(frei);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        writeProfileTables(); // every case starts from the fixture's tables
        catalogue::installCatalogueServices();
        INITGLOBALS();
        // The other workstation: a second process with the table open shared.
        QProcess other;
        if (c.holdTable) {
            // Starts the probe process with drive C's prefix and has it open Frei shared; it
            // answers "ok" on a line of its own.
            other.start(QStringLiteral(XBASE_LOCKPROBE), {kv::Prefix::driveC()});
            ASSERT_TRUE(other.waitForStarted(10000)) << XBASE_LOCKPROBE;
            other.write("open C:\\ZONARA\\DBK\\ZANT0013.DBF shared\n");
            // Waits for a whole line of answer, failing after ten seconds with no data.
            while (!other.canReadLine())
                ASSERT_TRUE(other.waitForReadyRead(10000)) << "the other process does not answer";
            ASSERT_EQ(other.readLine().trimmed(), "ok");
        }
        catalogue::ProfileUpdate update;
        c.inject(update);
        update.run();
        if (c.holdTable) {
            other.write("quit\n");
            EXPECT_TRUE(other.waitForFinished(10000));
        }
        DESTROYGLOBALS();

        // Whichever way the rebuild failed, Frei keeps its old fields yet is merged. Its 2 records
        // become 5 by appending 0111, ab100 and 03100.
        EXPECT_EQ(fieldNames(frei), freiFields) << "Frei keeps its structure";
        const QList<Record> freiAfter = records(frei);
        ASSERT_EQ(freiAfter.size(), freiBefore.size() + 3) << "Frei is merged with its old structure";
        EXPECT_EQ(freiAfter.at(0), freiBefore.at(0)) << "the user-changed record keeps every value";
        EXPECT_EQ(freiAfter.at(1).value(QStringLiteral("BEMERKUNG")), QStringLiteral("Notiz zwei"));
        EXPECT_EQ(freiAfter.at(1).value(QStringLiteral("TYPUS")), QStringLiteral("Maß der baulichen Nutzung"));
        EXPECT_FALSE(exists(QStringLiteral("ZANT0013_New.DBF")));
        EXPECT_FALSE(exists(QStringLiteral("ZANT0013_New.FPT")));
        // With a held table, Alt is not held and is migrated normally, so the byte-for-byte check
        // applies only to the two injected failures, which hit Alt's migration as well.
        if (!c.holdTable) {
            // Alt cannot take its migration either: it stays as it was, byte for byte.
            EXPECT_EQ(bytes(QStringLiteral("ZANT0011.DBF")), altTable);
            EXPECT_EQ(bytes(QStringLiteral("ZANT0011.FPT")), altMemo);
            EXPECT_EQ(records(alt), altBefore);
        }
        // Plan needs no rebuild, so it is merged in every case.
        EXPECT_EQ(only(QStringLiteral("ZANT0012"), QStringLiteral("ab100")).value(QStringLiteral("TYPUS")),
                  QStringLiteral("Sondergebiet Hafen"))
            << "the next profile is merged";
        const QString log = activityLog();
        EXPECT_TRUE(log.contains(QStringLiteral("Tabelle C:\\ZONARA\\DBK\\ZANT0013.DBF des Profils Frei wurde nicht umgebaut")))
            << qPrintable(log);
        EXPECT_TRUE(log.contains(QStringLiteral("C:\\ZONARA\\DBK\\ZANT0013.DBF des Profils Frei wird mit ihrer bisherigen Struktur abgeglichen")));
    }
}

namespace {

// Watches the progress dialogs that show: how many, and the positions their outer bar takes.
class ProgressWatch : public QObject
{
public:
    // Filters the events of every object in the application for as long as the watch lives.
    ProgressWatch() { qApp->installEventFilter(this); }
    ~ProgressWatch() override { qApp->removeEventFilter(this); }

    int shown = 0;
    QList<int> positions;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // At each show of the update dialog, counts the show and records every value its BARDATEI
        // bar takes.
        if (event->type() == QEvent::Show) {
            if (auto *dialog = qobject_cast<WDLGUPDATEOBJEKTDBS *>(watched)) {
                ++shown;
                auto *bar = dialog->findChild<QProgressBar *>(QStringLiteral("BARDATEI"));
                connect(bar, &QProgressBar::valueChanged, this, [this](int value) { positions.append(value); });
            }
        }
        // Returning false lets every event go on to its object.
        return false;
    }
};

} // namespace

TEST_F(ProfileUpdateTest, TheProgressDialogCountsTheProfilesAndStaysHiddenWithoutAny)
{
    // The first start makes Standard's table, so the update sees four profiles.
    startUp(); // Standard's table, the fourth profile
    ProgressWatch watch;
    markUpdate();
    startUp();
    EXPECT_EQ(watch.shown, 1);
    // With four profiles the outer bar steps by 100 / 4, giving 25, 50, 75, 100.
    EXPECT_EQ(watch.positions, (QList<int>{25, 50, 75, 100}));

    ProgressWatch none;
    // An empty OBJPROF with no services installed leaves no profiles, so the dialog must not show
    // at all.
    tables::eraseFile(work(QStringLiteral("OBJPROF.DBF")));
    CREATEFROMDIC(work(QStringLiteral("OBJPROF.DBF")));
    catalogue::setCatalogueServices(nullptr); // no "Standard" is made
    UPDATEOBJEKTDBS();
    EXPECT_EQ(none.shown, 0);
    EXPECT_TRUE(none.positions.isEmpty());
}

// A release renames every designation while another workstation holds the
// record of one of them locked: that designation alone is skipped, the marker
// stays and the next start merges it; no table changed its structure, so no
// index reorganisation is asked for.
TEST_F(ProfileUpdateTest, ADesignationLockedElsewhereIsSkippedAndTheNextStartMergesIt)
{
    markUpdate();
    startUp(); // the first release: every table has the template's fields now
    ASSERT_FALSE(exists(QStringLiteral("UPDATE.INI")));
    startUp(); // its index reorganisation
    ASSERT_FALSE(exists(QStringLiteral("REORG.TXT")));

    // The next release names every designation anew.
    QList<Row> renamed;
    // The new template renames every key "Neu <key>" with RSFP1VSZ 1 and keeps its colour and
    // statute; ALT_CODE and WERT1 are not set.
    for (const Record &record : records(work(QStringLiteral("ZANT.DBF"))))
        renamed.append(designation(record.value(QStringLiteral("CODE_NR")), QStringLiteral("Neu ") + record.value(QStringLiteral("CODE_NR")),
                                   false, 1, record.value(QStringLiteral("L_F_FAR")), record.value(QStringLiteral("LEGSATZUNG"))));
    // The old template's files are erased before the renamed template is written under the same
    // name.
    for (const char *extension : {".DBF", ".FPT", ".CDX"})
        tables::eraseFile(work(QStringLiteral("ZANT") + QString::fromLatin1(extension)));
    makeTable(work(QStringLiteral("ZANT.DBF")), kTemplateFields, renamed);
    markUpdate();

    // Another workstation edits Plan's "ab100".
    const QList<Record> plan = records(work(QStringLiteral("ZANT0012.DBF")));
    // Finds the zero-based position of ab100 in Plan's record order; the probe's goto takes it
    // one-based, hence locked + 1.
    qsizetype locked = 0;
    while (locked < plan.size() && plan.at(locked).value(QStringLiteral("CODE_NR")) != u"ab100")
        ++locked;
    ASSERT_LT(locked, plan.size());
    const QString expectedLog = QStringLiteral("das Objekt ab100 (Neu ab100) im Profil Plan (C:\\ZONARA\\DBK\\ZANT0012.DBF) "
                                               "wurde übergangen: sein Datensatz ist an einem anderen Arbeitsplatz gesperrt");
    {
        // A second process holds Plan open shared, with that record locked, for as long as this
        // block lasts.
        xbasetest::HandleInProbe other;
        ASSERT_TRUE(other.started) << XBASE_LOCKPROBE;
        ASSERT_EQ(other.run(QStringLiteral("open C:\\ZONARA\\DBK\\ZANT0012.DBF shared")), QStringLiteral("ok"));
        ASSERT_EQ(other.run(QStringLiteral("goto %1").arg(locked + 1)), QStringLiteral("ok"));
        ASSERT_EQ(other.run(QStringLiteral("rlock")), QStringLiteral("true"));

        startUp();

        // The update runs while the lock is held; only that record is skipped.
        EXPECT_TRUE(exists(QStringLiteral("UPDATE.INI"))) << "the next start merges what was skipped";
        EXPECT_FALSE(exists(QStringLiteral("REORG.TXT"))) << "no table changed its structure";
        EXPECT_EQ(only(QStringLiteral("ZANT0012"), QStringLiteral("ab100")).value(QStringLiteral("TYPUS")),
                  QStringLiteral("Sondergebiet Hafen"))
            << "the locked record is not written";
        const QString log = activityLog();
        EXPECT_TRUE(log.contains(expectedLog)) << qPrintable(log);
        EXPECT_TRUE(log.contains(QStringLiteral("UPDATE.INI bleibt, der nächste Start holt es nach")));
    }
    // Every other designation of every profile took its new name; the user's own stay.
    for (const char *table : {"ZANT0011", "ZANT0012", "ZANT0013", "ZANT0001"}) {
        for (const Record &record : records(work(QString::fromLatin1(table) + QStringLiteral(".DBF")))) {
            const QString key = record.value(QStringLiteral("CODE_NR"));
            // A record is the user's own when USERMOD is T or its key is not in the new template.
            // Those records, and the locked ab100 in Plan, must not carry a new name.
            const bool own = record.value(QStringLiteral("USERMOD")) == u"T"
                || !std::any_of(renamed.cbegin(), renamed.cend(), [&](const Row &row) { return row.value(QStringLiteral("CODE_NR")) == key; });
            if (own || (QString::fromLatin1(table) == u"ZANT0012" && key == u"ab100"))
                EXPECT_FALSE(record.value(QStringLiteral("TYPUS")).startsWith(u"Neu")) << table << ' ' << qPrintable(key);
            else
                EXPECT_EQ(record.value(QStringLiteral("TYPUS")), QStringLiteral("Neu ") + key) << table << ' ' << qPrintable(key);
        }
    }

    // With the lock released, the kept marker makes this start merge the skipped record. The
    // marker is then consumed, and still no reorganisation is asked for.
    startUp(); // nobody holds the record now
    EXPECT_FALSE(exists(QStringLiteral("UPDATE.INI")));
    EXPECT_FALSE(exists(QStringLiteral("REORG.TXT")));
    EXPECT_EQ(only(QStringLiteral("ZANT0012"), QStringLiteral("ab100")).value(QStringLiteral("TYPUS")), QStringLiteral("Neu ab100"));
    // Each table must hold each template key exactly once, so merging the skipped record appended
    // no duplicate.
    for (const char *table : {"ZANT0011", "ZANT0012", "ZANT0013", "ZANT0001"})
        for (const Row &row : renamed)
            EXPECT_EQ(recordsWithKey(work(QString::fromLatin1(table) + QStringLiteral(".DBF")), row.value(QStringLiteral("CODE_NR")).toString()).size(), 1)
                << table << " holds each designation once";
}
