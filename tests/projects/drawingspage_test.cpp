// The drawings page of a project window opened through the shell: its
// drawing records brought up to the folder, the change list and the notes,
// its settings and buttons, the preview and the delete command.

#include "projects/dbzeichn.h"
#include "projects/filelist.h"
#include "projects/tab_info.h"
#include "projects/tab_zeichn.h"
#include "projects/wdtapm.h"

#include "gui/registryaccess.h"
#include "frame/myshellwindow.h"
#include "gui/mytabcontrol.h"
#include "settings/registrykeys.h"

#include "cadsim/acadapplication.h"
#include "cadsim/acaddocument.h"
#include "cadsim/acaddocuments.h"
#include "platform/automation/progidregistry.h"
#include "platform/cadcontrols/controlregistration.h"
#include "platform/cadcontrols/dwgthumbnailwidget.h"
#include "platform/registry/registry.h"
#include "tables/pm_db.h"

#include "drawingspage_fixture.h"
#include "typing.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Seconds are always zero and the year is always 2026, so at(5, 3, 10, 15) is 3 May 2026 10:15:00.
// The records then show it as date 20260503 and time 10:15:00.
QDateTime at(int month, int day, int hour, int minute)
{
    return QDateTime(QDate(2026, month, day), QTime(hour, minute));
}

// How many notices each server gave while the call ran.
QList<int> noticesDuring(QObject *projectServer, QObject *recordServer, const std::function<void()> &call)
{
    // counts[0] counts the project server's notifications and counts[1] those of the record
    // server. Both lambdas hold the list by reference, so both connections are dropped before the
    // list goes out of scope.
    QList<int> counts{0, 0};
    const QMetaObject::Connection project =
        QObject::connect(qobject_cast<xbase::Table *>(projectServer), &xbase::Table::notified, [&] { ++counts[0]; });
    const QMetaObject::Connection records =
        QObject::connect(qobject_cast<xbase::Table *>(recordServer), &xbase::Table::notified, [&] { ++counts[1]; });
    call();
    QObject::disconnect(project);
    QObject::disconnect(records);
    return counts;
}

// One drawing is new, saved again, renamed and deleted, and then the same name appears in the
// second project. After each step only the page named in the step is refreshed, and the whole
// record list is compared.
TEST_F(DrawingsPageTest, EachRefreshOnlyAddsTheRecordsOfNewFilesAndDates)
{
    // 246 letters plus ".dwg" make a name of 250 characters. Its record is expected to hold only
    // the first 200 letters, without the extension.
    const QString longName = QString(246, u'L') + QStringLiteral(".dwg");
    const QString longStored = QString(200, u'L');
    onDrawingsPage(QStringLiteral("Nord"), [&](MYSHELLWINDOW &shell, WDTAPM &nord, TAB_ZEICHN &page) {
        // Opens a second project window in the shell. value(1) gives null when that window did not
        // open, which the ASSERT catches before the dereference below.
        shell.DATEIPROJEKTBEARBEITEN(QStringLiteral("Bebauungsplan Süd 2"), QStringLiteral("Zeichnungen"));
        WDTAPM *sued = projectWindows(shell).value(1);
        ASSERT_TRUE(sued);
        TAB_ZEICHN &suedPage = *drawingsPage(*sued);

        // No drawing in the folder: the refresh touches neither server.
        EXPECT_EQ(noticesDuring(nord.SERVER(), page.SERVER(), [&] { page.refresh(); }), (QList<int>{0, 0}));
        // The records() list is read in key order, so an empty list here means neither project got
        // a record.
        EXPECT_TRUE(records().isEmpty());

        // Each step holds the file change, the page to refresh afterwards, and the complete record
        // list expected after that refresh.
        struct Step
        {
            const char *what;
            std::function<void()> change;
            TAB_ZEICHN *refreshed;
            QStringList records; // after the step, in key order
        };
        // A drawing gets two records: a header record with a blank date of eight spaces, and one
        // for its save date. Saving again at 17:40 on the same day adds none, so the time stays
        // 10:15:00 from the first save.
        const QStringList first{"1000|Plan.dwg|        |10:15:00|", "1000|Plan.dwg|20260503|10:15:00|"};
        const QStringList second = first + QStringList{"1000|Plan.dwg|20260507|09:05:00|"};
        // The Süd project's records carry 1001 instead of 1000, and in key order they follow all
        // of Nord's records.
        const QStringList both = second + QStringList{"1001|Plan.dwg|        |14:30:00|", "1001|Plan.dwg|20260507|14:30:00|"};
        // The steps depend on each other. The delete step removes PLAN.DWG, the spelling the
        // rename step left behind. The last step refreshes suedPage, because a Nord refresh would
        // not read the Süd folder.
        const Step steps[] = {
            {"a new drawing: its header record first, then its date", [&] { writeDrawing(kNord + "Plan.dwg", at(5, 3, 10, 15)); },
             &page, first},
            {"saved again the same day", [&] { touch(kNord + "Plan.dwg", at(5, 3, 17, 40)); }, &page, first},
            {"saved on another day", [&] { touch(kNord + "Plan.dwg", at(5, 7, 9, 5)); }, &page, second},
            {"renamed in other letters: the same keys", [&] { rename(kNord + "Plan.dwg", "PLAN.DWG"); }, &page, second},
            {"deleted: the records stay", [&] { QFile::remove(prefix.host(kNord + "PLAN.DWG")); }, &page, second},
            {"the same name in the other project", [&] { writeDrawing(kSued + "Plan.dwg", at(5, 7, 14, 30)); },
             &suedPage, both},
        };
        for (const Step &step : steps) {
            SCOPED_TRACE(step.what);
            step.change();
            // SCOPED_TRACE above puts the step's text into any failure message from this
            // iteration.
            step.refreshed->refresh();
            EXPECT_EQ(records(), step.records);
        }

        // Names the table cannot hold as they are: their records are made once.
        writeDrawing(kNord + QStringLiteral("Straße 日本.dwg"), at(5, 9, 8, 0));
        // The name is 250 characters long, so longStored holds only the first 200 of them.
        writeDrawing(kNord + longName, at(5, 9, 8, 1));
        page.refresh();
        // Each of the two new names adds a header record and a date record, which gives
        // both.size() + 4. The two Japanese characters each become '?', while ß is kept.
        const QStringList made = records();
        EXPECT_EQ(made.size(), both.size() + 4);
        for (const QString &line : {QStringLiteral("1000|Straße ??.dwg|        |08:00:00|"),
                                    QStringLiteral("1000|Straße ??.dwg|20260509|08:00:00|"),
                                    QStringLiteral("1000|") + longStored + QStringLiteral("|        |08:01:00|"),
                                    QStringLiteral("1000|") + longStored + QStringLiteral("|20260509|08:01:00|")})
            EXPECT_TRUE(made.contains(line)) << line.toStdString();
        // A second refresh must not add these records again, even though the stored names differ
        // from the names on disk.
        page.refresh();
        EXPECT_EQ(records(), made);
        // Plan.dwg was deleted earlier, so only the two new files are listed. They appear under
        // their real names, the L name before Straße.
        EXPECT_EQ(listedFiles(page), (QStringList{longName, "Straße 日本.dwg"}));
    });
}

