/*
 * Tests the dictionary-driven structure upgrade, both through CHKSTRUCFROMDIC and through
 * tables::StructureUpgrade directly. UpgradeTest writes a three-entry dictionary before each test,
 * and makePlaene builds a PLAENE table that differs from its entry, with memo texts, a deleted
 * record and a CDX index. An upgrade must place the entry's fields in name order, then the table's
 * own extra columns, keeping every value, memo and deletion mark, filling new fields with defaults
 * and keeping the old files as .BAK and .BA1. Tables that already match, have no entry, are in
 * use, or would lose values stay byte for byte.
 */
#include "registerfixture.h"

#include "tables/chkstrucfromdic.h"
#include "tables/server/filetools.h"
#include "tables/structureupgrade.h"

#include "gui/namedglobals.h"

#include "xbase/defaults.h"
#include "xbase/table.h"

#include "platform/winpath/winpath.h"

#include <QStatusBar>
#include <QTemporaryDir>

using namespace registertest;

namespace {

// Full path of the table built by makePlaene, in the fixture's work folder.
const QString kPlaene = kWork + QStringLiteral("PLAENE.DBF");
// %1 takes the table name. Refusals for values add "\r\n" and the details after it, while a table
// in use or a failed move gives this text alone.
const QString kWarningPrefix = QStringLiteral("Ich konnte die Datei %1 nicht aktualisieren!");

// The dictionary's entries: PLAENE with five fields the fixture lacks, one it
// has with another width, and two it has alike; KURZ and WERTE for refusals.
class UpgradeTest : public RegisterTest
{
protected:
    UpgradeTest()
    {
        // Table rows read id|name; field rows read table id|name|type|width|decimals|default.
        // PLAENE (20) lacks STAND, BEARB, ANZAHL, FERTIG and KUERZEL in the fixture and has NAME
        // at width 10 instead of 20. KURZ and WERTE each have one field for the refusal cases.
        writeTestDictionary(source.path(), QStringLiteral("20|PLAENE\n21|KURZ\n22|WERTE\n"),
                            QStringLiteral("20|NR_PLAN|N|6|0|\n"
                                           "20|NAME|C|20|0|\n"
                                           "20|NOTIZ|M|10|0|\n"
                                           "20|STAND|D|8|0|24.12.2025\n"
                                           "20|BEARB|C|12|0|Stadtplanung\n"
                                           "20|ANZAHL|N|5|0|0\n"
                                           "20|FERTIG|L|1|0|T\n"
                                           "20|KUERZEL|C|5|0|\n"
                                           "21|NAME|C|3|0|\n"
                                           "22|WERT|N|5|0|\n"),
                            QString());
    }

    // PLAENE as the fixture has it: NAME too narrow, an EXTRA column with data,
    // memo texts, the second record deleted; with an index file.
    void makePlaene(const QString &path = kPlaene, xbase::MemoFormat memo = xbase::MemoFormat::Fpt)
    {
        // Record 2 is passed with the deleted flag set. Record 3 carries a 700-character memo, so
        // the memo file is checked with more than a short text.
        makeTable(path,
                  {{QStringLiteral("NAME"), 'C', 10, 0},
                   {QStringLiteral("NR_PLAN"), 'N', 6, 0},
                   {QStringLiteral("NOTIZ"), 'M', 10, 0},
                   {QStringLiteral("EXTRA"), 'C', 15, 0}},
                  {{{{QStringLiteral("NAME"), QStringLiteral("Nord")},
                     {QStringLiteral("NR_PLAN"), 1},
                     {QStringLiteral("NOTIZ"), QStringLiteral("Erste Notiz\r\nmit zwei Zeilen")},
                     {QStringLiteral("EXTRA"), QStringLiteral("bleibt")}}},
                   {{{QStringLiteral("NAME"), QStringLiteral("Süd")}, {QStringLiteral("NR_PLAN"), 2}}, true},
                   {{{QStringLiteral("NAME"), QStringLiteral("Hafenkante")},
                     {QStringLiteral("NR_PLAN"), 3},
                     {QStringLiteral("NOTIZ"), QString(700, u'x')}}}},
                  memo);
        xbase::Table table;
        table.open(path, xbase::OpenOptions().setIndexDriver(xbase::IndexFormat::Cdx));
        // Builds a CDX order on UPPER(NAME). After a successful upgrade the test expects
        // PLAENE.CDX to be gone.
        table.orders().createOrder(QStringLiteral("NAME"), {}, QStringLiteral("UPPER(NAME)"));
        table.close();
    }

