#include "registerfixture.h"

#include "tables/chkdbfestsetz.h"
#include "tables/chkprojektdb.h"
#include "tables/chkzeichnungsdb.h"
#include "tables/dbzeichnung_frm.h"
#include "tables/pm_db.h"
#include "tables/pm_db_frm_fields.h"

#include "tables/server/dbautoinc.h"

#include "catalogue/services/catalogueservices.h"

#include "xbase/table.h"

#include "platform/error/errorhandler.h"

#include <QFile>

using namespace registertest;

namespace {

const QString kProjects = kWork + QStringLiteral("PROJEKTE.DBF");
const QStringList kRegisterFiles{QStringLiteral("PROJEKTE.DBF"), QStringLiteral("PROJEKTE.FPT"),
                                 QStringLiteral("PROJEKTE.CDX")};

QMap<QString, QByteArray> registerBytes()
{
    QMap<QString, QByteArray> bytes;
    for (const QString &file : kRegisterFiles)
        bytes.insert(file, fileBytes(kWork + file));
    return bytes;
}

void addProject(PM_DB &projects, int number, const QString &name, const QString &info = {})
{
    projects.Append();
    projects.P_NR(number);
    projects.P_NAME(name);
    projects.INFO(info);
    projects.SaveRecord();
}

// The register of the older layout: NAME for the project name, memo INFO in
// PROJEKTE.DBT, the fields in another order than the new table's, one field
// the new table does not have; the second record deleted.
void makeOlderRegister(xbase::MemoFormat memo = xbase::MemoFormat::DbtIII)
{
    QList<xbase::FieldDef> fields{{QStringLiteral("ERZEUGER"), 'C', 20, 0},
                                  {QStringLiteral("NAME"), 'C', 60, 0},
                                  {QStringLiteral("NAME2"), 'C', 10, 0},
                                  {QStringLiteral("T_PFAD"), 'C', 100, 0},
                                  {QStringLiteral("FIRSTWRITE"), 'D', 8, 0},
                                  {QStringLiteral("ALTFELD"), 'C', 10, 0}};
    if (memo != xbase::MemoFormat::None)
        fields.prepend({QStringLiteral("INFO"), 'M', 10, 0});
    QList<Row> rows{{{{QStringLiteral("NAME"), QStringLiteral("Hafencity")},
                      {QStringLiteral("NAME2"), QStringLiteral("falsch")},
                      {QStringLiteral("ERZEUGER"), QStringLiteral("PLANUNG1")},
                      {QStringLiteral("T_PFAD"), QStringLiteral("C:\\PROJEKTE\\HAFEN\\TEXTE\\")},
                      {QStringLiteral("FIRSTWRITE"), QDate(1999, 3, 1)},
                      {QStringLiteral("ALTFELD"), QStringLiteral("weg")}}},
                    {{{QStringLiteral("NAME"), QStringLiteral("Gelöscht")}}, true},
                    {{{QStringLiteral("NAME"), QStringLiteral("Südufer")}}}};
    if (memo != xbase::MemoFormat::None) {
        rows[0].values.insert(QStringLiteral("INFO"), QStringLiteral("Bebauungsplan Nr. 7\r\nzweite Zeile"));
        rows[2].values.insert(QStringLiteral("INFO"), QStringLiteral("Notiz Süd"));
    }
    makeTable(kProjects, fields, rows, memo == xbase::MemoFormat::None ? xbase::MemoFormat::DbtIII : memo);
}

class ProjectTableTest : public RegisterTest
{
protected:
    ProjectTableTest() { enableLogging(); }
};

} // namespace