// A project without a drawings folder lists nothing: the mask alone would
// list the work folder, its drawings would get records and its files could be
// deleted from the page.
TEST_F(DrawingsPageTest, WithoutADrawingsFolderNothingIsListed)
{
    {
        // The braces end the PM_DB object before the page is opened. The emptied Z_PFAD is
        // committed by then.
        PM_DB table;
        ASSERT_TRUE(table.SeekProject(QStringLiteral("Nord")));
        table.FieldPut(u"Z_PFAD", QString());
        table.Commit();
    }
    // The drawing is placed in the work folder. If the empty path fell back to that folder, the
    // drawing would show up in the list and in the records.
    writeDrawing(QStringLiteral("C:\\ZONARA\\DBK\\Arbeit.dwg"), at(5, 3, 10, 15));
    onDrawingsPage(QStringLiteral("Nord"), [&](MYSHELLWINDOW &, WDTAPM &, TAB_ZEICHN &page) {
        page.refresh();
        // Even the mask that matches every file lists nothing.
        chooseMask(page, QStringLiteral("*.*"));
        EXPECT_TRUE(listedFiles(page).isEmpty());
        EXPECT_TRUE(records().isEmpty());
    });
}

// Dates are saved in the order 3rd, 9th, 7th, with a refresh after each save so every date gets
// its record. The change list must still show them sorted.
TEST_F(DrawingsPageTest, TheChangeListShowsTheDatesOldestFirstAlsoAfterARename)
{
    onDrawingsPage(QStringLiteral("Nord"), [&](MYSHELLWINDOW &, WDTAPM &, TAB_ZEICHN &page) {
        writeDrawing(kNord + "Plan.dwg", at(5, 3, 10, 15));
        for (const QDateTime &saved : {at(5, 3, 10, 15), at(5, 9, 16, 0), at(5, 7, 9, 5)}) {
            touch(kNord + "Plan.dwg", saved);
            page.refresh();
        }
        // Only the 7 May record gets a note. In the expected rows only that date reads "info"; the
        // other dates read "frage".
        writeNote(1000, QStringLiteral("Plan.dwg"), QDate(2026, 5, 7), QStringLiteral("Kaimauer angepasst"));

        clickFile(page, QStringLiteral("Plan.dwg"));
        EXPECT_EQ(changeRows(page), (QStringList{"03.05.2026 frage", "07.05.2026 info", "09.05.2026 frage"}));
        // The date list has a second, hidden column. Row 1 holds the record number of the 7 May
        // record in that column.
        const auto *dates = page.findChild<MyListView *>(QStringLiteral("LVDATUM"));
        ASSERT_EQ(dates->columnCount(), 2);
        EXPECT_EQ(dates->headerItem()->text(0), QStringLiteral("Änderung vom"));
        EXPECT_TRUE(dates->isColumnHidden(1));
        EXPECT_EQ(dates->topLevelItem(1)->text(1),
                  QString::number(recordNumber(1000, QStringLiteral("Plan.dwg"), QDate(2026, 5, 7))));

        // The records keep the name's old spelling; the drawing keeps its dates.
        rename(kNord + "Plan.dwg", QStringLiteral("PLAN.DWG"));
        page.refresh();
        // The file is clicked under its new spelling. Its dates are still found through the
        // records written under Plan.dwg.
        clickFile(page, QStringLiteral("PLAN.DWG"));
        EXPECT_EQ(changeRows(page), (QStringList{"03.05.2026 frage", "07.05.2026 info", "09.05.2026 frage"}));
    });
}

