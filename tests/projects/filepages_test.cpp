// The project window's five file pages, opened through the shell: listing by
// mask and view with their settings per page, opening with the desktop's
// program, the desktop's program for a new file, delete and drop.

#include "projects/pm_tab.h"
#include "projects/wdtapm.h"

#include "gui/class_registry.h"
#include "gui/registryaccess.h"
#include "gui/mylistview.h"
#include "frame/myshellwindow.h"
#include "settings/getfiletypes.h"
#include "settings/registrykeys.h"
#include "tables/windows/projektfolders.h"

#include "platform/winpath/winpath.h"

#include "drawingspage_fixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>

namespace {

// Host folders of the Nord project's text and table pages, each ending in a backslash so file
// names can be appended.
const QString kTexte = QStringLiteral("C:\\PROJEKTE\\NORD\\TEXTE\\");
const QString kTabellen = QStringLiteral("C:\\PROJEKTE\\NORD\\TABELLEN\\");

// Drive letter, colon and directory of the winpath environment. The tests compare this value
// before and after an action, to check that the current folder is left unchanged.
QString currentFolder()
{
    const winpath::Environment &env = winpath::Environment::instance();
    return QString(env.currentDrive()) + u':' + env.currentDir();
}

// Gives an empty list when the page has no CB_TYP combo.
QStringList comboItems(const PM_TAB &page)
{
    const auto *combo = page.findChild<QComboBox *>(QStringLiteral("CB_TYP"));
    QStringList items;
    for (int i = 0; combo && i < combo->count(); ++i)
        items.append(combo->itemText(i));
    return items;
}

QString comboText(const PM_TAB &page)
{
    return page.findChild<QComboBox *>(QStringLiteral("CB_TYP"))->currentText();
}

MyListView::ViewStyle viewOf(const PM_TAB &page)
{
    return page.findChild<MyListView *>(QStringLiteral("LV_DATEIEN"))->viewStyle();
}

// Gives an empty array when the file cannot be read, so a missing file compares the same as an
// empty one.
QByteArray bytes(const QString &host)
{
    QFile file(host);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file types the registry knows, as GETFILETYPES lists them.
void registerFileTypes()
{
    // Writes a default value "x" under Software\Classes for .doc, .xls and .tif, so that
    // GETFILETYPES has entries to list.
    Class_HKLM hklm;
    for (const char *type : {".doc", ".xls", ".tif"})
        hklm.WriteString(QStringLiteral("Software\\Classes\\") + QString::fromLatin1(type), QString(), QStringLiteral("x"));
}

class FilePagesTest : public DrawingsPageTest
{
protected:
    // Every test of this fixture starts with these three file types registered.
    FilePagesTest() { registerFileTypes(); }

    QVariant pageSetting(const char *key, const QString &page) const
    {
        // The page name is converted to Latin-1 for setting(), so "Texte" reads the value stored
        // for that page.
        return setting(key, page.toLatin1().constData());
    }
};

} // namespace

// At first use the mask is *.*, the combo offers *.* followed by the registered types, and the
// view is large icons. The sort ignores case, so LIESMICH comes between brief.doc and tabelle.xls.
TEST_F(FilePagesTest, FirstUseListsEveryFileInLargeIconsAndOffersTheRegisteredTypes)
{
    writeFile(kTexte + "brief.doc");
    writeFile(kTexte + "LIESMICH");
    writeFile(kTexte + "tabelle.xls");
    onFilePage(QStringLiteral("Nord"), QStringLiteral("TEXTE"), [&](MYSHELLWINDOW &, WDTAPM &, PM_TAB &page) {
        EXPECT_EQ(page.TYP(), QStringLiteral("*.*"));
        EXPECT_EQ(comboText(page), QStringLiteral("*.*"));
        EXPECT_EQ(comboItems(page), QStringList{"*.*"} + GETFILETYPES());
        EXPECT_EQ(listedFiles(page), (QStringList{"brief.doc", "LIESMICH", "tabelle.xls"}));
        EXPECT_EQ(page.RBG_ANSICHT(), 1);
        EXPECT_EQ(viewOf(page), MyListView::ViewStyle::LargeIcons);
        EXPECT_FALSE(enabled(page, "PB_BEARBEITEN"));
        // Nothing is stored until the user chooses.
        EXPECT_FALSE(pageSetting("Ansicht", "Texte").isValid());
        EXPECT_FALSE(pageSetting("Dateityp", "Texte").isValid());

        const auto *list = page.findChild<MyListView *>(QStringLiteral("LV_DATEIEN"));
        QStringList captions;
        for (int i = 0; i < list->columnCount(); ++i)
            captions.append(list->headerItem()->text(i));
        // The fifth column has an empty caption.
        EXPECT_EQ(captions, (QStringList{"Name", "Größe", "Geändert am", "Geändert um", ""}));
        EXPECT_TRUE(handled.isEmpty());
    });
}

TEST_F(FilePagesTest, MaskAndViewAreKeptPerPageAndTheExplorerReadsTheMask)
{
    writeFile(kTexte + "brief.doc");
    writeFile(kTexte + "LIESMICH");
    // A drawings view is stored first, to check that the Texte page neither takes it nor
    // overwrites it.
    RegistryWrite(QStringLiteral("CU"), frame::kProductKey + QStringLiteral("\\Projektmanager\\Ansicht"),
                  QStringLiteral("Zeichnungen"), QStringLiteral("RB_LISTE"));
    onFilePage(QStringLiteral("Nord"), QStringLiteral("TEXTE"), [&](MYSHELLWINDOW &, WDTAPM &window, PM_TAB &page) {
        chooseMask(page, QStringLiteral("*.doc"));
        EXPECT_EQ(page.TYP(), QStringLiteral("*.doc"));
        EXPECT_EQ(pageSetting("Dateityp", "Texte"), QVariant(QStringLiteral("*.doc")));
        // The chosen mask is also stored where storedFileMask reads it for the Texte page.
        EXPECT_EQ(storedFileMask(QStringLiteral("Texte")), QStringLiteral("*.doc"));
        EXPECT_EQ(listedFiles(page), QStringList{"brief.doc"});

        clickButton(page, "RB_DETAIL");
        EXPECT_EQ(viewOf(page), MyListView::ViewStyle::Report);
        EXPECT_EQ(pageSetting("Ansicht", "Texte"), QVariant(QStringLiteral("RB_DETAIL")));

        // Another page keeps its own view and mask; the drawings page its value.
        PM_TAB *tables = filePage(window, QStringLiteral("TABELLEN"));
        ASSERT_TRUE(tables);
        showAgain(window, tables);
        EXPECT_EQ(viewOf(*tables), MyListView::ViewStyle::LargeIcons);
        EXPECT_EQ(tables->TYP(), QStringLiteral("*.*"));
        EXPECT_FALSE(pageSetting("Ansicht", "Tabellen").isValid());
        EXPECT_EQ(setting("Ansicht", "Zeichnungen"), QVariant(QStringLiteral("RB_LISTE")));

        // Shown again, the page takes its stored values; a value it does not know leaves the view.
        showAgain(window, &page);
        EXPECT_EQ(viewOf(page), MyListView::ViewStyle::Report);
        EXPECT_EQ(comboText(page), QStringLiteral("*.doc"));
        // Small icons are chosen directly, and then RB_ANDERS is stored. When the page is shown
        // again, the unknown value leaves small icons in place, with RBG_ANSICHT 2.
        page.VIEWSMALLICONS();
        RegistryWrite(QStringLiteral("CU"), frame::kProductKey + QStringLiteral("\\Projektmanager\\Ansicht"),
                      QStringLiteral("Texte"), QStringLiteral("RB_ANDERS"));
        showAgain(window, &page);
        EXPECT_EQ(viewOf(page), MyListView::ViewStyle::SmallIcons);
        EXPECT_EQ(page.RBG_ANSICHT(), 2);
        EXPECT_TRUE(handled.isEmpty());
    });
}

TEST_F(FilePagesTest, OpenHandsTheFileToTheDesktopOnceAndOnlyWithAFile)
{
    writeFile(kTexte + "brief.doc");
    writeFile(kTexte + "LIESMICH");
    run([&](MYSHELLWINDOW &shell) {
        // One successful open is scripted for the start file named in the call below.
        shell.resize(1400, 900);
        const QString workFolder = currentFolder();
        // A start file: opened once, when the window opens on its page.
        ui.answerDesktop(true);
        shell.DATEIPROJEKTBEARBEITEN(QStringLiteral("Nord"), QStringLiteral("Texte"), QStringLiteral("LIESMICH"));
        WDTAPM *window = projectWindows(shell).value(0);
        ASSERT_TRUE(window);
        PM_TAB *page = filePage(*window, QStringLiteral("TEXTE"));
        ASSERT_TRUE(page);
        EXPECT_EQ(ui.openedDocuments(), QStringList{kTexte + "LIESMICH"});
        // The start file is emptied once it has been opened, so it is not opened again.
        EXPECT_TRUE(page->startFile().isEmpty());
        EXPECT_EQ(currentFolder(), workFolder);

        // Nothing selected: nothing opens, no box.
        const qsizetype boxes = ui.messages().size();
        // With nothing selected, neither the call nor the empty-area click opens anything or shows
        // a box.
        page->PB_BEARBEITEN();
        clickFile(*page, QString());
        EXPECT_EQ(ui.openedDocuments().size(), 1);
        EXPECT_FALSE(enabled(*page, "PB_BEARBEITEN"));

        // A click selects; a double click on an empty area opens the file selected before.
        clickFile(*page, QStringLiteral("brief.doc"));
        EXPECT_TRUE(enabled(*page, "PB_BEARBEITEN"));
        clickFile(*page, QString());
        EXPECT_FALSE(enabled(*page, "PB_BEARBEITEN"));
        auto *list = page->findChild<MyListView *>(QStringLiteral("LV_DATEIEN"));
        ui.answerDesktop(true);
        // A double click with no item opens brief.doc, the file selected before the empty-area
        // click disabled the button.
        emit list->mouseButtonDoubleClick(nullptr);
        EXPECT_EQ(ui.openedDocuments().mid(1), QStringList{kTexte + "brief.doc"});

        // The desktop's failure is told (AnOpenThatFailsNamesTheFileAndWhy).
        clickFile(*page, QStringLiteral("brief.doc"));
        ui.answerDesktop(false);
        ui.answerMessage(kv::MessageAnswer::Ok);
        // The failed attempt still counts among the opened documents, and it adds exactly one box.
        clickButton(*page, "PB_BEARBEITEN");
        EXPECT_EQ(ui.openedDocuments().size(), 3);
        EXPECT_EQ(ui.messages().size(), boxes + 1);
        EXPECT_EQ(currentFolder(), workFolder);
        EXPECT_TRUE(handled.isEmpty());
    });
}

// "Öffnen" that fails says so in a warning naming the file: no program opened
// it, or another workstation took it away since the list was read. The start
// file of an opening window is told the same way.
TEST_F(FilePagesTest, AnOpenThatFailsNamesTheFileAndWhy)
{
    for (const char *name : {"plan.xyz", "alt.doc", "brief.doc"})
        writeFile(kTexte + QString::fromLatin1(name));
    // %1 takes the full host path of the file.
    const QString noProgram = QStringLiteral("Kein Programm konnte die Datei\r\n%1\r\nöffnen.\r\n"
                                             "Bitte prüfen Sie, ob auf dem Desktop ein Programm für diesen "
                                             "Dateityp eingerichtet ist.");
    const QString gone = QStringLiteral("Die Datei\r\n%1\r\nist nicht mehr vorhanden.");
    const struct
    {
        const char *file;
        bool removedAfterListing;
        bool opens;
        QString text; // empty: no box
    } cases[] = {
        {"plan.xyz", false, false, noProgram.arg(kTexte + "plan.xyz")},
        {"alt.doc", true, false, gone.arg(kTexte + "alt.doc")},
        {"brief.doc", false, true, {}},
    };
    run([&](MYSHELLWINDOW &shell) {
        shell.resize(1400, 900);
        const qsizetype before = ui.messages().size();
        ui.answerDesktop(false);
        ui.answerMessage(kv::MessageAnswer::Ok);
        // plan.xyz is the start file and the desktop refuses it. Its box appears while the window
        // opens, before any case runs.
        shell.DATEIPROJEKTBEARBEITEN(QStringLiteral("Nord"), QStringLiteral("Texte"), QStringLiteral("plan.xyz"));
        WDTAPM *window = projectWindows(shell).value(0);
        ASSERT_TRUE(window);
        PM_TAB *page = filePage(*window, QStringLiteral("TEXTE"));
        ASSERT_TRUE(page);
        ASSERT_EQ(ui.messages().size(), before + 1) << "the start file";
        EXPECT_EQ(ui.messages().last().text, noProgram.arg(kTexte + "plan.xyz"));

        for (const auto &c : cases) {
            SCOPED_TRACE(c.file);
            const qsizetype boxes = ui.messages().size();
            clickFile(*page, QString::fromLatin1(c.file));
            // alt.doc is removed after it was listed and clicked, so the desktop is asked about a
            // file that no longer exists.
            if (c.removedAfterListing)
                ASSERT_TRUE(QFile::remove(prefix.host(kTexte + QString::fromLatin1(c.file))));
            ui.answerDesktop(c.opens);
            if (!c.text.isEmpty())
                ui.answerMessage(kv::MessageAnswer::Ok);
            clickButton(*page, "PB_BEARBEITEN");
            // The desktop is asked in every case, including the two that fail.
            EXPECT_EQ(ui.openedDocuments().last(), kTexte + QString::fromLatin1(c.file));
            if (c.text.isEmpty()) {
                EXPECT_EQ(ui.messages().size(), boxes);
                continue;
            }
            ASSERT_EQ(ui.messages().size(), boxes + 1);
            const kv::MessageRequest &box = ui.messages().last();
            EXPECT_EQ(box.text, c.text);
            EXPECT_EQ(box.caption, QStringLiteral("Datei öffnen"));
            EXPECT_EQ(box.icon, kv::MessageIcon::Warning);
            EXPECT_EQ(box.buttons, kv::MessageButtons::Ok);
            EXPECT_EQ(box.owner, page);
        }
        EXPECT_TRUE(handled.isEmpty());
    });
}

TEST_F(FilePagesTest, NewStartsTheDesktopsProgramAndMakesNoFile)
{
    // calc has arguments and writer has none. Both are found by the extension without its dot.
    const kv::StartRequest calc{.program = QStringLiteral("/usr/bin/tabellen"), .arguments = {"--calc"}};
    const kv::StartRequest writer{.program = QStringLiteral("textprogramm")};
    ui.setDefaultProgram(QStringLiteral("xls"), calc);
    ui.setDefaultProgram(QStringLiteral("doc"), writer);
    onFilePage(QStringLiteral("Nord"), QStringLiteral("TABELLEN"), [&](MYSHELLWINDOW &, WDTAPM &window, PM_TAB &page) {
        const QString workFolder = currentFolder();
        const QString dummy = prefix.host(kTabellen + "DUMMY.xls");
        struct Case
        {
            const char *what;
            QString mask;
            QStringList files;       // written after the last listing: the page does not show them
            QString lookedUp;        // empty: no program looked up
            QList<kv::StartRequest> started;
        };
        // A started program runs with the page's folder as its working folder.
        const kv::StartRequest calcHere{calc.program, calc.arguments, kTabellen};
        // *.* starts nothing. *.xls looks up DUMMY.xls even on an empty page, and a user's
        // DUMMY.xls the list does not show must survive.
        const Case cases[] = {
            {"every type: no program", "*.*", {}, {}, {}},
            {"an empty page by its type", "*.xls", {}, "DUMMY.xls", {calcHere}},
            {"a user's DUMMY.xls the list does not show", "*.xls", {"DUMMY.xls"}, "DUMMY.xls", {calcHere}},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.what);
            chooseMask(page, c.mask);
            for (const QString &file : c.files)
                prefix.writeFile(kTabellen + file, "Nutzerdaten");
            const qsizetype lookups = ui.programLookups().size();
            const qsizetype started = ui.startedPrograms().size();
            // One positive desktop answer is scripted for each program expected to start.
            for (qsizetype i = 0; i < c.started.size(); ++i)
                ui.answerDesktop(true);
            clickButton(page, "PB_NEU");
            EXPECT_EQ(ui.programLookups().mid(lookups), c.lookedUp.isEmpty() ? QStringList() : QStringList{c.lookedUp});
            EXPECT_EQ(ui.startedPrograms().mid(started), c.started);
            // DUMMY.xls exists only when the case wrote it, so PB_NEU never makes the file itself.
            EXPECT_EQ(QFile::exists(dummy), !c.files.isEmpty());
            EXPECT_EQ(currentFolder(), workFolder);
        }
        // The user's file is neither emptied nor erased; no file was made.
        EXPECT_EQ(bytes(dummy), QByteArray("Nutzerdaten"));
        QFile::remove(dummy);

        // A page that lists files: the program of the first one.
        writeFile(kTabellen + "b.xls");
        writeFile(kTabellen + "a.doc");
        chooseMask(page, QStringLiteral("*.*"));
        ASSERT_EQ(listedFiles(page), (QStringList{"a.doc", "b.xls"}));
        ui.answerDesktop(true);
        page.PB_NEU();
        EXPECT_EQ(ui.programLookups().last(), QStringLiteral("a.doc"));
        EXPECT_EQ(ui.startedPrograms().last(), (kv::StartRequest{writer.program, {}, kTabellen}));
        // The list is unchanged after being shown again, so PB_NEU made no file.
        showAgain(window, &page);
        EXPECT_EQ(listedFiles(page), (QStringList{"a.doc", "b.xls"}));
        EXPECT_TRUE(handled.isEmpty());
    });
}

