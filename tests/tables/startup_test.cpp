#include "registerfixture.h"

#include "tables/chkdbfestsetz.h"
#include "tables/chkprojektdb.h"
#include "tables/chkreorg.h"
#include "tables/ensuredictionarytables.h"

#include "catalogue/services/chkupdateobjektdbs.h"

#include "frame/settings/initglobals.h"

#include "xbase/table.h"

using namespace registertest;

namespace {

// The table steps of the start, in the start's order.
void startUp()
{
    ASSERT_TRUE(tables::ensureDictionaryTables());
    INITGLOBALS();
    CHKREORG();
    CHKDBFESTSETZ();
    CHKUPDATEOBJEKTDBS();
    ASSERT_TRUE(CHKPROJEKTDB());
    DESTROYGLOBALS();
}

} // namespace

TEST_F(RegisterTest, AnEmptyWorkFolderGetsItsTablesAtTheFirstStartAndKeepsThemAtTheNext)
{
    DESTROYGLOBALS();
    startUp();
    for (const QString &file : {QStringLiteral("PROJEKTE.DBF"), QStringLiteral("PROJEKTE.FPT"),
                                QStringLiteral("PROJEKTE.CDX"), QStringLiteral("AUTOINC.DBF"),
                                QStringLiteral("AUTOINC.CDX"), QStringLiteral("DATABASE.DBF"),
                                QStringLiteral("STRUCTURE.DBF"), QStringLiteral("INDEX.DBF")})
        EXPECT_TRUE(fileExists(kWork + file)) << file.toStdString();
    xbase::Table counter;
    counter.open(kWork + QStringLiteral("AUTOINC.DBF"));
    ASSERT_EQ(counter.recCount(), 1);
    EXPECT_EQ(counter.valueTrimmed(u"SEARCHKEY").toString(), QStringLiteral("P_NR"));
    EXPECT_EQ(counter.value(u"COUNTER").toInt(), 1000);
    counter.close();

    const QMap<QString, QByteArray> first = driveSnapshot();
    clock.advance(86'400'000); // a day later
    startUp();
    EXPECT_EQ(driveSnapshot(), first);
}