// Steps through Übersicht, Detailinfo, file clicks and date clicks, and checks which record is
// current after each. A current record of 0 means none; in that state the note must be empty and
// read-only.
TEST_F(DrawingsPageTest, TheNoteIsTheCurrentRecordsAndIsSavedWhenItLosesTheFocus)
{
    writeDrawing(kNord + "Plan.dwg", at(5, 3, 10, 15));
    writeFile(kNord + "Skizze.dxf");
    onDrawingsPage(QStringLiteral("Nord"), [&](MYSHELLWINDOW &, WDTAPM &, TAB_ZEICHN &page) {
        touch(kNord + "Plan.dwg", at(5, 7, 9, 5));
        page.refresh();
        const qint64 header = recordNumber(1000, QStringLiteral("Plan.dwg"), QDate());
        const qint64 may7 = recordNumber(1000, QStringLiteral("Plan.dwg"), QDate(2026, 5, 7));
        auto *note = page.findChild<QPlainTextEdit *>(QStringLiteral("ZINFO"));
        auto *files = page.findChild<projects::FileList *>(QStringLiteral("LV_DATEIEN"));
        // The note gets the focus first, so that taking the focus away later is a real loss of
        // focus. selectAll makes the typed text replace what was there.
        const auto type = [&](const QString &text) {
            note->setFocus();
            note->selectAll();
            testsupport::typeText(note, text);
        };
        // Moving the focus to the file list takes it from the note, which is the moment the note
        // is saved.
        const auto leave = [&] { files->setFocus(); };
        // Finds one of the two known records in the record lines and returns what follows the
        // fourth '|', which is the note. Any other record number gives an empty string.
        const auto noteOf = [&](qint64 recNo) {
            const QStringList lines = records();
            for (const QString &line : lines) {
                if (recNo == header && line.startsWith(QStringLiteral("1000|Plan.dwg|        |")))
                    return line.section(u'|', 4);
                if (recNo == may7 && line.startsWith(QStringLiteral("1000|Plan.dwg|20260507|")))
                    return line.section(u'|', 4);
            }
            return QString();
        };

        struct Step
        {
            const char *what;
            std::function<void()> action;
            qint64 current;
            QString shown;
        };
        // "verloren" is typed while no record is current, so it must be stored nowhere.
        // "Zwischenstand" is typed and then Detailinfo is clicked without leaving the note, yet it
        // shows up again under Übersicht.
        const Step steps[] = {
            {"Übersicht before any file", [&] { clickButton(page, "RDBGESAMT"); }, 0, {}},
            {"a file clicked: its header record", [&] { clickFile(page, QStringLiteral("Plan.dwg")); }, header, {}},
            {"typed and left", [&] { type(QStringLiteral("Entwurf")); leave(); }, header, QStringLiteral("Entwurf")},
            {"Detailinfo: no record", [&] { clickButton(page, "RDBDETAIL"); }, 0, {}},
            {"typing without a record", [&] { type(QStringLiteral("verloren")); leave(); }, 0, {}},
            {"a date clicked: its record", [&] { clickDate(page, 1); }, may7, {}},
            {"typed and left", [&] { type(QStringLiteral("Kaimauer")); leave(); }, may7, QStringLiteral("Kaimauer")},
            {"Übersicht: the header record", [&] { clickButton(page, "RDBGESAMT"); }, header, QStringLiteral("Entwurf")},
            {"typed, then Detailinfo", [&] { type(QStringLiteral("Zwischenstand")); clickButton(page, "RDBDETAIL"); }, 0, {}},
            {"Übersicht again", [&] { clickButton(page, "RDBGESAMT"); }, header, QStringLiteral("Zwischenstand")},
            // A file without records after one with: no header record is current.
            {"a file without records", [&] { chooseMask(page, QStringLiteral("*.*")); clickFile(page, QStringLiteral("Skizze.dxf")); }, 0, {}},
        };
        for (const Step &step : steps) {
            SCOPED_TRACE(step.what);
            step.action();
            EXPECT_EQ(currentRecord(page), step.current);
            EXPECT_EQ(noteText(page), step.shown);
            // The note is read-only exactly when no record is current.
            EXPECT_EQ(noteReadOnly(page), step.current == 0);
        }
        // These checks read the table, not the editor, so they prove that the typed texts were
        // written.
        EXPECT_EQ(noteOf(header), QStringLiteral("Zwischenstand"));
        EXPECT_EQ(noteOf(may7), QStringLiteral("Kaimauer"));
        EXPECT_FALSE(records().join(u'\n').contains(QStringLiteral("verloren")));
        // Übersicht was the last mode button clicked, and it leaves the value 2 stored.
        EXPECT_EQ(setting("Tabzeichnung", "Detailinfo"), QVariant(2));
    });
}