    QTemporaryDir source;
};

} // namespace

TEST_F(UpgradeTest, MissingAndChangedFieldsAreUpgradedKeepingEveryValueAndColumn)
{
    makePlaene();
    const QByteArray oldTable = fileBytes(kPlaene);
    const QByteArray oldMemo = fileBytes(kWork + QStringLiteral("PLAENE.FPT"));
    QStatusBar statusBar;
    // Registers the status bar as the global OSTATUSBAR, so the upgrade's last progress text can
    // be read after it returns.
    SetGlobal(QStringLiteral("OSTATUSBAR"), &statusBar);

    bool changed = false;
    // The last argument receives whether the table was rebuilt. The empty third argument leaves
    // the entry name to be taken from the file name.
    ASSERT_TRUE(CHKSTRUCFROMDIC(QStringLiteral("PLAENE.DBF"), QStringLiteral("DBFCDX"), {}, &changed));
    EXPECT_TRUE(changed);
    EXPECT_TRUE(ui.messages().isEmpty());
    // The upgrade must leave the global hide-deleted default on. The reading table below switches
    // it off only for itself, to reach record 2.
    EXPECT_TRUE(xbase::Defaults::hideDeleted());

    xbase::Table table;
    table.open(kPlaene);
    table.setHideDeleted(false);
    QStringList names;
    for (int pos = 1; pos <= table.fieldCount(); ++pos)
        names.append(table.fieldName(pos));
    // The entry's fields come first, sorted by name, and EXTRA, which the dictionary does not
    // know, is kept at the end.
    EXPECT_EQ(names, (QStringList{QStringLiteral("ANZAHL"), QStringLiteral("BEARB"), QStringLiteral("FERTIG"),
                                  QStringLiteral("KUERZEL"), QStringLiteral("NAME"), QStringLiteral("NOTIZ"),
                                  QStringLiteral("NR_PLAN"), QStringLiteral("STAND"), QStringLiteral("EXTRA")}));
    // NAME is widened from 10 to the entry's 20 characters.
    EXPECT_EQ(table.field(table.fieldPos(u"NAME")).length, 20);
    ASSERT_EQ(table.recCount(), 3);

    struct Expected
    {
        QString name;
        int number;
        QString memo;
        QString extra;
        bool deleted;
    };
    const QList<Expected> expected{
        {QStringLiteral("Nord"), 1, QStringLiteral("Erste Notiz\r\nmit zwei Zeilen"), QStringLiteral("bleibt"), false},
        {QStringLiteral("Süd"), 2, QString(), QString(), true},
        {QStringLiteral("Hafenkante"), 3, QString(700, u'x'), QString(), false}};
    // Walks all three records, including deleted record 2, by record number. The expected list is
    // indexed recNo - 1.
    for (qint64 recNo = 1; recNo <= 3; ++recNo) {
        table.goTo(recNo);
        const Expected &e = expected.at(recNo - 1);
        SCOPED_TRACE(recNo);
        EXPECT_EQ(table.valueTrimmed(u"NAME").toString(), e.name);
        EXPECT_EQ(table.value(u"NR_PLAN").toInt(), e.number);
        EXPECT_EQ(table.value(u"NOTIZ").toString(), e.memo);
        EXPECT_EQ(table.valueTrimmed(u"EXTRA").toString(), e.extra);
        EXPECT_EQ(table.isDeleted(), e.deleted);
        // Every record, deleted ones too, has the defaults of the new fields.
        EXPECT_EQ(table.value(u"STAND").toDate(), QDate(2025, 12, 24));
        EXPECT_EQ(table.valueTrimmed(u"BEARB").toString(), QStringLiteral("Stadtplanung"));
        // A numeric default of 0 in a width-5 field is stored right-aligned as "    0". KUERZEL
        // has no default, so it is stored as five blanks.
        EXPECT_EQ(table.rawValue(table.fieldPos(u"ANZAHL")), QByteArray("    0"));
        EXPECT_TRUE(table.value(u"FERTIG").toBool());
        EXPECT_EQ(table.rawValue(table.fieldPos(u"KUERZEL")), QByteArray("     "));
    }
    table.close();

    // The old table survives as .BAK and its memo file as .BA1.
    EXPECT_EQ(fileBytes(kWork + QStringLiteral("PLAENE.BAK")), oldTable);
    EXPECT_EQ(fileBytes(kWork + QStringLiteral("PLAENE.BA1")), oldMemo);
    // The temporary _New pair and the old index must all be gone after the rename.
    for (const QString &gone : {QStringLiteral("PLAENE_New.DBF"), QStringLiteral("PLAENE_New.FPT"),
                                QStringLiteral("PLAENE.CDX")})
        EXPECT_FALSE(fileExists(kWork + gone)) << gone.toStdString();
    // The final progress text shows the last counts: field 5 of 5 and record 3 of 3. The deleted
    // record is counted too.
    EXPECT_EQ(statusBar.currentMessage(), QStringLiteral("Ich aktualisiere Feld   5 von   5, Satz      3 von      3"));
}