TEST_F(FilePagesTest, DeleteAsksAndDropCopiesIntoThePagesFolder)
{
    writeFile(kTexte + "brief.doc");
    writeFile(kTexte + "alt.doc");
    // The import brief.doc is written with a date and then given new content.
    writeFile("C:\\IMPORT\\brief.doc", QDateTime(QDate(2026, 6, 1), QTime(8, 0, 0)));
    writeFile("C:\\IMPORT\\neu.doc");
    prefix.writeFile("C:\\IMPORT\\brief.doc", "neuer Brief");
    onFilePage(QStringLiteral("Nord"), QStringLiteral("TEXTE"), [&](MYSHELLWINDOW &, WDTAPM &, PM_TAB &page) {
        // Without a selection nothing is asked.
        const qsizetype boxes = ui.messages().size();
        // With nothing selected, no box is shown.
        page.PB_LOESCHEN();
        EXPECT_EQ(ui.messages().size(), boxes);

        clickFile(page, QStringLiteral("alt.doc"));
        const kv::MessageRequest question{.owner = &page,
                                          .text = QStringLiteral("Wollen Sie die Datei\r\n") + kTexte
                                                  + QStringLiteral("alt.doc\r\nwirklich löschen?"),
                                          .caption = QStringLiteral("Datei löschen"),
                                          .icon = kv::MessageIcon::Question,
                                          .buttons = kv::MessageButtons::YesNo,
                                          .defaultButton = kv::MessageAnswer::No};
        // No keeps alt.doc, and Yes removes it from the folder and from the list.
        ui.answerMessage(kv::MessageAnswer::No);
        page.PB_LOESCHEN();
        EXPECT_EQ(ui.messages().last(), question);
        EXPECT_EQ(listedFiles(page), (QStringList{"alt.doc", "brief.doc"}));
        ui.answerMessage(kv::MessageAnswer::Yes);
        page.PB_LOESCHEN();
        EXPECT_EQ(listedFiles(page), QStringList{"brief.doc"});
        EXPECT_FALSE(QFile::exists(prefix.host(kTexte + "alt.doc")));

        // Dropped files from the host: the existing one only after Yes, in order; the list follows.
        auto *list = page.findChild<MyListView *>(QStringLiteral("LV_DATEIEN"));
        const QString target = prefix.host(kTexte + "brief.doc");
        const QByteArray before = bytes(target);
        // A No to the overwrite question keeps the old brief.doc, but neu.doc from the same drop
        // is copied and listed.
        ui.answerMessage(kv::MessageAnswer::No);
        emit list->filesDropped({prefix.host("C:\\IMPORT\\brief.doc"), prefix.host("C:\\IMPORT\\neu.doc")});
        EXPECT_EQ(ui.messages().last().caption, QStringLiteral("Datei überschreiben?"));
        EXPECT_EQ(bytes(target), before);
        EXPECT_EQ(listedFiles(page), (QStringList{"brief.doc", "neu.doc"}));
        ui.answerMessage(kv::MessageAnswer::Yes);
        emit list->filesDropped({prefix.host("C:\\IMPORT\\brief.doc")});
        EXPECT_EQ(bytes(target), QByteArray("neuer Brief"));
        // Every scripted answer was used, so each drop with an existing name asked exactly once.
        EXPECT_EQ(ui.pendingAnswers(), 0);
        EXPECT_TRUE(handled.isEmpty());
    });
}