// Covers the mask, the view, the preview box and the note mode. It checks how each one enables the
// buttons, which registry value each writes, and that a page built later reads them all back.
TEST_F(DrawingsPageTest, SettingsAndButtonsFollowTheFileTypeAndTheView)
{
    writeDrawing(kNord + "Plan.dwg", at(5, 3, 10, 15));
    writeFile(kNord + "Lageplan.dxf");
    writeFile(kNord + "Luftbild.tcd");
    onDrawingsPage(QStringLiteral("Nord"), [&](MYSHELLWINDOW &, WDTAPM &window, TAB_ZEICHN &page) {
        const auto *files = page.findChild<projects::FileList *>(QStringLiteral("LV_DATEIEN"));
        const auto *combo = page.findChild<QComboBox *>(QStringLiteral("CB_TYP"));
        // First use: details, drawings, no preview, no note mode, nothing to open yet.
        EXPECT_EQ(files->viewStyle(), MyListView::ViewStyle::Report);
        EXPECT_EQ(page.RBG_ANSICHT(), 4);
        EXPECT_EQ(page.TYP(), QStringLiteral("*.DWG"));
        EXPECT_EQ(combo->currentText(), QStringLiteral("*.DWG"));
        EXPECT_FALSE(page.CHKVORANSICHT());
        EXPECT_EQ(page.RBGDETAIL(), 0);
        // No file is clicked yet, so edit, assign and area stay disabled.
        for (const char *button : {"PB_BEARBEITEN", "PBZUORDNEN", "PBFLAECHE"})
            EXPECT_FALSE(enabled(page, button)) << button;
        EXPECT_EQ(listedFiles(page), QStringList{"Plan.dwg"});

        // listed holds the names in list order. The three flags are the expected enabled states of
        // PB_NEU, PBZUORDNEN and CHKVORANSICHT.
        struct Step
        {
            const char *what;
            std::function<void()> action;
            const char *listed;   // the names listed, joined by blanks
            bool neu, zuordnen, preview;
            const char *stored; // "Dateityp" / "Zeichnungen"
        };
        // In the expected values PB_NEU first comes on under *.TCD and stays on for the later
        // masks. PBZUORDNEN comes on only once *.* is shown again. The preview box is enabled only
        // under *.DWG.
        const Step steps[] = {
            {"*.DXF chosen", [&] { chooseMask(page, "*.DXF"); }, "Lageplan.dxf", false, false, false, "*.DXF"},
            {"*.DXF shown again", [&] { showAgain(window); }, "Lageplan.dxf", false, false, false, "*.DXF"},
            {"*.TCD chosen", [&] { chooseMask(page, "*.TCD"); }, "Luftbild.tcd", true, false, false, "*.TCD"},
            {"*.* chosen", [&] { chooseMask(page, "*.*"); }, "Lageplan.dxf Luftbild.tcd Plan.dwg", true, false, false, "*.*"},
            {"*.* shown again", [&] { showAgain(window); }, "Lageplan.dxf Luftbild.tcd Plan.dwg", true, true, false, "*.*"},
            {"*.DWG chosen", [&] { chooseMask(page, "*.DWG"); }, "Plan.dwg", true, true, true, "*.DWG"},
        };
        for (const Step &step : steps) {
            SCOPED_TRACE(step.what);
            step.action();
            // The list is sorted by name across types, so *.* gives Lageplan, Luftbild, Plan.
            EXPECT_EQ(listedFiles(page).join(u' '), QString::fromLatin1(step.listed));
            EXPECT_EQ(combo->currentText(), QString::fromLatin1(step.stored));
            EXPECT_EQ(enabled(page, "PB_NEU"), step.neu);
            EXPECT_EQ(enabled(page, "PBZUORDNEN"), step.zuordnen);
            EXPECT_EQ(enabled(page, "CHKVORANSICHT"), step.preview);
            EXPECT_EQ(setting("Dateityp", "Zeichnungen"), QVariant(QString::fromLatin1(step.stored)));
        }

        // Each view writes its value, by its button and by the context menu.
        const struct
        {
            std::function<void()> choose;
            MyListView::ViewStyle style;
            const char *stored;
        } views[] = {
            {[&] { clickButton(page, "RB_GROSS"); }, MyListView::ViewStyle::LargeIcons, "RB_GROSS"},
            {[&] { clickButton(page, "RB_KLEIN"); }, MyListView::ViewStyle::SmallIcons, "RB_KLEIN"},
            {[&] { files->contextMenu()->itemAction(1441)->trigger(); }, MyListView::ViewStyle::Report, "RB_DETAIL"},
            {[&] { files->contextMenu()->itemAction(1438)->trigger(); }, MyListView::ViewStyle::LargeIcons, "RB_GROSS"},
            {[&] { clickButton(page, "RB_LISTE"); }, MyListView::ViewStyle::List, "RB_LISTE"},
        };
        for (const auto &view : views) {
            SCOPED_TRACE(view.stored);
            view.choose();
            EXPECT_EQ(files->viewStyle(), view.style);
            EXPECT_EQ(setting("Ansicht", "Zeichnungen"), QVariant(QString::fromLatin1(view.stored)));
        }
        // The list view is RBG_ANSICHT 3. At first use the report view was 4.
        EXPECT_EQ(page.RBG_ANSICHT(), 3);

        // The preview box and the note modes keep to their own values.
        clickButton(page, "CHKVORANSICHT");
        clickButton(page, "RDBGESAMT");
        // The preview box and the Übersicht button write their own values and leave the "Ansicht"
        // value at RB_LISTE.
        EXPECT_EQ(setting("Tabzeichnung", "Voransicht"), QVariant(1));
        EXPECT_EQ(setting("Tabzeichnung", "Detailinfo"), QVariant(2));
        EXPECT_EQ(setting("Ansicht", "Zeichnungen"), QVariant(QStringLiteral("RB_LISTE")));

        // The next page built reads them all.
        showAgain(window);
        EXPECT_EQ(files->viewStyle(), MyListView::ViewStyle::List);
    });
    // A new page sees the values stored by the first one: list view, preview on, mode 2, and
    // *.DWG, the last mask chosen.
    onDrawingsPage(QStringLiteral("Nord"), [&](MYSHELLWINDOW &, WDTAPM &, TAB_ZEICHN &page) {
        EXPECT_EQ(page.RBG_ANSICHT(), 3);
        EXPECT_TRUE(page.CHKVORANSICHT());
        EXPECT_EQ(page.RBGDETAIL(), 2);
        EXPECT_EQ(page.TYP(), QStringLiteral("*.DWG"));
    });
}