TEST_F(ProjectTableTest, AnEmptyWorkFolderGetsTheRegisterAndASecondCheckChangesNothing)
{
    ASSERT_TRUE(CHKPROJEKTDB());
    const QMap<QString, QByteArray> first = registerBytes();
    for (const QString &file : kRegisterFiles)
        EXPECT_FALSE(first.value(file).isEmpty()) << file.toStdString();

    PM_DB projects;
    const QList<xbase::FieldDef> expected = PM_DB_FRM::structure();
    ASSERT_EQ(projects.fieldCount(), 29);
    for (int pos = 1; pos <= 29; ++pos)
        EXPECT_TRUE(projects.field(pos).sameStructure(expected.at(pos - 1))) << pos;
    EXPECT_EQ(projects.orders().orderNames(), (QStringList{QStringLiteral("PROJEKTE"), QStringLiteral("PROJ_NR")}));
    EXPECT_EQ(projects.orders().orderNumber(), 1);
    EXPECT_EQ(projects.orders().orderKey(), QStringLiteral("UPPER(P_NAME)"));
    projects.close();

    ASSERT_TRUE(CHKPROJEKTDB());
    EXPECT_EQ(registerBytes(), first);
    EXPECT_FALSE(fileExists(kWork + QStringLiteral("x_PROJEKTE.DBF")));
}

TEST_F(ProjectTableTest, AnErasedIndexIsRebuiltOverTheRecords)
{
    ASSERT_TRUE(CHKPROJEKTDB());
    {
        PM_DB projects;
        addProject(projects, 1000, QStringLiteral("Nord"));
        addProject(projects, 1001, QStringLiteral("Hafen"));
    }
    const QByteArray table = fileBytes(kProjects);
    ASSERT_TRUE(QFile::remove(prefix.host(kWork + QStringLiteral("PROJEKTE.CDX"))));
    ASSERT_TRUE(CHKPROJEKTDB());
    EXPECT_EQ(fileBytes(kProjects), table);
    ASSERT_TRUE(fileExists(kWork + QStringLiteral("PROJEKTE.CDX")));
    PM_DB projects;
    ASSERT_TRUE(projects.orders().setOrder(QStringLiteral("PROJ_NR")));
    EXPECT_TRUE(projects.orders().seek(QStringLiteral("    1001"), xbase::SeekMode::Exact));
    EXPECT_EQ(projects.FieldGetTrim(u"P_NAME"), QStringLiteral("Hafen"));
}

TEST_F(ProjectTableTest, AnOlderRegisterIsConvertedFieldByFieldWithItsMemoTexts)
{
    struct Case
    {
        const char *name;
        xbase::MemoFormat memo;
        bool dropDbt;
        QStringList infos;
    };
    const QList<Case> cases{
        {"with its DBT memo", xbase::MemoFormat::DbtIII,
         false, {QStringLiteral("Bebauungsplan Nr. 7\r\nzweite Zeile"), QStringLiteral("Notiz Süd")}},
        {"without memo fields", xbase::MemoFormat::None, false, {QString(), QString()}},
        {"with its DBT memo lost", xbase::MemoFormat::DbtIII, true, {QString(), QString()}},
    };
    int nextNumber = 1000;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString &file : kRegisterFiles + QStringList{QStringLiteral("PROJEKTE.DBT"),
                                                                QStringLiteral("x_PROJEKTE.DBF"),
                                                                QStringLiteral("x_PROJEKTE.DBT")})
            QFile::remove(prefix.host(kWork + file));
        makeOlderRegister(c.memo);
        if (c.dropDbt) {
            ASSERT_TRUE(QFile::remove(prefix.host(kWork + QStringLiteral("PROJEKTE.DBT"))));
        }
        const QByteArray oldMemo = fileBytes(kWork + QStringLiteral("PROJEKTE.DBT"));

        ASSERT_TRUE(CHKPROJEKTDB());
        EXPECT_TRUE(fileExists(kWork + QStringLiteral("x_PROJEKTE.DBF")));
        EXPECT_EQ(fileExists(kWork + QStringLiteral("x_PROJEKTE.DBT")), c.memo != xbase::MemoFormat::None);
        if (!c.dropDbt) {
            EXPECT_EQ(fileBytes(kWork + QStringLiteral("x_PROJEKTE.DBT")), oldMemo);
        }
        EXPECT_FALSE(fileExists(kWork + QStringLiteral("PROJEKTE.DBT")));

        PM_DB projects;
        ASSERT_TRUE(projects.orders().setOrder(0));
        ASSERT_EQ(projects.recCount(), 2);
        projects.goTo(1);
        EXPECT_EQ(projects.P_NR().toInt(), nextNumber++);
        EXPECT_EQ(projects.FieldGetTrim(u"P_NAME"), QStringLiteral("Hafencity"));
        EXPECT_EQ(projects.INFO().toString(), c.infos.at(0));
        EXPECT_EQ(projects.FieldGetTrim(u"ERZEUGER"), QStringLiteral("PLANUNG1"));
        EXPECT_EQ(projects.FieldGetTrim(u"T_PFAD"), QStringLiteral("C:\\PROJEKTE\\HAFEN\\TEXTE\\"));
        EXPECT_EQ(projects.FIRSTWRITE().toDate(), QDate(1999, 3, 1));
        projects.goTo(2);
        EXPECT_EQ(projects.P_NR().toInt(), nextNumber++);
        EXPECT_EQ(projects.FieldGetTrim(u"P_NAME"), QStringLiteral("Südufer"));
        EXPECT_EQ(projects.INFO().toString(), c.infos.at(1));
        EXPECT_TRUE(projects.SeekProject(QStringLiteral("südufer")));
    }
    EXPECT_TRUE(logText().contains(QStringLiteral("Projekttabelle aus dem alten Format umgestellt: 2 Projekte")));
}