// WERTE matches its entry exactly. KURZ holds its entry's NAME plus a column of its own, in
// another order. Neither is rebuilt.
TEST_F(UpgradeTest, TablesThatHaveEveryFieldOfTheirEntryStayAsTheyAre)
{
    // Same fields in another order, and the same plus a column of its own.
    makeTable(kWork + QStringLiteral("WERTE.DBF"), {{QStringLiteral("WERT"), 'N', 5, 0}},
              {{{{QStringLiteral("WERT"), 7}}}});
    makeTable(kWork + QStringLiteral("KURZ.DBF"),
              {{QStringLiteral("EIGEN"), 'C', 4, 0}, {QStringLiteral("NAME"), 'C', 3, 0}}, {});
    for (const QString &name : {QStringLiteral("WERTE"), QStringLiteral("KURZ")}) {
        const QByteArray before = fileBytes(kWork + name + QStringLiteral(".DBF"));
        // Starts as true so the check below proves the call sets it to false.
        bool changed = true;
        EXPECT_TRUE(CHKSTRUCFROMDIC(name, QStringLiteral("DBFCDX"), {}, &changed)) << name.toStdString();
        EXPECT_FALSE(changed);
        EXPECT_EQ(fileBytes(kWork + name + QStringLiteral(".DBF")), before);
        EXPECT_FALSE(fileExists(kWork + name + QStringLiteral(".BAK")));
    }
}

TEST_F(UpgradeTest, SameNumberOfFieldsWithAnotherFieldIsUpgraded)
{
    // KURZ has one field, as many as its entry, but NAME2 is not NAME. An equal field count is not
    // taken as a match.
    makeTable(kWork + QStringLiteral("KURZ.DBF"), {{QStringLiteral("NAME2"), 'C', 3, 0}},
              {{{{QStringLiteral("NAME2"), QStringLiteral("abc")}}}});
    bool changed = false;
    ASSERT_TRUE(CHKSTRUCFROMDIC(QStringLiteral("KURZ"), QStringLiteral("DBFCDX"), {}, &changed));
    EXPECT_TRUE(changed);
    xbase::Table table;
    table.open(kWork + QStringLiteral("KURZ"));
    // NAME comes from the entry, and the unknown NAME2 follows it with its value kept.
    EXPECT_EQ(table.fieldName(1), QStringLiteral("NAME"));
    EXPECT_EQ(table.fieldName(2), QStringLiteral("NAME2"));
    EXPECT_EQ(table.valueTrimmed(u"NAME2").toString(), QStringLiteral("abc"));
}