TEST_F(DrawingsPageTest, AClickOnAnEmptyAreaKeepsTheDrawingButNotItsDates)
{
    // The preview value is stored before the page exists, so the preview is on from the first
    // click.
    RegistryWrite(QStringLiteral("CU"), frame::kProductKey + QStringLiteral("\\Projektmanager\\Tabzeichnung"),
                  QStringLiteral("Voransicht"), 1);
    writeDrawing(kNord + "Plan.dwg", at(5, 3, 10, 15));
    onDrawingsPage(QStringLiteral("Nord"), [&](MYSHELLWINDOW &, WDTAPM &, TAB_ZEICHN &page) {
        clickFile(page, QStringLiteral("Plan.dwg"));
        EXPECT_TRUE(enabled(page, "PB_BEARBEITEN"));
        EXPECT_TRUE(enabled(page, "PBZUORDNEN"));
        EXPECT_EQ(changeRows(page), QStringList{"03.05.2026 frage"});
        const QString shown = page.OCXPREVIEW()->DwgFileName();
        // The preview gets the full host path in capital letters, while the list and the label
        // keep the name's own spelling.
        EXPECT_EQ(shown, QStringLiteral("C:\\PROJEKTE\\NORD\\ZEICHNUNGEN\\PLAN.DWG"));

        // An empty name clicks an empty area of the list.
        clickFile(page, QString());
        EXPECT_FALSE(enabled(page, "PB_BEARBEITEN"));
        EXPECT_FALSE(enabled(page, "PBZUORDNEN"));
        EXPECT_TRUE(changeRows(page).isEmpty());
        // Only the buttons and the change list are cleared. The preview, the name label and
        // selectedName() keep the last drawing.
        EXPECT_EQ(page.OCXPREVIEW()->DwgFileName(), shown);
        EXPECT_FALSE(page.OCXPREVIEW()->picture().isNull());
        EXPECT_EQ(page.findChild<QLabel *>(QStringLiteral("FTNAME"))->text(), QStringLiteral("Plan.dwg"));
        EXPECT_EQ(page.selectedName(), QStringLiteral("Plan.dwg"));
    });
}

// The area button needs a table named FL_ plus the drawing's name without extension plus .DBF in
// the attribute folder. For DWG_Nord.dwg only FL_DWG_NORD.DBF counts, not FL_DBF_NORD.DBF.
TEST_F(DrawingsPageTest, BilanzNeedsTheAreaTableOfTheDrawing)
{
    const struct
    {
        const char *drawing;
        const char *table; // written in the attribute-data folder; none when empty
        bool enabled;
    } cases[] = {
        {"Plan.dwg", "FL_PLAN.DBF", true},
        {"Plan.dwg", "", false},
        {"DWG_Nord.dwg", "FL_DWG_NORD.DBF", true},
        {"DWG_Nord.dwg", "FL_DBF_NORD.DBF", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.drawing) + " " + c.table);
        // Both folders are emptied on every pass, so a table or drawing from an earlier case
        // cannot enable the button. A new page is opened each time.
        QDir(prefix.host(kNordAttributes)).removeRecursively();
        QDir().mkpath(prefix.host(kNordAttributes));
        QDir(prefix.host(kNord)).removeRecursively();
        writeDrawing(kNord + QString::fromLatin1(c.drawing), at(5, 3, 10, 15));
        if (*c.table)
            writeFile(kNordAttributes + QString::fromLatin1(c.table));
        onDrawingsPage(QStringLiteral("Nord"), [&](MYSHELLWINDOW &, WDTAPM &, TAB_ZEICHN &page) {
            clickFile(page, QString::fromLatin1(c.drawing));
            EXPECT_EQ(enabled(page, "PBFLAECHE"), c.enabled);
        });
    }
}