TEST_F(ProjectTableTest, AnExistingOldCopyIsNeverOverwritten)
{
    makeOlderRegister();
    const QByteArray older = fileBytes(kProjects);
    prefix.writeFile(kWork + QStringLiteral("x_PROJEKTE.DBF"), "die Kopie von damals");
    kv::ErrorHandlerScope quiet{kv::ErrorHandler()};
    EXPECT_TRUE(CHKPROJEKTDB());
    EXPECT_EQ(fileBytes(kWork + QStringLiteral("x_PROJEKTE.DBF")), QByteArray("die Kopie von damals"));
    EXPECT_EQ(fileBytes(kProjects), older);
    EXPECT_TRUE(logText().contains(QStringLiteral("nicht umgestellt: C:\\ZONARA\\DBK\\x_PROJEKTE.DBF ist schon vorhanden")));
}

TEST_F(ProjectTableTest, ACurrentTableWithoutItsMemoFileKeepsItsRecords)
{
    ASSERT_TRUE(CHKPROJEKTDB());
    {
        PM_DB projects;
        addProject(projects, 1000, QStringLiteral("Nord"), QStringLiteral("lange Notiz"));
        addProject(projects, 1001, QStringLiteral("Süd"));
    }
    ASSERT_TRUE(QFile::remove(prefix.host(kWork + QStringLiteral("PROJEKTE.FPT"))));
    ASSERT_TRUE(CHKPROJEKTDB());
    EXPECT_TRUE(fileExists(kWork + QStringLiteral("PROJEKTE.FPT")));
    EXPECT_FALSE(fileExists(kWork + QStringLiteral("x_PROJEKTE.DBF")));
    PM_DB projects;
    ASSERT_EQ(projects.recCount(), 2);
    ASSERT_TRUE(projects.SeekProject(QStringLiteral("NORD")));
    EXPECT_EQ(projects.P_NR().toInt(), 1000);
    EXPECT_EQ(projects.INFO().toString(), QString());
    EXPECT_TRUE(logText().contains(QStringLiteral("die Memodatei C:\\ZONARA\\DBK\\PROJEKTE.FPT fehlte")));
}

