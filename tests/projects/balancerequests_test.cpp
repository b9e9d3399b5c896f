// The drawing side's requests to the project window, called by name through
// the dispatcher on the window an automation client reaches.

#include "balancefixture.h"

#include "projects/balancerequests.h"
#include "projects/wdtapm.h"

#include "balances/services/balancetablefile.h"
#include "balances/services/flserver.h"
#include "balances/viewer/wdtaflbil.h"
#include "frame/myshellwindow.h"
#include "settings/topobaselibrary.h"
#include "platform/winpath/winpath.h"
#include "xbase/table.h"
#include "xbase/tablefile.h"

#include "cadsim/journal.h"

#include <QDir>
#include <QFile>
#include <QStatusBar>

#include <limits>

namespace {

using kv::AutomationRef;

// A result as the client sees it: its kind and its value, "(kein Wert)" for none.
QString shown(const QVariant &value)
{
    // An invalid QVariant is what a request gives when it returns nothing; any other value shows
    // its meta-type name and text, e.g. QString:1, int:3 or double:1.
    if (!value.isValid())
        return QStringLiteral("(kein Wert)");
    return QString::fromLatin1(value.metaType().name()) + u':' + value.toString();
}

QString text(const char *value)
{
    // Builds the shown form of a string result, so text("1") compares equal to shown() of the
    // QString 1.
    return QStringLiteral("QString:") + QString::fromUtf8(value);
}

// The same text shown() gives for an invalid value, used where a request is expected to return
// nothing.
const QString kNone = QStringLiteral("(kein Wert)");

QVariant call(const AutomationRef &client, const char *member, const QVariantList &args = {})
{
    // Members go through the client's call by name; the tests spell them in several cases, e.g.
    // CREATEDB and skipdb, and expect the same request each time.
    return client.call(QString::fromLatin1(member), args);
}

QByteArray readHost(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as an empty array, so a before-and-after comparison still
    // holds if the file never existed.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool isOpenHere(const QString &path)
{
    // The Windows-form path is resolved first and then checked with the table layer for whether
    // this process holds it open.
    return xbase::TableFile::isOpen(winpath::resolve(path));
}

// Stands in for the Topobase library and records what reaches it.
class RecordingTopobase : public frame::TopobaseLibrary
{
public:
    // Only table and password go into calls; the owner of this dialog is not recorded.
    void wdlgTBDA(QWidget *, const QString &table, const QString &password) override
    {
        calls.append(QStringLiteral("wdlgTBDA ") + table + u' ' + password);
    }
    // The owner is kept apart so a test can check which window the export dialog is given.
    void wdlgTBExport(QWidget *owner, const QString &password, const QString &workFolder) override
    {
        owners.append(owner);
        calls.append(QStringLiteral("wdlgTBExport ") + password + u' ' + workFolder);
    }
    void CreateTBDWT(const QString &gfkFolder) override { calls.append(QStringLiteral("CreateTBDWT ") + gfkFolder); }

    // One entry per call, in call order, with the name and arguments joined by spaces.
    QStringList calls;
    QList<QWidget *> owners;
};

} // namespace

TEST_F(BalanceRequestTest, CreateDbMakesTheBalanceTableWithItsElevenFieldsAndReplacesAnOlderOne)
{
    runRequests([&](MYSHELLWINDOW &shell, WDTAPM &window, const AutomationRef &client) {
        // An older table of that name, of another layout, with a row.
        ASSERT_TRUE(balances::createBalanceTable(kFolder, QStringLiteral("FL"), QStringLiteral("PLAN1"), QStringLiteral("0")));
        {
            xbase::Table old;
            old.open(kFolder + QStringLiteral("FL_PLAN1.DBF"));
            old.append();
            old.setValue(u"CODE_NR", QStringLiteral("alt"));
            old.save();
        }
        // Both marks are taken before the request so later checks see only what CreateDB logged
        // and showed.
        const qsizetype mark = logLines().size();
        const qsizetype boxes = ui.messages().size();

        // The decimals argument 2 becomes FLAECHE N12.2 in the field list below: the width is 10
        // plus the decimals.
        EXPECT_EQ(shown(call(client, "CreateDB", {QStringLiteral("PLAN1"), QStringLiteral("2"), QStringLiteral("FL")})),
                  text("1"));
        EXPECT_EQ(shell.statusBar()->currentMessage(),
                  QStringLiteral("Ich erzeuge die Datenbank C:\\PROJ\\SACHDAT\\FL_PLAN1"));
        FLSERVER *table = window.balanceRequests().balanceTable();
        ASSERT_TRUE(table);
        EXPECT_EQ(table->recCount(), 0);
        QStringList fields;
        // Field positions run from 1 to fieldCount.
        for (int pos = 1; pos <= table->fieldCount(); ++pos) {
            const xbase::FieldDef &field = table->field(pos);
            fields.append(QStringLiteral("%1 %2%3.%4").arg(field.name).arg(QChar::fromLatin1(field.type)).arg(field.length).arg(field.decimals));
        }
        EXPECT_EQ(fields, (QStringList{"CODE_NR C20.0", "BEZEICHN C220.0", "FLAECHE N12.2", "WERT1 N3.0", "WERT2 N3.0",
                                       "WERT3 N3.0", "OBJ_ID C10.0", "LFD_NUM N4.0", "LFD_NUM2 N4.0", "TYPUS C30.0",
                                       "ANZAHL N10.2"}));
        // Two orders are built, and CODE_NR is the one active after creation.
        EXPECT_EQ(table->orders().orderNames(), (QStringList{"CODE_NR", "OBJ_ID"}));
        EXPECT_EQ(table->orders().orderName(), QStringLiteral("CODE_NR"));
        // No memo file is expected, since none of the eleven fields is a memo field.
        EXPECT_FALSE(QFile::exists(host(kFolder + QStringLiteral("FL_PLAN1.FPT"))));
        EXPECT_TRUE(window.balanceRequests().designations()) << "the designation table is opened with the first table";
        EXPECT_TRUE(isOpenHere(QStringLiteral("C:\\ZONARA\\DBK\\ZANT0001.DBF")));

        // The decimals as xBase VAL reads them; a width the table layer refuses.
        const struct
        {
            const char *decimals;
            const char *result;
            const char *flaeche;
        } cases[] = {{"", "1", "N10.0"}, {"x", "1", "N10.0"}, {"3 Stellen", "1", "N13.3"}, {"-1", "0", ""}};
        for (const auto &c : cases) {
            // An empty flaeche marks the failing case; the box answer has to be queued before the
            // call that shows it.
            if (!*c.flaeche)
                ui.answerMessage(kv::MessageAnswer::Ok);
            // The member spelled in capitals and the kind li in lower case still give
            // LI_PLAN2.DBF.
            EXPECT_EQ(shown(call(client, "CREATEDB", {QStringLiteral("PLAN2"), QString::fromLatin1(c.decimals),
                                                      QStringLiteral("li")})),
                      text(c.result))
                << c.decimals;
            const FLSERVER *created = window.balanceRequests().balanceTable();
            if (!*c.flaeche) {
                EXPECT_FALSE(created) << "after a failed creation no table is open";
                continue;
            }
            ASSERT_TRUE(created) << c.decimals;
            const xbase::FieldDef &flaeche = created->field(created->fieldPos(u"FLAECHE"));
            EXPECT_EQ(QStringLiteral("N%1.%2").arg(flaeche.length).arg(flaeche.decimals), QString::fromLatin1(c.flaeche));
            EXPECT_EQ(winpath::fileName(created->filePath()), QStringLiteral("LI_PLAN2.DBF"));
        }
        // Only the refused -1 case shows a box; the three successful creations show none.
        ASSERT_EQ(ui.messages().size(), boxes + 1);
        EXPECT_EQ(ui.messages().last().caption, QStringLiteral("Fehler beim Erzeugen der Sachdatenbank!"));
        EXPECT_EQ(ui.messages().last().text,
                  QStringLiteral("Ich kann die Sachdatenbank nicht erzeugen.\r\nBitte überprüfen Sie, ob Sie gerade die "
                                 "Flächenbilanz\r\nzur aktuellen Zeichnung geöffnet haben,\r\ndie Datei "
                                 "C:\\PROJ\\SACHDAT\\LI_PLAN2 mit einem\r\nanderen Datenbankprogramm bearbeiten oder\r\n"
                                 "keine Schreibrechte auf der Festplatte besitzen\r\nund exportieren Sie dann die Daten "
                                 "erneut.\r\nDie Daten sind inkonsistent!"));
        EXPECT_EQ(ui.messages().last().icon, kv::MessageIcon::Warning);
        // The request line names the member in its own spelling, CreateDB, with name and kind but
        // without the decimals.
        EXPECT_EQ(requestLinesSince(mark).first(), QStringLiteral("ActiveX-Anfrage: CreateDB PLAN1 FL"));
    });
}

TEST_F(BalanceRequestTest, WriteDbKeepsOneRowPerObjectAndTakesMissingValuesFromTheCatalogue)
{
    runRequests([&](MYSHELLWINDOW &, WDTAPM &, const AutomationRef &client) {
        const QString table = kFolder + QStringLiteral("FL_PLAN1.DBF");
        ASSERT_EQ(call(client, "CreateDB", {QStringLiteral("PLAN1"), QStringLiteral("2"), QStringLiteral("FL")}),
                  QVariant(QStringLiteral("1")));
        const qsizetype mark = logLines().size();
        // A default QVariant stands for a value the drawing side leaves out, which is not the same
        // as 0.
        const QVariant none;
        // code, text, size, objId, typus, anzahl, wert1..3 (missing: no value); the answer.
        const struct
        {
            QVariantList args;
            const char *result;
        } writes[] = {
            {{"10100", "Wohnbaufläche", 125.5, "2a"}, "1"},
            {{"10100", "Wohnbaufläche", 130, "2A"}, "1"}, // the same object in another case
            {{"10100", "Wohnbaufläche", 7, "2A5"}, "1"},  // an id that begins with another is another
            {{"10999", "Unbekannt", 1, "W2"}, "1"},
            {{"101", "Anfang", 1, "W3"}, "1"},
            {{"", "Leer", 1, "W4"}, "1"},
            {{"10100", "Null", 1, "E0", none, none, 0, 0, 0}, "1"},
            {{"10200", "Gebäude", 2, "T1", "EFH", 2.5, none, 9}, "1"},
            {{"10100", "Zu lang", 1, "ABCDEFGHIJK"}, "0"},
        };
        // The id in each trace message is the fourth argument, the object the row is kept under.
        for (const auto &write : writes)
            EXPECT_EQ(shown(client.call(QStringLiteral("WRITEDB"), write.args)), text(write.result))
                << write.args.value(3).toString().toStdString();
        // Traced: 2a is overwritten by the later 2A with size 130; the refused 11-character id,
        // one more than OBJ_ID's C10, leaves no row; unknown 10999, the prefix 101 and the empty
        // code get -1 in every WERT; explicit zeros stay 0; 10200 takes WERT1 4 and WERT3 6 from
        // the catalogue with the given WERT2 9.
        EXPECT_EQ(rowsOf(table), (QStringList{"10100|2A|130|1|2|3||0|0", "10100|2A5|7|1|2|3||0|0",
                                              "10999|W2|1|-1|-1|-1||0|0", "101|W3|1|-1|-1|-1||0|0", "|W4|1|-1|-1|-1||0|0",
                                              "10100|E0|1|0|0|0||0|0", "10200|T1|2|4|9|6|EFH|2.5|0"}));
        QStringList expectedLog;
        // Every write logs its code, text and id, whether it is accepted or refused.
        for (const auto &write : writes)
            expectedLog.append(QStringLiteral("ActiveX-Anfrage: WriteDB ") + write.args.at(0).toString() + u' '
                               + write.args.at(1).toString() + u' ' + write.args.at(3).toString());
        // The refusal's own wording is read back from the log instead of being spelled out;
        // inserting at size() appends it after the refused write's request line, and it passes
        // requestLinesSince because it also begins with ActiveX-Anfrage.
        expectedLog.insert(expectedLog.size(), logLines().mid(mark).filter(QStringLiteral("abgelehnt")).value(0));
        EXPECT_EQ(requestLinesSince(mark), expectedLog);
        EXPECT_TRUE(expectedLog.last().contains(QStringLiteral("ABCDEFGHIJK"))) << "the refusal is logged";

        // After OPENDB alone there is no designation table: the values are 0.
        EXPECT_EQ(call(client, "CloseDB"), QVariant(QStringLiteral("1")));
        // The lower-case kind fl reopens FL_PLAN1; after CloseDB and OpenDB no designation table
        // is open, so the WERT values come out 0 rather than 1, 2, 3.
        EXPECT_EQ(call(client, "OpenDB", {QStringLiteral("PLAN1"), QStringLiteral("fl")}), QVariant(QStringLiteral("1")));
        EXPECT_EQ(call(client, "WriteDB", {QStringLiteral("10100"), QStringLiteral("Offen"), 3, QStringLiteral("O1")}),
                  QVariant(QStringLiteral("1")));
        EXPECT_EQ(rowsOf(table).last(), QStringLiteral("10100|O1|3|0|0|0||0|0"));

        // Without a table: one box for the drawing, "0" for every write, each logged.
        EXPECT_EQ(call(client, "CloseDB"), QVariant(QStringLiteral("1")));
        const qsizetype boxes = ui.messages().size();
        const qsizetype before = logLines().size();
        // A single answer is queued, since only one box is expected for the three writes without a
        // table, while each still answers 0.
        ui.answerMessage(kv::MessageAnswer::Ok);
        for (const char *id : {"N1", "N2", "N3"})
            EXPECT_EQ(call(client, "WriteDB", {QStringLiteral("10100"), QStringLiteral("x"), 1, QString::fromLatin1(id)}),
                      QVariant(QStringLiteral("0")));
        ASSERT_EQ(ui.messages().size(), boxes + 1);
        EXPECT_EQ(ui.messages().last(), (kv::MessageRequest{.text = QStringLiteral("Datenbank nicht geöffnet!"),
                                                            .caption = QStringLiteral("Write"),
                                                            .icon = kv::MessageIcon::Warning}));
        EXPECT_EQ(logLines().mid(before).filter(QStringLiteral("Datenbank nicht geöffnet!")).size(), 2);
        // The next table's trouble is told again.
        ui.answerMessage(kv::MessageAnswer::Ok);
        ui.answerMessage(kv::MessageAnswer::Ok);
        EXPECT_EQ(call(client, "OpenDB", {QStringLiteral("FEHLT"), QStringLiteral("FL")}), QVariant(QStringLiteral("0")));
        EXPECT_EQ(ui.messages().last(), (kv::MessageRequest{.text = QStringLiteral("Datei FL_FEHLT nicht gefunden!"),
                                                            .caption = QStringLiteral("Achtung"),
                                                            .icon = kv::MessageIcon::Warning}));
        call(client, "WriteDB", {QStringLiteral("10100"), QStringLiteral("x"), 1, QStringLiteral("N4")});
        EXPECT_EQ(ui.messages().size(), boxes + 3);
        // Eight rows: the seven from the first writes plus O1.
        EXPECT_EQ(rowsOf(table).size(), 8) << "nothing written without a table";
    });
}

TEST_F(BalanceRequestTest, ARefusedWriteChangesNothingAnswersZeroAndLeavesTheKeyNumberOrder)
{
    runRequests([&](MYSHELLWINDOW &, WDTAPM &window, const AutomationRef &client) {
        const QString table = kFolder + QStringLiteral("FL_PLAN1.DBF");
        ASSERT_EQ(call(client, "CreateDB", {QStringLiteral("PLAN1"), QStringLiteral("2"), QStringLiteral("FL")}),
                  QVariant(QStringLiteral("1")));
        call(client, "WriteDB", {QStringLiteral("20200"), QStringLiteral("Gewerbe"), 50, QStringLiteral("3B")});
        call(client, "WriteDB", {QStringLiteral("10100"), QStringLiteral("Wohnbaufläche"), 125.5, QStringLiteral("2A")});
        // The two rows in record order before any refusal; LFD_NUM stays 0 until NumDB numbers
        // them.
        const QStringList rows{"20200|3B|50|-1|-1|-1||0|0", "10100|2A|125.5|1|2|3||0|0"};
        ASSERT_EQ(rowsOf(table), rows);
        // 21 characters, one more than CODE_NR's width of 20.
        const QString code21 = QStringLiteral("123456789012345678901");
        const QVariant none;
        // code, text, size, objId, typus, anzahl, wert1..3; what the log line names.
        const struct
        {
            QVariantList args;
            // The field the refusal's log line must name: values too large for the field, e.g.
            // 1e15 in FLAECHE N12.2, 1000 in WERT1 N3.0 or 31 characters in TYPUS C30; NaN or text
            // for a number; characters outside Windows-1252; and an id that is absent, blank or
            // not given at all.
            const char *why;
        } refused[] = {
            {{"10100", "Riesig", 1e15, "2A"}, "FLAECHE"},
            {{"10100", "Keine Zahl", std::numeric_limits<double>::quiet_NaN(), "N1"}, "FLAECHE"},
            {{"10100", "Text", "zwölf", "N2"}, "FLAECHE"},
            {{"20200", "Wert", 1, "2A", none, none, 1000}, "WERT1"}, // would move 2A to 20200
            {{"10100", "Wert", 1, "N3", none, none, 1, 2, -100}, "WERT3"},
            {{"10100", "Anzahl", 1, "N4", "EFH", "viele"}, "ANZAHL"},
            {{"ŁŁŁ", "Fremd", 1, "N5"}, "CODE_NR"},
            {{"10100", "Łódź", 1, "N6"}, "BEZEICHN"},
            {{"10100", "Fremde Kennung", 1, "ŁŁŁ"}, "OBJ_ID"},
            {{code21, "Zu lang", 1, "N7"}, "CODE_NR"},
            {{"10100", "Typ", 1, "N8", QString(31, u'T')}, "TYPUS"},
            {{"10100", "Ohne Kennung", 1}, "OBJ_ID"},
            {{"10100", "Leere Kennung", 1, "   "}, "OBJ_ID"},
            {{}, "OBJ_ID"},
        };
        for (const auto &write : refused) {
            // Failures are labelled with the write's text, its second argument, which is empty for
            // the case with no arguments.
            SCOPED_TRACE(write.args.value(1).toString().toStdString());
            const qsizetype mark = logLines().size();
            EXPECT_EQ(shown(client.call(QStringLiteral("WriteDB"), write.args)), text("0"));
            // A refusal must leave the CODE_NR order active, since the walk further down relies on
            // it.
            EXPECT_EQ(window.balanceRequests().balanceTable()->orders().orderName(), QStringLiteral("CODE_NR"));
            // The next request moves: nothing of the refused row may be left to write.
            EXPECT_EQ(call(client, "GoTopDB"), QVariant(QStringLiteral("1")));
            EXPECT_EQ(rowsOf(table), rows);
            const QStringList why = logLines().mid(mark).filter(QStringLiteral("ActiveX-Anfrage WriteDB abgelehnt: "));
            // Exactly one refusal line per refused write.
            ASSERT_EQ(why.size(), 1);
            EXPECT_TRUE(why.first().contains(QString::fromLatin1(write.why))) << why.first().toStdString();
        }
        // Two ids outside Windows-1252 do not become one row under "???".
        call(client, "WriteDB", {QStringLiteral("10100"), QStringLiteral("x"), 1, QStringLiteral("ĘĘĘ")});
        EXPECT_EQ(rowsOf(table), rows);

        // The walk goes in key-number order.
        EXPECT_EQ(shown(call(client, "NumDB")), QStringLiteral("int:2"));
        EXPECT_EQ(rowsOf(table), (QStringList{"20200|3B|50|-1|-1|-1||0|2", "10100|2A|125.5|1|2|3||0|1"}));
        EXPECT_EQ(call(client, "GoTopDB"), QVariant(QStringLiteral("1")));
        // After GoTopDB the current row is 10100, so the next code is 20200; past the last row the
        // answer is an empty string.
        EXPECT_EQ(shown(call(client, "NextCodeDB")), text("20200"));
        EXPECT_EQ(shown(call(client, "NextCodeDB")), text(""));
        // An accepted write of an existing object still updates its row.
        EXPECT_EQ(shown(call(client, "WriteDB", {QStringLiteral("20200"), QStringLiteral("Gewerbe"), 51, QStringLiteral("2a")})),
                  text("1"));
        EXPECT_EQ(rowsOf(table).last(), QStringLiteral("20200|2a|51|-1|-1|-1||0|1"));
        EXPECT_EQ(window.balanceRequests().balanceTable()->orders().orderName(), QStringLiteral("CODE_NR"));
    });
}

TEST_F(BalanceRequestTest, NumDbPastTheFourDigitsOfLfdNumStopsAtTheLastNumberAndSaysWhere)
{
    runRequests([&](MYSHELLWINDOW &, WDTAPM &window, const AutomationRef &client) {
        ASSERT_TRUE(balances::createBalanceTable(kFolder, QStringLiteral("FL"), QStringLiteral("GROSS"), QStringLiteral("0")));
        // LFD_NUM is N4.0, so 9999 is the largest number it holds; 10001 rows leave two rows
        // without one.
        constexpr int kRows = 10001;
        {
            xbase::Table rows;
            rows.open(kFolder + QStringLiteral("FL_GROSS.DBF"));
            // Bulk mode covers only the appends and is ended and committed before the program
            // opens the table.
            rows.setBulkMode(true);
            for (int i = 0; i < kRows; ++i) {
                rows.append();
                // Codes rise every thousand rows, 10000 to 10010, and ids are the row index in
                // upper-case hex.
                rows.setValue(u"CODE_NR", QStringLiteral("%1").arg(10000 + i / 1000));
                rows.setValue(u"OBJ_ID", QStringLiteral("%1").arg(i, 0, 16).toUpper());
                rows.save();
            }
            rows.setBulkMode(false);
            rows.commit();
        }
        ASSERT_EQ(call(client, "OpenDB", {QStringLiteral("GROSS"), QStringLiteral("FL")}), QVariant(QStringLiteral("1")));
        const qsizetype mark = logLines().size();
        // Numbering stops at 9999, and that last number is the answer, not the row count 10001.
        EXPECT_EQ(shown(call(client, "NumDB")), QStringLiteral("int:9999"));
        EXPECT_TRUE(window.balanceRequests().balanceTable()->isEof());
        const QStringList stopped = logLines().mid(mark).filter(QStringLiteral("NumDB"));
        // Two NumDB lines: the request itself and the line telling where numbering stopped.
        ASSERT_EQ(stopped.size(), 2) << stopped.join(u'\n').toStdString();
        EXPECT_TRUE(stopped.last().contains(QStringLiteral("9999"))) << stopped.last().toStdString();
        // The row it stops at is index 9999: code 10000 + 9999 / 1000 = 10009 and id 9999 in hex,
        // 270F, the first row left without a number.
        EXPECT_TRUE(stopped.last().contains(QStringLiteral("\"10009\""))) << stopped.last().toStdString();
        EXPECT_TRUE(stopped.last().contains(QStringLiteral("\"270F\""))) << stopped.last().toStdString();
        const QStringList rows = rowsOf(kFolder + QStringLiteral("FL_GROSS.DBF"));
        // Index 9998, the 9999th row, carries 9999; the two rows after it keep 0.
        EXPECT_TRUE(rows.at(9998).endsWith(QStringLiteral("|9999")));
        EXPECT_TRUE(rows.at(9999).endsWith(QStringLiteral("|0")));
        EXPECT_TRUE(rows.at(10000).endsWith(QStringLiteral("|0")));
    });
}

TEST_F(BalanceRequestTest, TheClientWalksTheRowsInKeyNumberOrder)
{
    runRequests([&](MYSHELLWINDOW &, WDTAPM &window, const AutomationRef &client) {
        // Decimals 0 and kind ME give ME_WEG.DBF.
        call(client, "CreateDB", {QStringLiteral("WEG"), QStringLiteral("0"), QStringLiteral("ME")});
        // B comes first in record order while A sorts first by code; the texts are padded with
        // spaces to show that FieldGetDB gives them back trimmed.
        for (const auto &[code, id] : {std::pair{"B", "1"}, std::pair{"A", "2"}, std::pair{"A", "3"}})
            call(client, "WriteDB",
                 {QString::fromLatin1(code), QStringLiteral("  Bezeichnung %1  ").arg(QLatin1String(code)), 1,
                  QString::fromLatin1(id)});
        const qsizetype boxes = ui.messages().size();

        // Traced in the rows: A/2 gets 1, A/3 gets 2 and B/1 gets 3.
        EXPECT_EQ(shown(call(client, "NumDB")), QStringLiteral("int:3"));
        EXPECT_TRUE(window.balanceRequests().balanceTable()->isEof()) << "NumDB leaves the table at its end";
        EXPECT_EQ(rowsOf(kFolder + QStringLiteral("ME_WEG.DBF")),
                  (QStringList{"B|1|1|-1|-1|-1||0|3", "A|2|1|-1|-1|-1||0|1", "A|3|1|-1|-1|-1||0|2"}));
        // One walk as the drawing side reads a balance, request by request.
        const struct
        {
            const char *member;
            QVariantList args;
            QString result;
        } walk[] = {
            {"GoTopDB", {}, text("1")},
            {"GetHandle", {}, text("2")},
            {"GetLfdNum", {}, QStringLiteral("int:1")},
            {"FieldGetDB", {QStringLiteral("bezeichn")}, text("Bezeichnung A")},
            {"FieldGetDB", {QStringLiteral("FLAECHE")}, QStringLiteral("double:1")},
            {"FieldGetDB", {QStringLiteral("KEINFELD")}, kNone},
            {"SkipDB", {}, kNone},
            {"GetHandle", {}, text("3")},
            {"NextCodeDB", {}, text("B")},
            {"GetLfdNum", {}, QStringLiteral("int:3")},
            {"NextCodeDB", {}, text("")},
            {"GetHandle", {}, text("")},
            {"CloseDB", {}, text("1")},
            {"CloseDB", {}, text("0")},
        };
        // GoTopDB lands on number 1, A/2; field names match in any case; an unknown field gives no
        // value; SkipDB returns nothing; NextCodeDB moves to the next different code, B with
        // number 3; past the end NextCodeDB and GetHandle give empty strings; a second CloseDB
        // answers 0.
        for (const auto &step : walk)
            EXPECT_EQ(shown(call(client, step.member, step.args)), step.result) << step.member;
        // CloseDB releases both the balance table and the designation table, and no step of the
        // walk shows a box.
        EXPECT_FALSE(window.balanceRequests().designations());
        EXPECT_FALSE(isOpenHere(QStringLiteral("C:\\ZONARA\\DBK\\ZANT0001.DBF"))) << "CloseDB closes the designation table";
        EXPECT_FALSE(isOpenHere(kFolder + QStringLiteral("ME_WEG.DBF")));
        EXPECT_EQ(ui.messages().size(), boxes);

        // An empty table: nothing numbered.
        call(client, "CreateDB", {QStringLiteral("LEER"), QStringLiteral("0"), QStringLiteral("FL")});
        EXPECT_EQ(shown(call(client, "NumDB")), QStringLiteral("int:0"));
    });
}

TEST_F(BalanceRequestTest, EveryRequestWithoutATableAnswersEmptyWithoutABox)
{
    runRequests([&](MYSHELLWINDOW &, WDTAPM &, const AutomationRef &client) {
        const qsizetype mark = logLines().size();
        const qsizetype boxes = ui.messages().size();
        const struct
        {
            const char *member;
            QVariantList args;
            QString result;
            // The log line each request is expected to write, or empty where it writes none:
            // FieldGetDB, HideFlBil and RefreshFlBil log nothing, while NumDB, GetHandle and
            // GetLfdNum log with empty parentheses.
            const char *log;
        } requests[] = {
            {"GOTOPDB", {}, text("0"), "ActiveX-Anfrage: GoTopDB"},
            {"skipdb", {}, kNone, "ActiveX-Anfrage: SkipDB"},
            {"NextCodeDB", {}, text(""), "ActiveX-Anfrage: NextCodeDB"},
            {"FieldGetDB", {QStringLiteral("CODE_NR")}, kNone, ""},
            {"NumDB", {}, QStringLiteral("int:0"), "ActiveX-Anfrage: NumDB()"},
            {"GetHandle", {}, text(""), "ActiveX-Anfrage: GetHandle()"},
            {"GetLfdNum", {}, QStringLiteral("int:0"), "ActiveX-Anfrage: GetLfdNum()"},
            {"CloseDB", {}, text("0"), "ActiveX-Anfrage: CloseDB"},
            {"HideFlBil", {}, kNone, ""},
            {"RefreshFlBil", {}, kNone, ""},
            {"ShowFlBil", {QStringLiteral("PLAN9")}, QStringLiteral("int:0"), "ActiveX-Anfrage: ShowFlBil PLAN9"},
            {"ShowObjList", {QStringLiteral("PLAN9")}, kNone, "ActiveX-Anfrage: ShowObjList PLAN9"},
        };
        QStringList logs;
        // GOTOPDB and skipdb reach the same requests as their mixed-case spellings.
        for (const auto &request : requests) {
            EXPECT_EQ(shown(call(client, request.member, request.args)), request.result) << request.member;
            if (*request.log)
                logs.append(QString::fromLatin1(request.log));
        }
        EXPECT_EQ(requestLinesSince(mark), logs);
        EXPECT_EQ(ui.messages().size(), boxes);
        // ShowFlBil and ShowObjList for PLAN9, which has no table, open no window.
        EXPECT_TRUE(openWindowsOf("WDTAFLBIL").isEmpty());
        EXPECT_TRUE(openWindowsOf("WEXPLOBJTOP").isEmpty());
    });
}

TEST_F(BalanceRequestTest, KindsAndNamesThatWouldLeaveTheFolderAreRefused)
{
    runRequests([&](MYSHELLWINDOW &, WDTAPM &window, const AutomationRef &client) {
        // A table outside the attribute-data folder that a name could reach.
        const QString sentinel = QStringLiteral("C:\\PROJ\\FL_X.DBF");
        ASSERT_TRUE(balances::createBalanceTable(QStringLiteral("C:\\PROJ\\"), QStringLiteral("FL"), QStringLiteral("X"),
                                                 QStringLiteral("0")));
        {
            xbase::Table table;
            table.open(sentinel);
            table.append();
            table.setValue(u"CODE_NR", QStringLiteral("bleibt"));
            table.save();
        }
        // A table the client had open is closed by the refused creation.
        call(client, "CreateDB", {QStringLiteral("ALT"), QStringLiteral("0"), QStringLiteral("FL")});
        ASSERT_TRUE(window.balanceRequests().balanceTable());
        const QByteArray before = readHost(host(sentinel));
        const qsizetype boxes = ui.messages().size();
        const qsizetype mark = logLines().size();
        // Kind, name.
        const std::pair<const char *, const char *> refused[] = {
            {"XX", "PLAN1"}, {"", "PLAN1"},  {"FL\\..", "X"}, {"FL", "..\\X"}, {"FL", "a/b"},
            {"FL", "C:x"},   {"FL", "a\nb"}, {"FL", ""},      {"FL", "  "},
        };
        for (const auto &[kind, name] : refused) {
            const QString k = QString::fromLatin1(kind);
            const QString n = QString::fromLatin1(name);
            // Every pair is refused by both CreateDB and OpenDB.
            EXPECT_EQ(call(client, "CreateDB", {n, QStringLiteral("2"), k}), QVariant(QStringLiteral("0"))) << kind << name;
            EXPECT_EQ(call(client, "OpenDB", {n, k}), QVariant(QStringLiteral("0"))) << kind << name;
            EXPECT_FALSE(window.balanceRequests().balanceTable());
        }
        // The four names with path characters are also refused by the viewer and the explorer,
        // which answer 0 and no value.
        for (const char *name : {"..\\X", "a/b", "C:x", "a\nb"}) {
            EXPECT_EQ(call(client, "ShowFlBil", {QString::fromLatin1(name)}), QVariant(0)) << name;
            EXPECT_FALSE(call(client, "ShowObjList", {QString::fromLatin1(name)}).isValid()) << name;
        }
        // The sentinel is unchanged byte for byte, and only FL_ALT's two files are in the folder,
        // so nothing was created or written elsewhere.
        EXPECT_EQ(readHost(host(sentinel)), before);
        EXPECT_EQ(QDir(host(kFolder)).entryList(QDir::Files), (QStringList{"FL_ALT.CDX", "FL_ALT.DBF"}));
        EXPECT_EQ(ui.messages().size(), boxes) << "a refusal shows no box";
        EXPECT_TRUE(openWindowsOf("WDTAFLBIL").isEmpty());
        EXPECT_TRUE(openWindowsOf("WEXPLOBJTOP").isEmpty());
        const QStringList refusals = logLines().mid(mark).filter(QStringLiteral(" abgelehnt: keine Bilanztabelle"));
        // Each of the nine pairs logs twice, for CreateDB and OpenDB, and each of the four names
        // twice, for the two window requests: 2 times 9 plus 2 times 4 gives 26 lines.
        EXPECT_EQ(refusals.size(), 2 * std::size(refused) + 2 * 4);
        EXPECT_EQ(refusals.first(), QStringLiteral("ActiveX-Anfrage CreateDB abgelehnt: keine Bilanztabelle \"XX_PLAN1\""));
        // The line break in a name is logged as the two characters backslash and n.
        EXPECT_TRUE(refusals.filter(QStringLiteral("\"FL_a\\nb\"")).size() > 0) << "a line break stays out of the log";
        // The request's own line, written before it is refused, keeps to one line too.
        const QStringList lines = logLines().mid(mark);
        EXPECT_EQ(lines.filter(QStringLiteral("ActiveX-Anfrage: CreateDB a\\nb FL")).size(), 1);
        EXPECT_EQ(lines.filter(QStringLiteral("ActiveX-Anfrage: OpenDB a\\nb FL")).size(), 1);
    });
}

TEST_F(BalanceRequestTest, TheViewerAndTheExplorerFollowTheRequestsAndTheUser)
{
    runRequests([&](MYSHELLWINDOW &, WDTAPM &window, const AutomationRef &client) {
        // Only the quantities of PLAN1 exist.
        call(client, "CreateDB", {QStringLiteral("PLAN1"), QStringLiteral("0"), QStringLiteral("ME")});
        call(client, "WriteDB", {QStringLiteral("8010"), QStringLiteral("Baum"), 3, QStringLiteral("M1")});
        call(client, "CloseDB");

        // ShowFlBil answers 0 and opens a viewer on FL_PLAN1.DBF even though only ME_PLAN1 was
        // written.
        EXPECT_EQ(call(client, "ShowFlBil", {QStringLiteral("PLAN1")}), QVariant(0));
        QList<QWidget *> viewers = openWindowsOf("WDTAFLBIL");
        ASSERT_EQ(viewers.size(), 1);
        auto *viewer = qobject_cast<WDTAFLBIL *>(viewers.first());
        EXPECT_EQ(viewer->DATEINAME(), kFolder + QStringLiteral("FL_PLAN1.DBF"));
        // A parentless top-level window kept on top, whose pointer the request side keeps.
        EXPECT_TRUE(viewer->ONTOP());
        EXPECT_EQ(viewer->parentWidget(), nullptr);
        EXPECT_TRUE(viewer->isVisible());
        EXPECT_EQ(window.balanceRequests().viewer(), viewer);

        // Shown again: one viewer.
        call(client, "ShowFlBil", {QStringLiteral("PLAN1")});
        // Looked up again after the deletion, because the one viewer left need not be the same
        // widget.
        deleteClosedWindows();
        ASSERT_EQ(openWindowsOf("WDTAFLBIL").size(), 1);
        viewer = qobject_cast<WDTAFLBIL *>(openWindowsOf("WDTAFLBIL").first());
        call(client, "HideFlBil");
        EXPECT_FALSE(viewer->isVisible());
        // RefreshFlBil shows the hidden viewer again.
        call(client, "RefreshFlBil");
        EXPECT_TRUE(viewer->isVisible());

        // No name: the box; no table: nothing.
        const qsizetype boxes = ui.messages().size();
        // Two answers for the two missing-name boxes; ShowObjList without an argument counts as no
        // name, and PLAN9, which has no table, shows no box.
        ui.answerMessage(kv::MessageAnswer::Ok);
        ui.answerMessage(kv::MessageAnswer::Ok);
        call(client, "ShowFlBil", {QString()});
        call(client, "ShowObjList");
        call(client, "ShowFlBil", {QStringLiteral("PLAN9")});
        ASSERT_EQ(ui.messages().size(), boxes + 2);
        EXPECT_EQ(ui.messages().at(boxes), (kv::MessageRequest{.text = QStringLiteral("Kein Dateiname für Bilanz angegeben!"),
                                                               .caption = QStringLiteral("Bilanz")}));
        EXPECT_EQ(ui.messages().at(boxes + 1),
                  (kv::MessageRequest{.text = QStringLiteral("Kein Dateiname für Objektliste angegeben!"),
                                      .caption = QStringLiteral("Objektliste")}));
        EXPECT_EQ(openWindowsOf("WDTAFLBIL").size(), 1);

        // The user closes it: the requests find none.
        viewer->close();
        // Once the closed viewer is deleted, the request side's pointer is null, and HideFlBil and
        // RefreshFlBil open nothing.
        deleteClosedWindows();
        EXPECT_FALSE(window.balanceRequests().viewer());
        call(client, "HideFlBil");
        call(client, "RefreshFlBil");
        EXPECT_TRUE(openWindowsOf("WDTAFLBIL").isEmpty());

        // The explorer, shown twice: one.
        call(client, "ShowObjList", {QStringLiteral("PLAN1")});
        // plan1 reaches the same explorer as PLAN1, and only one stays open.
        call(client, "ShowObjList", {QStringLiteral("plan1")});
        deleteClosedWindows();
        ASSERT_EQ(openWindowsOf("WEXPLOBJTOP").size(), 1);
        EXPECT_TRUE(openWindowsOf("WEXPLOBJTOP").first()->isVisible());
        EXPECT_EQ(openWindowsOf("WEXPLOBJTOP").first()->windowTitle(), QStringLiteral("Zonara-Objekte"));
    });
}

TEST_F(BalanceRequestTest, CreateDbEndsEveryViewerOfTheDrawingAndNeverErasesATableHeldOpen)
{
    runRequests([&](MYSHELLWINDOW &, WDTAPM &window, const AutomationRef &client) {
        // Both drawings get tables of both kinds, each with one row, 1F.
        for (const char *name : {"PLAN1", "PLAN2"}) {
            for (const char *kind : {"FL", "LI"}) {
                call(client, "CreateDB", {QString::fromLatin1(name), QStringLiteral("2"), QString::fromLatin1(kind)});
                call(client, "WriteDB", {QStringLiteral("10100"), QStringLiteral("Wohnbaufläche"), 250, QStringLiteral("1F")});
            }
        }
        // Twice without CloseDB: the caller's own table does not stand in the way.
        EXPECT_EQ(call(client, "CreateDB", {QStringLiteral("PLAN3"), QStringLiteral("2"), QStringLiteral("FL")}),
                  QVariant(QStringLiteral("1")));
        // The second CreateDB of PLAN3 replaces the table the client itself holds open and still
        // answers 1.
        EXPECT_EQ(call(client, "CreateDB", {QStringLiteral("PLAN3"), QStringLiteral("2"), QStringLiteral("FL")}),
                  QVariant(QStringLiteral("1")));
        call(client, "CloseDB");

        // A viewer holds the drawing's tables; whatever the kind's case, the
        // drawing side recreates them, and a viewer of another drawing stays.
        const qsizetype boxes = ui.messages().size();
        // A viewer of PLAN2 made directly, not through the requests, which CreateDB of PLAN1 must
        // leave open.
        auto *other = qobject_cast<WDTAFLBIL *>(
            WDTAFLBIL::create(nullptr, kFolder + QStringLiteral("FL_PLAN2.DBF"), false));
        ASSERT_TRUE(other);
        // Whatever the kind and its case, CreateDB of PLAN1 ends the viewer of PLAN1 and leaves
        // other open.
        for (const char *kind : {"fl", "LI", "me", "FL"}) {
            call(client, "ShowFlBil", {QStringLiteral("plan1")});
            ASSERT_TRUE(window.balanceRequests().viewer()) << kind;
            EXPECT_EQ(call(client, "CreateDB", {QStringLiteral("PLAN1"), QStringLiteral("2"), QString::fromLatin1(kind)}),
                      QVariant(QStringLiteral("1")))
                << kind;
            deleteClosedWindows();
            EXPECT_FALSE(window.balanceRequests().viewer()) << kind;
            EXPECT_EQ(openWindowsOf("WDTAFLBIL"), QList<QWidget *>{other}) << kind;
            // Something for the next viewer to show.
            call(client, "WriteDB", {QStringLiteral("10100"), QStringLiteral("Neu"), 1, QStringLiteral("2F")});
            call(client, "CloseDB");
        }
        // None of the recreations shows a box; the caption is printed only when that check fails.
        EXPECT_EQ(ui.messages().size(), boxes) << ui.messages().last().caption.toStdString();
        // Each recreation erased the old rows, so both tables hold only the last write: 2F, size
        // 1, catalogue values 1, 2, 3.
        EXPECT_EQ(rowsOf(kFolder + QStringLiteral("FL_PLAN1.DBF")), QStringList{"10100|2F|1|1|2|3||0|0"});
        EXPECT_EQ(rowsOf(kFolder + QStringLiteral("LI_PLAN1.DBF")), QStringList{"10100|2F|1|1|2|3||0|0"});
        other->close();
        deleteClosedWindows();

        // A table held open elsewhere in the program is never erased: the creation fails.
        {
            // Held open through the table layer itself, outside the requests, so CreateDB fails
            // with the error box and leaves no table open.
            xbase::Table held;
            held.open(kFolder + QStringLiteral("LI_PLAN2.DBF"));
            ui.answerMessage(kv::MessageAnswer::Ok);
            EXPECT_EQ(call(client, "CreateDB", {QStringLiteral("PLAN2"), QStringLiteral("2"), QStringLiteral("LI")}),
                      QVariant(QStringLiteral("0")));
            EXPECT_EQ(ui.messages().last().caption, QStringLiteral("Fehler beim Erzeugen der Sachdatenbank!"));
            EXPECT_FALSE(window.balanceRequests().balanceTable());
        }
        // The held table keeps its one row, 1F.
        EXPECT_EQ(rowsOf(kFolder + QStringLiteral("LI_PLAN2.DBF")).size(), 1) << "the held table is untouched";
    });
}

TEST_F(BalanceRequestTest, DestroyingTheWindowClosesTheTableAndEndsTheExplorerButLeavesTheViewer)
{
    runRequests([&](MYSHELLWINDOW &, WDTAPM &window, const AutomationRef &client) {
        call(client, "CreateDB", {QStringLiteral("PLAN1"), QStringLiteral("2"), QStringLiteral("FL")});
        call(client, "WriteDB", {QStringLiteral("10100"), QStringLiteral("Wohnbaufläche"), 250, QStringLiteral("1F")});
        call(client, "CloseDB");
        call(client, "ShowFlBil", {QStringLiteral("PLAN1")});
        call(client, "ShowObjList", {QStringLiteral("PLAN1")});
        // "LI": the viewer stays.
        call(client, "CreateDB", {QStringLiteral("PLAN2"), QStringLiteral("2"), QStringLiteral("LI")});
        ASSERT_EQ(openWindowsOf("WDTAFLBIL").size(), 1);
        ASSERT_EQ(openWindowsOf("WEXPLOBJTOP").size(), 1);
        ASSERT_TRUE(isOpenHere(kFolder + QStringLiteral("LI_PLAN2.DBF")));

        // Closing the project window closes its table and ends the explorer, which is deleted
        // next; the viewer outlives it.
        closeProjectWindow(&window);
        deleteClosedWindows(); // the explorer it ended
        EXPECT_FALSE(isOpenHere(kFolder + QStringLiteral("LI_PLAN2.DBF")));
        EXPECT_TRUE(openWindowsOf("WEXPLOBJTOP").isEmpty());
        EXPECT_EQ(openWindowsOf("WDTAFLBIL").size(), 1);
        // The viewer is closed here so it does not outlive the test body.
        for (QWidget *viewer : openWindowsOf("WDTAFLBIL"))
            viewer->close();
    });
}

TEST_F(BalanceRequestTest, TopobaseRequestsHandOnThePasswordAndTheFolders)
{
    runRequests([&](MYSHELLWINDOW &, WDTAPM &window, const AutomationRef &client) {
        // No library: the information box, no password asked for.
        const qsizetype boxes = ui.messages().size();
        // Two answers for the two information boxes; without a library neither request asks for a
        // password.
        ui.answerMessage(kv::MessageAnswer::Ok);
        ui.answerMessage(kv::MessageAnswer::Ok);
        EXPECT_FALSE(call(client, "Write2TB").isValid());
        EXPECT_FALSE(call(client, "TBDWT").isValid());
        ASSERT_EQ(ui.messages().size(), boxes + 2);
        EXPECT_EQ(ui.messages().last().caption, QStringLiteral("Topobase"));
        EXPECT_EQ(ui.messages().last().icon, kv::MessageIcon::Information);
        EXPECT_TRUE(ui.prompts().isEmpty());

        RecordingTopobase topobase;
        frame::setTopobaseLibrary(&topobase);
        const qsizetype mark = logLines().size();
        ui.answerInput(QStringLiteral("   "));
        // A blank answer and a cancelled prompt both stop WRITE2TB before the library is reached.
        call(client, "WRITE2TB");
        ui.cancelInput();
        call(client, "WRITE2TB");
        EXPECT_TRUE(topobase.calls.isEmpty());
        ui.answerInput(QStringLiteral("Geheim 7"));
        call(client, "WRITE2TB");
        call(client, "TBDWT");
        // Unset before the recording object goes out of scope.
        frame::setTopobaseLibrary(nullptr);
        EXPECT_EQ(topobase.calls, (QStringList{"wdlgTBExport Geheim 7 C:\\ZONARA\\DBK\\", "CreateTBDWT C:\\ZONARA\\GFK\\"}));
        EXPECT_EQ(topobase.owners, (QList<QWidget *>{&window}));
        EXPECT_EQ(ui.prompts().size(), 3);
        EXPECT_TRUE(ui.prompts().last().masked);
        EXPECT_TRUE(logLines().mid(mark).filter(QStringLiteral("Geheim")).isEmpty()) << "the password is never logged";
    });
}

TEST_F(BalanceRequestTest, CreateTbPrototypInsertsEveryGfkDrawingAndSavesUnlessTheCadSystemFails)
{
    runRequests([&](MYSHELLWINDOW &, WDTAPM &, const AutomationRef &client) {
        ASSERT_TRUE(cad->isRunning());
        const QString gfk = QStringLiteral("C:\\ZONARA\\GFK\\");
        // The drawing folder is emptied and recreated so that only the files written below are
        // found.
        QDir(host(gfk)).removeRecursively();
        QDir().mkpath(host(gfk));
        // Keeps the CAD calls that insert or save and clears the journal, so each use sees only
        // the last request's calls.
        const auto inserts = [&] {
            QStringList sent;
            for (const QString &entry : cadCalls()) {
                if (entry.contains(QStringLiteral("SendCommand")) || entry.contains(QStringLiteral("Save")))
                    sent.append(entry);
            }
            cad->journal().clear();
            return sent;
        };
        const QString save = QStringLiteral("AcadDocument.Save()");
        const auto sendCommand = [](const char *file) {
            return QStringLiteral("AcadDocument.SendCommand(\"(Command \"_insert\" \"%1\" \"0,0,0\" 1 1 0 "
                                  "\"\" \"\" \"\" \"\" \"\" \"\") \")")
                .arg(QLatin1String(file));
        };
        cad->journal().clear();

        // Cancel: nothing sent.
        ui.answerMessage(kv::MessageAnswer::Cancel);
        EXPECT_EQ(call(client, "CreateTBPrototyp"), QVariant(false));
        EXPECT_EQ(ui.messages().last(),
                  (kv::MessageRequest{.text = QStringLiteral("Diese Funktion öffnet\r\nsämtliche Zeichnungen aus dem "
                                                             "Verzeichnis C:\\ZONARA\\GFK\\\r\nund fügt diese als Block in "
                                                             "die aktuelle Zeichnungsdatenbank ein!"),
                                      .caption = QStringLiteral("TB-Zonara Prototyp-Zeichnung erstellen"),
                                      .icon = kv::MessageIcon::Information,
                                      .buttons = kv::MessageButtons::OkCancel}));
        EXPECT_TRUE(inserts().isEmpty());

        // No drawing: saved all the same.
        ui.answerMessage(kv::MessageAnswer::Ok);
        EXPECT_EQ(call(client, "CreateTBPrototyp"), QVariant(false));
        EXPECT_EQ(inserts(), QStringList{save});

        // A.DWG and b.dwg are both inserted, whatever the case of their extension, and c.txt is
        // not.
        prefix.writeFile(gfk + QStringLiteral("A.DWG"), "AC1015");
        prefix.writeFile(gfk + QStringLiteral("b.dwg"), "AC1015");
        prefix.writeFile(gfk + QStringLiteral("c.txt"), "kein Plan");
        // A name the command string cannot carry is skipped and logged.
        prefix.writeFile(gfk + QStringLiteral("Ω.dwg"), "AC1015");
        const qsizetype mark = logLines().size();
        ui.answerMessage(kv::MessageAnswer::Ok);
        EXPECT_EQ(call(client, "CreateTBPrototyp"), QVariant(false));
        EXPECT_EQ(inserts(), (QStringList{sendCommand("A.DWG"), sendCommand("b.dwg"), save}));
        // Exactly one log line marked TB1, for the skipped Ω.dwg.
        EXPECT_EQ(logLines().mid(mark).filter(QStringLiteral("TB1")).size(), 1);
        QFile::remove(host(gfk + QStringLiteral("Ω.dwg")));

        // The second insert fails: the CAD system refuses it, nothing more, not saved.
        const QMetaObject::Connection failSecond =
            QObject::connect(&cad->journal(), &cadsim::Journal::appended, [&](const cadsim::Journal::Entry &entry) {
                if (entry.text.contains(QStringLiteral("SendCommand")))
                    cad->setFailingMember(QStringLiteral("SendCommand"));
            });
        ui.answerMessage(kv::MessageAnswer::Ok);
        EXPECT_EQ(call(client, "CreateTBPrototyp"), QVariant(false));
        QObject::disconnect(failSecond);
        // The failure and the connection are dropped so that later CAD calls go through.
        cad->setFailingMember({});
        EXPECT_EQ(inserts(), QStringList{sendCommand("A.DWG")});
    });
}