TEST_F(DrawingsPageTest, ThePreviewShowsTheDrawingTheCadSystemSaved)
{
    onDrawingsPage(QStringLiteral("Nord"), [&](MYSHELLWINDOW &, WDTAPM &, TAB_ZEICHN &page) {
        const QString plan = kNord + QStringLiteral("Plan.dwg");
        // The drawing is saved through the simulated CAD application, so the preview has a real
        // drawing to read.
        cad->application()->Documents()->Add()->SaveAs(plan);
        page.refresh();
        cadcontrols::DwgThumbnailWidget *preview = page.OCXPREVIEW();
        ASSERT_TRUE(preview);

        clickFile(page, QStringLiteral("Plan.dwg"));
        // The preview box is off at first, so the click shows nothing. Each click on the box then
        // turns it on or off.
        EXPECT_TRUE(preview->DwgFileName().isEmpty());
        clickButton(page, "CHKVORANSICHT");
        EXPECT_EQ(preview->DwgFileName(), QStringLiteral("C:\\PROJEKTE\\NORD\\ZEICHNUNGEN\\PLAN.DWG"));
        EXPECT_FALSE(preview->picture().isNull());
        clickButton(page, "CHKVORANSICHT");
        EXPECT_TRUE(preview->DwgFileName().isEmpty());
        clickButton(page, "CHKVORANSICHT");
        EXPECT_FALSE(preview->picture().isNull());

        // A file that is no drawing: the error handler's box, and no picture.
        writeFile(kNord + "Kaputt.dwg");
        page.refresh();
        // The answer is scripted before the click, because the warning box appears during the
        // click.
        ui.answerMessage(kv::MessageAnswer::Ok);
        clickFile(page, QStringLiteral("Kaputt.dwg"));
        EXPECT_EQ(ui.messages().last(),
                  (kv::MessageRequest{.text = QStringLiteral("Ungültiges Dateiformat\r\nIch kann die Voransicht nicht anzeigen!"),
                                      .caption = QStringLiteral("Systemmeldung"),
                                      .icon = kv::MessageIcon::Warning}));
        // A broken file leaves no picture behind, and the next good drawing shows its picture
        // again.
        EXPECT_TRUE(preview->picture().isNull());
        clickFile(page, QStringLiteral("Plan.dwg"));
        EXPECT_FALSE(preview->picture().isNull());

        // Deleted after it was chosen: the preview empties at the next look.
        QFile::remove(prefix.host(plan));
        page.refresh();
        // Unlike the empty-area click in the earlier test, the preview is cleared here because the
        // chosen file no longer exists.
        clickFile(page, QString());
        EXPECT_TRUE(preview->DwgFileName().isEmpty());
        EXPECT_TRUE(preview->picture().isNull());
        // Neither the broken drawing nor the deleted one reaches the error list.
        EXPECT_TRUE(handled.isEmpty());
    });
}

TEST_F(DrawingsPageTest, WithoutTheThumbnailControlThePageWarnsOnceAndWorksWithoutPreview)
{
    // The thumbnail class is unregistered before the page is built, so the page is built without a
    // preview control.
    kv::ProgIdRegistry::instance().unregisterClass(cadcontrols::kThumbnailClassId);
    writeDrawing(kNord + "Plan.dwg", at(5, 3, 10, 15));
    const QString missingFile =
        QStringLiteral("C:\\ZONARA\\DBK\\dwgthumbnail.ocx ist nicht vorhanden!\r\nBitte installieren Sie Zonara neu!");
    // Two answers are scripted, one each for the "ActiveX-Control" box and the "DWG-Voransicht -
    // Systemfehler" box.
    ui.answerMessage(kv::MessageAnswer::Ok);
    ui.answerMessage(kv::MessageAnswer::Ok);
    onDrawingsPage(QStringLiteral("Nord"), [&](MYSHELLWINDOW &, WDTAPM &, TAB_ZEICHN &page) {
        QStringList shown;
        for (const kv::MessageRequest &request : ui.messages())
            shown.append(request.caption);
        EXPECT_EQ(shown.filter(QStringLiteral("ActiveX-Control")).size(), 1);
        EXPECT_EQ(shown.filter(QStringLiteral("DWG-Voransicht - Systemfehler")).size(), 1);
        EXPECT_TRUE(messageTexts().contains(missingFile));
        const auto warning = std::find_if(ui.messages().begin(), ui.messages().end(), [](const kv::MessageRequest &r) {
            return r.caption == u"DWG-Voransicht - Systemfehler";
        });
        ASSERT_NE(warning, ui.messages().end());
        // The system error box is owned by the page itself.
        EXPECT_EQ(warning->owner, &page);
        EXPECT_FALSE(page.previewAvailable());
        EXPECT_EQ(page.OCXPREVIEW(), nullptr);

        // Counted after the two boxes at opening. Using the preview box, clicking a file and
        // refreshing must show none again.
        const qsizetype boxes = ui.messages().size();
        clickButton(page, "CHKVORANSICHT");
        clickFile(page, QStringLiteral("Plan.dwg"));
        page.refresh();
        EXPECT_EQ(changeRows(page), QStringList{"03.05.2026 frage"});
        EXPECT_EQ(ui.messages().size(), boxes);
    });
}