// A register whose table went missing while its memo and index files stayed:
// the new table does not take them over, they are kept under a new name, and
// the activity log says where.
TEST_F(ProjectTableTest, AMissingTableKeepsTheMemoAndIndexFilesItLeftBehind)
{
    ASSERT_TRUE(CHKPROJEKTDB());
    {
        PM_DB projects;
        for (int i = 0; i < 5; ++i)
            addProject(projects, 1000 + i, QStringLiteral("Projekt %1").arg(i), QStringLiteral("Notiz %1").arg(i));
    }
    const QByteArray memo = fileBytes(kWork + QStringLiteral("PROJEKTE.FPT"));
    const QByteArray index = fileBytes(kWork + QStringLiteral("PROJEKTE.CDX"));
    ASSERT_TRUE(QFile::remove(prefix.host(kProjects)));

    ASSERT_TRUE(CHKPROJEKTDB());
    EXPECT_EQ(fileBytes(kWork + QStringLiteral("PROJEKTE.FPT.BAK")), memo);
    EXPECT_EQ(fileBytes(kWork + QStringLiteral("PROJEKTE.CDX.BAK")), index);
    EXPECT_TRUE(logText().contains(QStringLiteral("die vorhandene Datei C:\\ZONARA\\DBK\\PROJEKTE.FPT ohne Tabelle "
                                                  "wurde als C:\\ZONARA\\DBK\\PROJEKTE.FPT.BAK aufbewahrt")))
        << logText().toStdString();
    PM_DB projects;
    EXPECT_EQ(projects.recCount(), 0);
    EXPECT_EQ(projects.orders().orderNames(), (QStringList{QStringLiteral("PROJEKTE"), QStringLiteral("PROJ_NR")}));
    addProject(projects, 2000, QStringLiteral("Neu"), QStringLiteral("neue Notiz"));
    ASSERT_TRUE(projects.SeekProject(QStringLiteral("NEU")));
    EXPECT_EQ(projects.INFO().toString(), QStringLiteral("neue Notiz"));
}

// A header damage that keeps the project table from opening (the field of
// one order's key is gone) leaves the index file as it was.
TEST_F(ProjectTableTest, ATableThatFailsToOpenWritesNoIndex)
{
    ASSERT_TRUE(CHKPROJEKTDB());
    {
        PM_DB projects;
        addProject(projects, 1000, QStringLiteral("Nord"));
    }
    QByteArray table = fileBytes(kProjects);
    const qsizetype field = table.indexOf("P_NR");
    ASSERT_GT(field, 0);
    table[field + 3] = 'X';
    QFile file(prefix.host(kProjects));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(table);
    file.close();
    const QMap<QString, QByteArray> before = registerBytes();

    QList<kv::Error> seen;
    const kv::ErrorHandlerScope handler([&](const kv::Error &error) { seen.append(error); });
    EXPECT_THROW(PM_DB(), kv::Error);
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].genCode(), kv::GenCode::Open);
    EXPECT_TRUE(seen[0].description().contains(QStringLiteral("P_NR"))) << seen[0].description().toStdString();
    EXPECT_EQ(registerBytes(), before);
}

TEST_F(ProjectTableTest, AFailedConversionPutsTheOlderRegisterBack)
{
    makeOlderRegister();
    const QByteArray older = fileBytes(kProjects);
    const QByteArray olderMemo = fileBytes(kWork + QStringLiteral("PROJEKTE.DBT"));
    // Another user holds the counter: no project number can be drawn.
    dbAutoInc holder(kWork + QStringLiteral("AUTOINC.DBF"), true, false, QStringLiteral("DBFCDX"));
    ASSERT_TRUE(holder.Seek(QStringLiteral("P_NR")));
    ASSERT_TRUE(holder.lockRecord());
    kv::ErrorHandlerScope quiet{kv::ErrorHandler()};

    EXPECT_FALSE(CHKPROJEKTDB());
    EXPECT_EQ(fileBytes(kProjects), older);
    EXPECT_EQ(fileBytes(kWork + QStringLiteral("PROJEKTE.DBT")), olderMemo);
    for (const QString &gone : {QStringLiteral("PROJEKTE.FPT"), QStringLiteral("PROJEKTE.CDX"),
                                QStringLiteral("x_PROJEKTE.DBF"), QStringLiteral("x_PROJEKTE.DBT")})
        EXPECT_FALSE(fileExists(kWork + gone)) << gone.toStdString();
    EXPECT_TRUE(logText().contains(QStringLiteral("Umstellung des alten Formats ist fehlgeschlagen")));

    holder.unlock();
    EXPECT_TRUE(CHKPROJEKTDB());
    EXPECT_TRUE(fileExists(kWork + QStringLiteral("x_PROJEKTE.DBF")));
}