TEST_F(UpgradeTest, AnEmptyTableIsUpgradedAndUnlistedTablesAreLeft)
{
    // An empty WERTE with WERT at width 3 instead of 5 is still rebuilt; the .BAK proves it went
    // through.
    makeTable(kWork + QStringLiteral("WERTE.DBF"), {{QStringLiteral("WERT"), 'N', 3, 0}}, {});
    EXPECT_TRUE(CHKSTRUCFROMDIC(QStringLiteral("WERTE")));
    EXPECT_TRUE(fileExists(kWork + QStringLiteral("WERTE.BAK")));

    makeTable(kWork + QStringLiteral("FREMD.DBF"), {{QStringLiteral("WERT"), 'N', 3, 0}}, {});
    const QByteArray before = fileBytes(kWork + QStringLiteral("FREMD.DBF"));
    // FREMD has no dictionary entry, so the call returns false, touches nothing and shows no
    // message.
    EXPECT_FALSE(CHKSTRUCFROMDIC(QStringLiteral("FREMD")));
    // The third argument names the entry to use; WERT is no entry, so this also returns false.
    EXPECT_FALSE(CHKSTRUCFROMDIC(QStringLiteral("WERT"), QStringLiteral("DBFCDX"), QStringLiteral("WERT")));
    EXPECT_EQ(fileBytes(kWork + QStringLiteral("FREMD.DBF")), before);
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(UpgradeTest, ValuesTheNewDefinitionWouldChangeRefuseTheUpgrade)
{
    // Each case builds a one-record table with field as its old definition. upgraded says whether
    // moving value to the entry's definition is allowed.
    struct Case
    {
        QString table;
        xbase::FieldDef field;
        QVariant value;
        bool upgraded;
    };
    // "Hafen" cannot fit KURZ's 3-character NAME, but "Süd" can. A non-empty character value such
    // as "12" stops the move to numeric WERT, while an empty one does not. 1.25 would lose its
    // decimals in N(5,0), and 123456 needs six digits; 999 from N(3,0) fits.
    const QList<Case> cases{
        {QStringLiteral("KURZ"), {QStringLiteral("NAME"), 'C', 10, 0}, QStringLiteral("Hafen"), false},
        {QStringLiteral("KURZ"), {QStringLiteral("NAME"), 'C', 10, 0}, QStringLiteral("Süd"), true},
        {QStringLiteral("WERTE"), {QStringLiteral("WERT"), 'C', 5, 0}, QStringLiteral("12"), false},
        {QStringLiteral("WERTE"), {QStringLiteral("WERT"), 'C', 5, 0}, QString(), true},
        {QStringLiteral("WERTE"), {QStringLiteral("WERT"), 'N', 8, 2}, 1.25, false},
        {QStringLiteral("WERTE"), {QStringLiteral("WERT"), 'N', 8, 0}, 123456.0, false},
        {QStringLiteral("WERTE"), {QStringLiteral("WERT"), 'N', 3, 0}, 999.0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.table.toStdString() + " " + c.value.toString().toStdString());
        const QString path = kWork + c.table + QStringLiteral(".DBF");
        // Clears the previous case's table; the result is ignored because the file may not exist
        // yet.
        QFile::remove(prefix.host(path));
        makeTable(path, {c.field}, {{{{c.field.name, c.value}}}});
        const QByteArray before = fileBytes(path);
        // Queues the answer for the warning before the call, which waits on it.
        if (!c.upgraded)
            ui.answerMessage(kv::MessageAnswer::Ok);
        // Counted before the call, so exactly one new message can be checked.
        const qsizetype shown = ui.messages().size();
        EXPECT_EQ(CHKSTRUCFROMDIC(c.table), c.upgraded);
        if (c.upgraded)
            continue;
        EXPECT_EQ(fileBytes(path), before);
        EXPECT_FALSE(fileExists(kWork + c.table + QStringLiteral("_New.DBF")));
        ASSERT_EQ(ui.messages().size(), shown + 1);
        EXPECT_EQ(ui.messages().last().caption, QStringLiteral("Datenprüfung"));
        // The refusal text starts with the prefix and a line break, and its detail names the
        // offending field.
        EXPECT_TRUE(ui.messages().last().text.startsWith(kWarningPrefix.arg(c.table) + QStringLiteral("\r\n")));
        EXPECT_TRUE(ui.messages().last().text.contains(c.field.name));
    }
}

TEST_F(UpgradeTest, ATableInUseIsReportedAndLeft)
{
    makePlaene();
    const QByteArray before = fileBytes(kPlaene);
    xbase::Table user;
    // A second handle keeps PLAENE open through the upgrade attempt.
    user.open(kPlaene);
    ui.answerMessage(kv::MessageAnswer::Ok);
    EXPECT_FALSE(CHKSTRUCFROMDIC(QStringLiteral("PLAENE")));
    user.close();
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages().first().caption, QStringLiteral("Datenprüfung"));
    EXPECT_TRUE(ui.messages().first().text.startsWith(kWarningPrefix.arg(QStringLiteral("PLAENE"))));
    // The refused table and its index are left exactly as they were.
    EXPECT_EQ(fileBytes(kPlaene), before);
    EXPECT_TRUE(fileExists(kWork + QStringLiteral("PLAENE.CDX")));
}