TEST_F(DrawingsPageTest, DeleteAsksAndKeepsTheRecords)
{
    writeDrawing(kNord + "Plan.dwg", at(5, 3, 10, 15));
    onDrawingsPage(QStringLiteral("Nord"), [&](MYSHELLWINDOW &, WDTAPM &, TAB_ZEICHN &page) {
        auto *files = page.findChild<projects::FileList *>(QStringLiteral("LV_DATEIEN"));
        // Context menu entry 1435 is triggered here as the delete command.
        QAction *remove = files->contextMenu()->itemAction(1435);
        // Nothing chosen yet: no question (the scripted boxes would fail the test).
        remove->trigger();
        const QStringList made = records();
        // The drawing's two records exist before anything is chosen. They serve as the list to
        // compare after the delete.
        ASSERT_EQ(made.size(), 2);

        clickFile(page, QStringLiteral("Plan.dwg"));
        // The question shows the path with the file name as listed, Plan.dwg, and defaults to No.
        const kv::MessageRequest question{
            .owner = &page,
            .text = QStringLiteral("Wollen Sie die Zeichnung\r\nC:\\PROJEKTE\\NORD\\ZEICHNUNGEN\\Plan.dwg\r\nwirklich löschen?"),
            .caption = QStringLiteral("Zeichnung löschen"),
            .icon = kv::MessageIcon::Question,
            .buttons = kv::MessageButtons::YesNo,
            .defaultButton = kv::MessageAnswer::No};
        ui.answerMessage(kv::MessageAnswer::No);
        remove->trigger();
        EXPECT_EQ(ui.messages().last(), question);
        EXPECT_TRUE(QFile::exists(prefix.host(kNord + "Plan.dwg")));
        EXPECT_EQ(listedFiles(page), QStringList{"Plan.dwg"});

        // Yes removes the file and its entry in the list, but both records stay.
        ui.answerMessage(kv::MessageAnswer::Yes);
        remove->trigger();
        EXPECT_EQ(ui.messages().last(), question);
        EXPECT_FALSE(QFile::exists(prefix.host(kNord + "Plan.dwg")));
        EXPECT_TRUE(listedFiles(page).isEmpty());
        EXPECT_EQ(records(), made);
    });
}

// Writes a new drawing before each moment. After a plain repaint the drawing must be neither
// listed nor recorded; after every other moment it must be both.
TEST_F(DrawingsPageTest, TheFolderIsListedAnewWhereARepaintWouldFollowButNotInAPaint)
{
    onDrawingsPage(QStringLiteral("Nord"), [&](MYSHELLWINDOW &shell, WDTAPM &nord, TAB_ZEICHN &page) {
        shell.DATEIPROJEKTBEARBEITEN(QStringLiteral("Bebauungsplan Süd 2"), QStringLiteral("Zeichnungen"));
        WDTAPM *sued = projectWindows(shell).value(1);
        writeDrawing(kNord + "Plan.dwg", at(5, 3, 10, 15));
        // A click into the window activates it; the other project comes to the front again.
        clickFile(page, QString());
        // The Süd window is brought to the front, so that activating Nord next is a real change of
        // the active window.
        shell.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(sued->parentWidget()));
        ASSERT_EQ(shell.mdiArea()->activeSubWindow()->widget(), sued);
        // One No is scripted for the delete question asked in the last moment.
        ui.answerMessage(kv::MessageAnswer::No);
        struct Moment
        {
            const char *what;
            const char *drawing;
            std::function<void()> moment;
        };
        const Moment moments[] = {
            {"a paint", "Eins.dwg", [&] { page.repaint(); }},
            {"the window activated", "Zwei.dwg",
             [&] { shell.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(nord.parentWidget())); }},
            {"the program activated again", "Drei.dwg",
             [&] { emit qApp->applicationStateChanged(Qt::ApplicationActive); }},
            {"the page shown again", "Vier.dwg", [&] { showAgain(nord); }},
            {"a question of the page answered", "Fuenf.dwg", [&] {
                 // Plan.dwg is clicked before the delete, so that a question is asked at all.
                 // After the No the folder is listed again.
                 clickFile(page, QStringLiteral("Plan.dwg"));
                 page.findChild<projects::FileList *>(QStringLiteral("LV_DATEIEN"))->contextMenu()->itemAction(1435)->trigger();
             }},
        };
        for (const Moment &moment : moments) {
            SCOPED_TRACE(moment.what);
            const QString drawing = QString::fromLatin1(moment.drawing);
            writeDrawing(kNord + drawing, at(5, 9, 8, 0));
            moment.moment();
            // Only the moment named "a paint" expects nothing new.
            const bool paint = QByteArray(moment.what) == "a paint";
            EXPECT_EQ(listedFiles(page).contains(drawing), !paint);
            // A listed drawing also gets its header record with the blank date.
            EXPECT_EQ(records().contains(QStringLiteral("1000|") + drawing + QStringLiteral("|        |08:00:00|")), !paint);
        }
        // The file clicked stays chosen through every new listing.
        EXPECT_EQ(page.findChild<projects::FileList *>(QStringLiteral("LV_DATEIEN"))->currentItem()->text(0),
                  QStringLiteral("Plan.dwg"));
    });
}