TEST_F(ProjectTableTest, ProjectsAreFoundByTheirWholeNameAndNumbersInKeyOrder)
{
    ASSERT_TRUE(CHKPROJEKTDB());
    PM_DB projects(QString(), false, true);
    EXPECT_TRUE(projects.isShared());
    EXPECT_FALSE(projects.isReadOnly());
    addProject(projects, 1000, QStringLiteral("HAFENCITY"));
    EXPECT_FALSE(projects.SeekProject(QStringLiteral("Hafen")));
    addProject(projects, 999, QStringLiteral("Hafen"));
    addProject(projects, 12345678, QStringLiteral("Hafen"));
    ASSERT_TRUE(projects.SeekProject(QStringLiteral(" hafen ")));
    EXPECT_EQ(projects.P_NR().toInt(), 999);
    projects.skip(1);
    EXPECT_EQ(projects.P_NR().toInt(), 12345678) << "two projects of one name are both kept";

    ASSERT_TRUE(projects.orders().setOrder(QStringLiteral("PROJ_NR")));
    QList<int> numbers;
    for (projects.goTop(); !projects.isEof(); projects.skip(1))
        numbers.append(projects.P_NR().toInt());
    EXPECT_EQ(numbers, (QList<int>{999, 1000, 12345678}));
    EXPECT_TRUE(projects.orders().seek(QStringLiteral("    1000"), xbase::SeekMode::Exact));
}

TEST_F(ProjectTableTest, FieldsCarryTheirFieldSpecs)
{
    ASSERT_TRUE(CHKPROJEKTDB());
    const QList<tables::FieldDescRow> rows = PM_DB_FRM::FIELDDESC();
    ASSERT_EQ(rows.size(), 29);
    EXPECT_EQ(rows.first().symbol, QStringLiteral("P_NR"));
    EXPECT_EQ(rows.last().name, QStringLiteral("ART"));

    const PM_DB_FRM_P_NAME name;
    EXPECT_EQ(name.symbol(), QStringLiteral("P_NAME"));
    EXPECT_EQ(name.caption(), QStringLiteral("P Name"));
    EXPECT_TRUE(name.description().isEmpty());
    EXPECT_EQ(name.helpContext(), QStringLiteral("pm_db_frm_P_NAME"));
    EXPECT_EQ(name.field().type, 'C');
    EXPECT_EQ(name.field().length, 200);
    const PM_DB_FRM_FIRSTWRITE date;
    EXPECT_EQ(date.caption(), QStringLiteral("Firstwrite"));
    EXPECT_EQ(date.field().type, 'D');

    PM_DB projects;
    ASSERT_NE(projects.fieldSpec(u"info"), nullptr);
    EXPECT_EQ(projects.fieldSpec(u"INFO")->field().type, 'M');
    EXPECT_EQ(PM_DB_FRM::INDEXLIST().first().name, QStringLiteral("PROJEKTE"));
    EXPECT_EQ(PM_DB_FRM::INDEXLIST().first().orders.size(), 2);
}

TEST_F(ProjectTableTest, AnotherProjectTableKeepsItsOrdersInItsOwnIndexFile)
{
    ASSERT_TRUE(CHKPROJEKTDB());
    const QByteArray registerIndex = fileBytes(kWork + QStringLiteral("PROJEKTE.CDX"));
    makeTable(QStringLiteral("C:\\ZONARA\\USR\\EXPORT.DBF"), PM_DB_FRM::structure(), {});
    PM_DB copy(QStringLiteral("C:\\ZONARA\\USR\\EXPORT.DBF"));
    EXPECT_EQ(copy.CDBFPATH(), QStringLiteral("C:\\ZONARA\\USR\\"));
    EXPECT_EQ(copy.CNAME(), QStringLiteral("EXPORT.DBF"));
    addProject(copy, 1000, QStringLiteral("Export"));
    copy.close();
    EXPECT_TRUE(fileExists(QStringLiteral("C:\\ZONARA\\USR\\EXPORT.CDX")));
    EXPECT_FALSE(fileExists(QStringLiteral("C:\\ZONARA\\USR\\PROJEKTE.CDX")));
    EXPECT_EQ(fileBytes(kWork + QStringLiteral("PROJEKTE.CDX")), registerIndex);

    PM_DB byName(QStringLiteral("projekte"));
    EXPECT_TRUE(byName.CDBFPATH().isEmpty());
    EXPECT_EQ(byName.CNAME(), QStringLiteral("PROJEKTE.DBF"));
}