TEST_F(UpgradeTest, AFailedMoveLeavesTheOriginalPair)
{
    makePlaene();
    const QByteArray oldTable = fileBytes(kPlaene);
    const QByteArray oldMemo = fileBytes(kWork + QStringLiteral("PLAENE.FPT"));
    for (const QString &failing : {QStringLiteral(".FPT"), QStringLiteral(".DBF")}) {
        SCOPED_TRACE(failing.toStdString());
        // A fresh upgrade per round works on the same original files, because each failed round
        // must restore them.
        tables::StructureUpgrade upgrade(QStringLiteral("PLAENE"));
        QStringList moves;
        upgrade.setFileMove([&](const QString &from, const QString &to) {
            moves.append(winpath::fileName(from));
            // Records each move's source name, and fails any move whose source ends with the
            // suffix under test. All other moves are real replacing moves.
            return !from.endsWith(failing) && tables::moveFile(from, to, tables::MoveMode::ReplaceTarget);
        });
        ui.answerMessage(kv::MessageAnswer::Ok);
        EXPECT_FALSE(upgrade.run());
        EXPECT_FALSE(upgrade.changed());
        // The new table is the first file moved, so it is always recorded even when a later move
        // fails.
        EXPECT_EQ(moves.first(), QStringLiteral("PLAENE_New.DBF"));
        EXPECT_EQ(fileBytes(kPlaene), oldTable);
        EXPECT_EQ(fileBytes(kWork + QStringLiteral("PLAENE.FPT")), oldMemo);
        EXPECT_FALSE(fileExists(kWork + QStringLiteral("PLAENE_New.DBF")));
        EXPECT_FALSE(fileExists(kWork + QStringLiteral("PLAENE_New.FPT")));
        // A failed move gives the bare warning, with no detail lines.
        EXPECT_EQ(ui.messages().last().text, kWarningPrefix.arg(QStringLiteral("PLAENE")));
    }
}

// The DBFNTX driver rebuilds with a DbtIII memo in place of FPT. The full path is given and the
// third argument names the entry, PLAENE, to use.
TEST_F(UpgradeTest, TheNtxDriverKeepsItsDbtMemo)
{
    const QString path = kWork + QStringLiteral("PLAN_NTX.DBF");
    makePlaene(path, xbase::MemoFormat::DbtIII);
    ASSERT_TRUE(CHKSTRUCFROMDIC(path, QStringLiteral("DBFNTX"), QStringLiteral("PLAENE")));
    xbase::Table table;
    table.open(path);
    EXPECT_EQ(table.memoFormat(), xbase::MemoFormat::DbtIII);
    EXPECT_EQ(table.value(u"NOTIZ").toString(), QStringLiteral("Erste Notiz\r\nmit zwei Zeilen"));
    // The old DBT memo is kept as .BA1, as with FPT.
    EXPECT_TRUE(fileExists(kWork + QStringLiteral("PLAN_NTX.BA1")));
}