// The information page's changes wait for its save button: a refresh of the
// drawings page, which quiets the project server too, writes none of them.
TEST_F(DrawingsPageTest, ARefreshLeavesTheInformationPagesUnsavedChangesAlone)
{
    writeDrawing(kNord + "Plan.dwg", at(5, 3, 10, 15));
    run([&](MYSHELLWINDOW &shell) {
        // The window opens on the information page. The typed text stays in the editor and is not
        // saved.
        shell.DATEIPROJEKTBEARBEITEN(QStringLiteral("Nord"), QStringLiteral("TAB_INFO"));
        WDTAPM *window = projectWindows(shell).value(0);
        ASSERT_TRUE(window);
        auto *info = window->infoPage()->findChild<QPlainTextEdit *>(QStringLiteral("INFO"));
        info->setFocus();
        info->selectAll();
        testsupport::typeText(info, QStringLiteral("Neu gefasst"));

        // Switching to the drawings page runs its refresh, which makes Plan.dwg's two records. The
        // INFO field in the table still holds the old text.
        window->TABCONTROL()->setCurrentWidget(drawingsPage(*window));
        EXPECT_EQ(records().size(), 2);
        EXPECT_EQ(storedField(QStringLiteral("Nord"), u"INFO"), QStringLiteral("Aufstellung des Bebauungsplans"));
        window->TABCONTROL()->setCurrentWidget(window->infoPage());
        // The editor keeps the typed text, and its save button is still enabled. Only the click
        // writes the text to the table.
        EXPECT_EQ(info->toPlainText(), QStringLiteral("Neu gefasst"));
        auto *save = window->infoPage()->findChild<QPushButton *>(QStringLiteral("PB_CHANGEINFO"));
        ASSERT_TRUE(save->isEnabled());
        save->click();
        EXPECT_EQ(storedField(QStringLiteral("Nord"), u"INFO"), QStringLiteral("Neu gefasst"));
    });
}

// A table error during the refresh: the page gets back its scopes, its
// notifications and the servers' normal mode, and goes on.
TEST_F(DrawingsPageTest, ARefreshThatFailsGivesBackWhatItTook)
{
    writeDrawing(kNord + "Plan.dwg", at(5, 3, 10, 15));
    run([&](MYSHELLWINDOW &shell) {
        // A drawing table whose header counts more records than it holds
        // opens read-only: every append is refused.
        dbZeichn(nullptr).Close();
        QFile table(prefix.host(QStringLiteral("C:\\ZONARA\\DBK\\ZEICHN.DBF")));
        ASSERT_TRUE(table.open(QIODevice::ReadWrite));
        table.seek(4);
        table.write(QByteArray("\x05\0\0\0", 4));
        table.close();
        // Errors are counted before the window opens, because opening the page already runs into
        // the refused appends.
        const qsizetype errors = handled.size();

        shell.DATEIPROJEKTBEARBEITEN(QStringLiteral("Nord"), QStringLiteral("Zeichnungen"));
        WDTAPM *window = projectWindows(shell).value(0);
        ASSERT_TRUE(window);
        TAB_ZEICHN &page = *drawingsPage(*window);
        EXPECT_GT(handled.size(), errors);
        clickFile(page, QStringLiteral("Plan.dwg"));
        auto *recordServer = qobject_cast<xbase::Table *>(page.SERVER());
        auto *projectServer = qobject_cast<xbase::Table *>(window->SERVER());
        ASSERT_TRUE(recordServer && projectServer);
        // The scope is taken after Plan.dwg is clicked. Its top key begins with four blanks, 1000
        // and PLAN.DWG.
        const QVariant top = recordServer->orders().scopeTop();
        const QVariant bottom = recordServer->orders().scopeBottom();
        ASSERT_TRUE(top.toString().startsWith(QStringLiteral("    1000PLAN.DWG")));

        const qsizetype before = handled.size();
        page.refresh();
        // The failing refresh must add an error from the BASE subsystem. Afterwards the scope, the
        // bulk mode and the notifications must be as they were before.
        ASSERT_GT(handled.size(), before);
        EXPECT_EQ(handled.last().subSystem(), QStringLiteral("BASE"));
        EXPECT_EQ(recordServer->orders().scopeTop(), top);
        EXPECT_EQ(recordServer->orders().scopeBottom(), bottom);
        for (xbase::Table *server : {recordServer, projectServer}) {
            EXPECT_FALSE(server->isBulkMode());
            EXPECT_FALSE(server->isNotificationSuspended());
        }
        // The page still lists the drawing after the error.
        EXPECT_EQ(listedFiles(page), QStringList{"Plan.dwg"});
    });
}

} // namespace
