// The drawing table without a window: its file made from the dictionary, the
// key its records are found by, the balance table of a drawing, and the
// refresh run by several workstations at once.

#include "projects/balancetable.h"
#include "projects/dbzeichn.h"
#include "projects/drawingkey.h"

#include "settings/globals.h"
#include "tables/chkprojektdb.h"
#include "tables/ensuredictionarytables.h"

#include "../frame/framefixture.h"

#include <QHash>
#include <QProcess>

#include <memory>
#include <vector>

namespace {

class DrawingRecordsTest : public FrameTest
{
protected:
    DrawingRecordsTest()
    {
        tables::ensureDictionaryTables(QStringLiteral("C:\\ZONARA\\DBK\\"));
        globals().gcDBKPath = QStringLiteral("C:\\ZONARA\\DBK\\");
    }
    ~DrawingRecordsTest() override { globals().gcDBKPath.clear(); }
};

TEST_F(DrawingRecordsTest, TheTableIsMadeFromTheDictionaryWithItsOrderCurrent)
{
    // The file must be absent here, so that constructing dbZeichn on the next line is what creates
    // it.
    EXPECT_FALSE(QFile::exists(prefix.host(QStringLiteral("C:\\ZONARA\\DBK\\ZEICHN.DBF"))));
    dbZeichn records;
    ASSERT_TRUE(records.Used());
    QStringList fields;
    for (const xbase::FieldDef &field : records.structure())
        fields.append(QStringLiteral("%1 %2%3").arg(field.name, QChar::fromLatin1(field.type)).arg(field.length));
    EXPECT_EQ(fields, (QStringList{"D_BEARB D8", "P_NR N8", "T_BEARB C8", "ZINFO M10", "Z_NAME C200"}));
    EXPECT_EQ(records.nameWidth(), 200);
    EXPECT_EQ(records.orders().orderName(), QStringLiteral("ZEICHN"));
    // This is the index expression that drawingKey reproduces in the next test: an 8-wide project
    // number, the upper-cased name and the yyyymmdd date.
    EXPECT_EQ(records.orders().orderKey(), QStringLiteral("STR(P_NR,8,0)+UPPER(Z_NAME)+DTOS(D_BEARB)"));
    for (const char *file : {"ZEICHN.FPT", "ZEICHN.CDX"})
        EXPECT_TRUE(QFile::exists(prefix.host(QStringLiteral("C:\\ZONARA\\DBK\\") + QString::fromLatin1(file)))) << file;
}

TEST(DrawingKeyTest, NumberNameAsTheTableHoldsItAndDate)
{
    // The number 1000 right-aligned in 8 characters and the upper-cased name padded to the field
    // width of 200.
    const QString plan = QStringLiteral("    1000") + QStringLiteral("PLAN.DWG").leftJustified(200);
    struct Case
    {
        QString name;
        QDate date;
        QString key;
    };
    const Case cases[] = {
        {QStringLiteral("Plan.dwg"), QDate(2026, 5, 3), plan + QStringLiteral("20260503")},
        {QStringLiteral("plan.DWG"), QDate(), plan + QStringLiteral("        ")},
        // A letter the table cannot hold is stored, and so compared, as "?".
        {QStringLiteral("Straße 日本.dwg"), QDate(),
         QStringLiteral("    1000") + QStringLiteral("STRAßE ??.DWG").leftJustified(200) + QStringLiteral("        ")},
        // A name longer than the field is cut to it.
        {QString(250, u'a'), QDate(2026, 5, 7), QStringLiteral("    1000") + QString(200, u'A') + QStringLiteral("20260507")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QString key = projects::drawingKey(1000, c.name, 200, c.date);
        EXPECT_EQ(key, c.key);
        // 8 number characters + 200 name characters + 8 date characters = 216, even when the date
        // is empty or the name is cut.
        EXPECT_EQ(key.size(), 216);
        // The prefix is the key without its date, its first 208 characters, so it matches every
        // dated record of one name.
        EXPECT_EQ(projects::drawingKeyPrefix(1000, c.name, 200), c.key.left(208));
    }
}

TEST(BalanceTableTest, OnlyTheFinalDrawingExtensionBecomesDbf)
{
    const QString folder = QStringLiteral("C:\\PROJEKTE\\NORD\\SACHDATEN\\");
    const struct
    {
        const char *drawing;
        const char *table;
    } cases[] = {
        {"Plan.dwg", "FL_PLAN.DBF"},
        {"DWG_Nord.dwg", "FL_DWG_NORD.DBF"},
        {"plan.Dwg", "FL_PLAN.DBF"},
        {"Lageplan.dxf", "FL_LAGEPLAN.DXF"},
        {"Plan.dwg.dwg", "FL_PLAN.DWG.DBF"},
    };
    // Only a final ".dwg" in any case becomes ".DBF", and the name is upper-cased after "FL_";
    // "Lageplan.dxf" keeps its extension as ".DXF".
    for (const auto &c : cases)
        EXPECT_EQ(projects::balanceTablePath(folder, QString::fromLatin1(c.drawing)), folder + QString::fromLatin1(c.table));
}

// Four workstations refresh one project's records at once, round after round
// with a new date for every drawing: each record is made once, none is lost.
TEST_F(DrawingRecordsTest, WorkstationsRefreshingAtOnceMakeEachRecordOnce)
{
    constexpr int kWorkers = 4;
    constexpr int kRounds = 20;
    // The expected total is kFiles × (kRounds + 1), one record per round's date plus one more per
    // drawing: 20 × 21 = 420.
    constexpr int kFiles = 20;
    CHKPROJEKTDB();
    // Opening and closing the table once makes its files exist before the workers start, so no
    // worker has to create them.
    dbZeichn(nullptr).Close();

    std::vector<std::unique_ptr<QProcess>> workers;
    for (int i = 0; i < kWorkers; ++i) {
        workers.push_back(std::make_unique<QProcess>());
        // Each worker gets the prefix folder, the round count and the file count, the three
        // arguments the worker requires.
        workers.back()->start(QStringLiteral(KORVANEL_DRAWINGRECORDS_WORKER),
                              {prefix.path(), QString::number(kRounds), QString::number(kFiles)});
    }
    int added = 0;
    for (const auto &process : workers) {
        // The wait is up to 120 s per worker. ASSERT stops the test at once on a timeout, rather
        // than reading output from a running process.
        ASSERT_TRUE(process->waitForFinished(120000));
        EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
        // A worker prints one count per round, so the sum is the number of records all workers
        // reported adding. Any record counted by two workers would push it above the expected
        // total.
        for (const QByteArray &line : process->readAllStandardOutput().split('\n')) {
            if (!line.isEmpty())
                added += line.toInt();
        }
    }

    dbZeichn records;
    QHash<QString, int> keys;
    // Rebuilding each record's key into a hash collapses duplicates, so keys.size() below
    // RECCOUNT() would reveal a record made twice.
    for (records.goTop(); !records.isEof(); records.skip())
        ++keys[projects::drawingKey(records.value(u"P_NR").toDouble(), records.valueTrimmed(u"Z_NAME").toString(),
                                    200, records.value(u"D_BEARB").toDate())];
    EXPECT_EQ(keys.size(), kFiles * (kRounds + 1));
    EXPECT_EQ(records.RECCOUNT(), kFiles * (kRounds + 1));
    EXPECT_EQ(added, kFiles * (kRounds + 1));
}

} // namespace
