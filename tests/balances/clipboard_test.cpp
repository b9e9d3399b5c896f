/*
 * Checks the copy action of the balance viewer's list pages. Each test writes plan tables through
 * the fixture, opens a viewer on the area table and finds a page by its tab symbol. It then
 * compares the clipboard text with the expected CRLF report built by joined. The first test clicks
 * each page's button and checks the single message box it raises. The second calls
 * PBKOPIEREN(false) directly and looks only at the cumulated section.
 */
#include "viewerfixture.h"

#include "balances/viewer/wdtaflbil.h"
#include "balances/viewer/wdtaflbiltable.h"

#include "gui/mytabcontrol.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>

namespace {

// Finds the tab control by object name, then takes the page at the position of the tab symbol in
// ANAMESYM, so ATABS and ANAMESYM are read as parallel lists; callers assert that the result is
// non-null before using it.
WDTAFLBILTABLE *page(const WDTAFLBIL &viewer, const QString &tab)
{
    const auto *tabs = viewer.findChild<MYTABCONTROL *>(QStringLiteral("TABFLBIL"));
    return qobject_cast<WDTAFLBILTABLE *>(tabs->ATABS().value(tabs->ANAMESYM().indexOf(tab)));
}

// Ends every line, the last one included, with CRLF, matching a report whose each line carries
// "\r\n"; for example {"a", ""} gives "a\r\n\r\n", and an empty list gives an empty string.
QString joined(std::initializer_list<const char *> lines)
{
    QString text;
    for (const char *line : lines)
        text += QString::fromUtf8(line) + QStringLiteral("\r\n");
    return text;
}

} // namespace

// Each page's "&Kopieren..." puts the whole table on the clipboard, byte for
// byte, and tells the user in a box of its kind.
TEST_F(ViewerTest, EachListPageCopiesItsTableAsTabSeparatedText)
{
    // Two rows share key 1010, so the cumulated part sums them (500 + 1500 = 2000.00 m², 0.2 ha);
    // the padded " Wohngebiet " comes out trimmed, and the values a row leaves out (NUMMER, WERT1
    // to WERT3) print as 0.
    writeTable(QStringLiteral("FL_PLAN"), {{"1010", " Wohngebiet ", 500, "1A", 1, 2, 3, 4},
                                           {"1010", "Wohngebiet alt", 1500, "1B", 2},
                                           {"2000", "Grünfläche", 20000, "2A", 3}});
    // Two lines with the same key: the summary shows 2000 + 500 = 2500.00 m and 2.5 km.
    writeTable(QStringLiteral("LI_PLAN"), {{"7010", "Baugrenze", 2000, "9Z"}, {"7010", "Baugrenze", 500, "9Y"}});
    // The quantity row's padded building type and its 12.5 are expected trimmed as "Laubbaum" and
    // with two decimals as "12.50".
    writeTable(QStringLiteral("ME_PLAN"), {{"8010", "Baum", 3, "5C", 1, 0, 0, 0, " Laubbaum ", 12.5}}, 0);
    // Only the area table's path is given, yet the expectations below show the line and quantity
    // pages filled from their own tables as well.
    WDTAFLBIL *viewer = openViewer(tablePath(QStringLiteral("FL_PLAN")), true);
    ASSERT_TRUE(viewer);

    // One page to check: its tab symbol, its full clipboard text, and the caption expected on the
    // box, which also appears inside the box's text.
    struct Case
    {
        const char *tab;
        QString text;
        const char *caption;
    };
    // Each report has a title, a blank line, a header and single rows that each end in a tab,
    // three blank lines, then the cumulated header and rows; the cumulated rows have no trailing
    // tab. Meters get two decimals, while hectares drop trailing zeros (500 m² is 0.05, 20000 m²
    // is 2).
    const Case cases[] = {
        {"FORM",
         joined({"Zonara Korvanel 5-Flächenbilanz", "",
                 "Einzelnachweis der Flächen (aufgelistet nach Schlüsselnummer)",
                 "SCHLÜSSEL\tBEZEICHNUNG\tGROESSE m²\tGROESSE ha\tNUMMER\tWERT1\tWERT2\tWERT3\t",
                 "1010\tWohngebiet\t500.00\t0.05\t1\t2\t3\t4\t", "1010\tWohngebiet alt\t1500.00\t0.15\t2\t0\t0\t0\t",
                 "2000\tGrünfläche\t20000.00\t2\t3\t0\t0\t0\t", "", "", "",
                 "Kumulierter Nachweis der Flächen (aufgelistet nach Schlüsselnummer)",
                 "SCHLÜSSEL\tBEZEICHNUNG\tGROESSE m²\tGROESSE ha\t", "1010\tWohngebiet\t2000.00\t0.2",
                 "2000\tGrünfläche\t20000.00\t2"}),
         "Flächenbilanz"},
        {"LINIE",
         joined({"Zonara Korvanel 5-Längenbilanz", "",
                 "Einzelnachweis der Längen (aufgelistet nach Schlüsselnummer)",
                 "SCHLÜSSEL\tBEZEICHNUNG\tLÄNGE m\tLÄNGE km\tNUMMER\tWERT1\tWERT2\tWERT3\t",
                 "7010\tBaugrenze\t2000.00\t2\t0\t0\t0\t0\t", "7010\tBaugrenze\t500.00\t0.5\t0\t0\t0\t0\t", "", "", "",
                 "Kumulierter Nachweis der Längen (aufgelistet nach Schlüsselnummer)",
                 "SCHLÜSSEL\tBEZEICHNUNG\tLÄNGE m\tLÄNGE km\t", "7010\tBaugrenze\t2500.00\t2.5"}),
         "Längenbilanz"},
        {"MENGE",
         joined({"Zonara Korvanel 5-Mengenbilanz", "",
                 "Einzelnachweis der Mengen (aufgelistet nach Schlüsselnummer)",
                 "SCHLÜSSEL\tBEZEICHNUNG\tANZAHL\tNUMMER\tWERT1\tWERT2\tWERT3\tGEBÄUDETYP\tWOHNEINHEITEN\t",
                 "8010\tBaum\t3\t1\t0\t0\t0\tLaubbaum\t12.50\t", "", "", "",
                 "Kumulierter Nachweis der Mengen (aufgelistet nach Schlüsselnummer)", "SCHLÜSSEL\tBEZEICHNUNG\t",
                 "8010\tBaum\t"}),
         "Mengenbilanz"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tab);
        WDTAFLBILTABLE *listPage = page(*viewer, QString::fromLatin1(c.tab));
        ASSERT_TRUE(listPage);
        // Counting the boxes first and queueing Ok before the click lets the box raised during the
        // click be answered at once and checked as exactly one new request.
        const qsizetype boxesBefore = ui.messages().size();
        ui.answerMessage(kv::MessageAnswer::Ok);
        listPage->findChild<QPushButton *>(QStringLiteral("PBKOPIEREN"))->click();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), c.text);
        ASSERT_EQ(ui.messages().size(), boxesBefore + 1);
        const kv::MessageRequest &box = ui.messages().last();
        EXPECT_EQ(box.caption, QString::fromUtf8(c.caption));
        EXPECT_EQ(box.text, QStringLiteral("Das Ergebnis für die ") + QString::fromUtf8(c.caption)
                                + QStringLiteral(" wurde\r\nin die Windows-Zwischenablage kopiert!"));
        EXPECT_EQ(box.icon, kv::MessageIcon::Information);
        // The box belongs to the list page itself, not to the viewer.
        EXPECT_EQ(box.owner, listPage);
    }
}