TEST_F(RegisterTest, TheOldDrawingTableOpensExclusivelyWithoutOrder)
{
    makeTable(kWork + QStringLiteral("ACADDWG.DBF"), DBZEICHNUNG_FRM::structure(),
              {{{{QStringLiteral("PROJEKT"), QStringLiteral("HAFEN")}, {QStringLiteral("NAME"), QStringLiteral("plan1.dwg")}}}},
              xbase::MemoFormat::DbtIII);
    DBZEICHNUNG_FRM drawings;
    EXPECT_FALSE(drawings.isShared());
    EXPECT_EQ(drawings.orders().orderNumber(), 0);
    EXPECT_EQ(drawings.orders().orderNames(), QStringList{QStringLiteral("ACADDWG")});
    EXPECT_TRUE(fileExists(kWork + QStringLiteral("ACADDWG.NTX")));
    EXPECT_EQ(drawings.PROJEKT().toString().trimmed(), QStringLiteral("HAFEN"));
    EXPECT_EQ(DBZEICHNUNG_FRM_NAME().field().length, 150);
    EXPECT_EQ(DBZEICHNUNG_FRM::FIELDDESC().size(), 7);
}

TEST_F(RegisterTest, TheOutsideServersArePreparedWhenThereAreAny)
{
    CHKDBFESTSETZ(); // no catalogue yet: nothing to prepare
    EXPECT_TRUE(CHKZEICHNUNGSDB());

    int prepared = 0;
    tables::setDrawingTablePreparation([&] { ++prepared; });
    EXPECT_TRUE(CHKZEICHNUNGSDB());
    EXPECT_EQ(prepared, 1);
    tables::setDrawingTablePreparation([] { throw kv::Error(QStringLiteral("BASE"), kv::GenCode::Open, QString()); });
    EXPECT_TRUE(CHKZEICHNUNGSDB());
    tables::setDrawingTablePreparation({});
}

namespace {

// A catalogue that names one designation table as the current one.
class OneTableCatalogue : public catalogue::CatalogueServices
{
public:
    explicit OneTableCatalogue(QString table) : mTable(std::move(table)) {}
    QString currentDesignationTable() override { return mTable; }
    catalogue::ProfileMerge updateObjectProfiles() override { return {.ran = true, .complete = true}; }

private:
    QString mTable;
};

} // namespace

TEST_F(RegisterTest, TheDesignationTableGetsItsOrdersAtStartAndIsLeftClosed)
{
    makeTable(kWork + QStringLiteral("ZANT0001.DBF"), {{QStringLiteral("CODE_NR"), 'C', 10, 0}},
              {{{{QStringLiteral("CODE_NR"), QStringLiteral("wa1")}}}});
    prefix.writeFile(kWork + QStringLiteral("ZANT0002.DBF"), "kein dBASE");
    catalogue::setCatalogueServices(std::make_unique<OneTableCatalogue>(QStringLiteral("ZANT0001")));

    CHKDBFESTSETZ();
    EXPECT_TRUE(fileExists(kWork + QStringLiteral("ZANT0001.CDX")));
    xbase::Table table;
    EXPECT_NO_THROW(table.open(kWork + QStringLiteral("ZANT0001.DBF"), xbase::OpenOptions().setShared(false)))
        << "the check holds the table no longer";
    table.close();

    // A table that does not open is the catalogue's to report later, not the start's end.
    catalogue::setCatalogueServices(std::make_unique<OneTableCatalogue>(QStringLiteral("ZANT0002")));
    kv::ErrorHandlerScope quiet{kv::ErrorHandler()};
    EXPECT_NO_THROW(CHKDBFESTSETZ());
    catalogue::setCatalogueServices({});
}