// Runs follow the rows as they stand: case makes a new key number, an empty key
// number is one of its own; PBKOPIEREN(false) copies without a box.
TEST_F(ViewerTest, CopyWithoutMessageSumsRunsOfExactKeyNumbers)
{
    // The two rows without a key must merge into one run of 100 + 200 = 300.00 m² (0.03 ha), while
    // "ab12" and "AB12" differ only in case.
    writeTable(QStringLiteral("FL_PLAN"), {{"", "Ohne Schlüssel", 100, "0A"},
                                           {"", "Ohne Schlüssel", 200, "0B"},
                                           {"ab12", "klein", 1, "1A"},
                                           {"AB12", "groß", 2, "1B"},
                                           {"ab12", "klein", 3, "1C"}});
    WDTAFLBIL *viewer = openViewer(tablePath(QStringLiteral("FL_PLAN")), true);
    ASSERT_TRUE(viewer);
    WDTAFLBILTABLE *areas = page(*viewer, QStringLiteral("FORM"));
    ASSERT_TRUE(areas);
    const qsizetype boxesBefore = ui.messages().size();

    // With false no box is raised, as the unchanged count right after shows.
    areas->PBKOPIEREN(false);

    EXPECT_EQ(ui.messages().size(), boxesBefore);
    const QString text = QGuiApplication::clipboard()->text();
    // Cuts the text at the cumulated section; lines.mid(2) then skips its heading and column
    // header, and the last empty element comes from the final CRLF.
    const QString summary = text.mid(text.indexOf(QStringLiteral("Kumulierter")));
    const QStringList lines = summary.split(QStringLiteral("\r\n"));
    // The index orders case-blind and keeps the rows' order within a key, so
    // the three forms stand as written.
    EXPECT_EQ(lines.mid(2), (QStringList{"\tOhne Schlüssel\t300.00\t0.03", "ab12\tklein\t1.00\t0.0001",
                                         "AB12\tgroß\t2.00\t0.0002", "ab12\tklein\t3.00\t0.0003", ""}));
}

