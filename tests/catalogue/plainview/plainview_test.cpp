/*
 * Tests of the plain view of the template table ZANT. They cover how the shell's hidden command
 * and the program's maintenance code open it and which menu commands reach it. They check how a
 * view switch, a record move, the button handlers or the close save a pending edit under a record
 * lock, and report a lock held elsewhere. Other tests cover the object id sent to a simulated CAD
 * system and the key order whose index file is built again when missing. Each test writes ZANT
 * through the fixture, opens a view on the fixture's shell and checks the file through a separate
 * handle, the boxes recorded by ui and the entries in handled.
 */
#include "catalogue/plainview/wdtafestsetz.h"

#include "acad/acadconnection.h"
#include "cadsim/acadapplication.h"
#include "cadsim/cadsystem.h"
#include "cadsim/journal.h"
#include "frame/myshellwindow.h"
#include "settings/globals.h"
#include "platform/registry/registry.h"
#include "platform/winpath/winpath.h"
#include "xbase/createtable.h"
#include "xbase/table.h"

#include "frame/emptyshellmenu.h"
#include "settings/registrykeys.h"
#include "gui/menugetid.h"
#include "gui/registryaccess.h"

#include "../../frame/framefixture.h"
#include "../../frame/menucommands.h"
#include "../../frame/start/startfixture.h"

#include "plainviewfixture.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableView>

// The current folder starts as SYS, so the later check proves the command moved it to the folder
// ZANT lives in.
TEST_F(PlainViewTest, TheHiddenCommandOpensTheTemplateTableInTheTableViewFromTheStartFolder)
{
    writeZant({"CODE_NR", "BESCHREIBU"}, {{"1010", "Wohngebiet"}});
    winpath::Environment::instance().setCurrentDir(QStringLiteral("C:\\ZONARA\\SYS"));
    shell->show();

    shell->EXTRASFESTSETZUNGEN();

    WDTAFESTSETZ *view = openedView();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->windowTitle(), "Zonara Korvanel 5 - Objekte vewalten");
    EXPECT_EQ(view->currentView(), frame::DataWindow::View::Browse);
    EXPECT_TRUE(view->BROWSER()->isVisible());
    EXPECT_EQ(winpath::Environment::instance().currentDir(), "C:\\ZONARA\\DBK\\");
    EXPECT_TRUE(shell->dataWindows().isEmpty());  // not one of the dropped tables
    EXPECT_TRUE(handled.isEmpty());
}

TEST_F(PlainViewTest, ItsMenuReachesTheViewExceptTheRecordCommandsOfThePlainDataWindow)
{
    writeZant({"CODE_NR", "OBJ_ID"}, {{"1010", "4711"}});
    WDTAFESTSETZ view(shell.get());
    // commandsWithoutTarget lists the menu commands that no slot of the view answers; exactly
    // these three record commands are expected.
    EXPECT_EQ(frametest::commandsWithoutTarget(&view, *view.menu()), (QStringList{"DS_NEU", "DS_DELETE", "DS_COPY"}));
    view.menu()->itemAction(15218)->trigger(); // "&Formular"
    EXPECT_EQ(view.currentView(), frame::DataWindow::View::Form);
    view.menu()->itemAction(15217)->trigger(); // "&Tabelle"
    EXPECT_EQ(view.currentView(), frame::DataWindow::View::Browse);
}

// ZANT is never written here, so opening fails: one open error naming ZANT goes to the handler,
// and no subwindow appears.
TEST_F(PlainViewTest, AMissingTemplateTableGoesToTheErrorHandlerAndOpensNothing)
{
    shell->EXTRASFESTSETZUNGEN();

    EXPECT_EQ(openedView(), nullptr);
    ASSERT_EQ(handled.size(), 1);
    EXPECT_EQ(handled.first().genCode(), kv::GenCode::Open);
    EXPECT_TRUE(handled.first().fileName().contains(QLatin1StringView("ZANT"), Qt::CaseInsensitive));
}

// The edit is set directly on the table server; the switch and then close() must each write it to
// the file.
TEST_F(PlainViewTest, AViewSwitchAndTheCloseSaveTheEditUnderARecordLock)
{
    writeZant({"CODE_NR"}, {{"1010"}});
    WDTAFESTSETZ view(shell.get());
    xbase::Table *table = view.tableServer();
    table->goTop();

    table->setValue(u"CODE_NR", QStringLiteral("2020"));
    view.ViewAs(frame::DataWindow::View::Form);
    EXPECT_EQ(storedCode(), "2020");

    table->setValue(u"CODE_NR", QStringLiteral("3030"));
    EXPECT_TRUE(view.close());
    EXPECT_EQ(storedCode(), "3030");

    // Nothing stays locked behind the save.
    xbase::Table other;
    other.open(kZant);
    other.goTop();
    // A fresh handle gets the lock only if the view released its own lock after saving.
    EXPECT_TRUE(other.lockRecord());
}

// Record 1 is locked by another handle before the view opens. close() must still return true after
// one warning, and the file must keep 1010.
TEST_F(PlainViewTest, ARecordLockedElsewhereIsReportedAndTheWindowStillCloses)
{
    writeZant({"CODE_NR"}, {{"1010"}});
    xbase::Table other;
    other.open(kZant);
    other.goTop();
    ASSERT_TRUE(other.lockRecord());
    WDTAFESTSETZ view(shell.get());
    view.tableServer()->goTop();
    view.tableServer()->setValue(u"CODE_NR", QStringLiteral("2020"));
    // The Ok answer is queued for the warning that close() raises.
    ui.answerMessage(kv::MessageAnswer::Ok);

    EXPECT_TRUE(view.close());

    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages().first().caption, "Änderungen speichern");
    EXPECT_EQ(ui.messages().first().text, "Datensatz konnte nicht gesperrt werden, Daten nicht gespeichert!");
    EXPECT_EQ(storedCode(), "1010");
}

// The id goes out as one quoted string with its quotes escaped by a backslash, so a") (bad is sent
// as "a\") (bad". An id holding a carriage return sends nothing, and so does a table without
// OBJ_ID.
TEST_F(PlainViewTest, ShowingTheElementsSendsTheObjectIdAsOneLispStringOrNothingWhenItCannotBeSent)
{
    struct Case
    {
        QStringList fields;
        QString objectId;
        QStringList sent;
    };
    const Case cases[] = {
        {{"CODE_NR", "OBJ_ID"}, QStringLiteral("A12"), {"(C:OBZEIG \"A12\") "}},
        {{"CODE_NR", "OBJ_ID"}, QStringLiteral("a\") (bad"), {"(C:OBZEIG \"a\\\") (bad\") "}},
        {{"CODE_NR", "OBJ_ID"}, QStringLiteral("A1\r(command \"erase\")"), {}},
        {{"CODE_NR"}, QString(), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.objectId.toStdString());
        // A fresh simulated CAD system for each case; its journal records what the view sends. The
        // connection is pointed at it before the view is made and reset at the end of the case.
        cadsim::CadSystem cad(kv::Registry::instance());
        cad.install();
        acad::connection().OACAD = kv::AutomationRef(cad.start());
        acad::connection().gcAcadVer = QStringLiteral("15.0");
        // The file is removed first because the field list changes between cases.
        QFile::remove(winpath::resolve(kZant));
        // The row is cut to the field count, so the last case writes CODE_NR only.
        writeZant(c.fields, {QStringList({QStringLiteral("1010"), c.objectId}).mid(0, c.fields.size())});
        {
            // The view lives in its own block, so it is gone before the journal is read.
            WDTAFESTSETZ view(shell.get());
            view.tableServer()->goTop();

            view.DDEOBJZEIG();
        }
        EXPECT_EQ(cad.journal().commands(), c.sent);
        acad::connection() = {};
    }
}

// The keys differ in case and one starts with a digit. Under UPPER(CODE_NR), "03030" comes before
// "A1010", which comes before "b2020", whereas record order would give b2020 first.
TEST_F(PlainViewTest, TheTableOpensInItsKeyOrderWhoseIndexFileComesBackAfterAReorganisationErasedIt)
{
    writeZant({"CODE_NR", "BESCHREIBU"}, {{"b2020", "zweite"}, {"A1010", "erste"}, {"03030", "dritte"}});
    const QString indexFile = winpath::resolve(QStringLiteral("C:\\ZONARA\\DBK\\ZANT.CDX"));
    for (const bool erased : {false, true}) {
        SCOPED_TRACE(erased ? "after the erase" : "first opening");
        // The second pass deletes the CDX, and opening the view must create it again with the same
        // order.
        if (erased)
            ASSERT_TRUE(QFile::remove(indexFile));
        WDTAFESTSETZ view(shell.get());
        xbase::Table *table = view.tableServer();
        EXPECT_EQ(table->orders().orderName(), "CODE_NR");
        EXPECT_EQ(table->orders().orderKey().toUpper(), "UPPER(CODE_NR)");
        QStringList keys;
        for (table->goTop(); !table->isEof(); table->skip())
            keys.append(table->valueTrimmed(u"CODE_NR").toString());
        EXPECT_EQ(keys, (QStringList{"03030", "A1010", "b2020"}));
        EXPECT_TRUE(QFile::exists(indexFile));
    }
}

// Another handle holds record 1's lock while the edit goes in through the browse model, so every
// save attempt is refused with the warning.
TEST_F(PlainViewTest, AnEditRefusedItsLockStaysShownButIsNeverWrittenOverTheRecordAnotherUserHolds)
{
    writeZant({"CODE_NR"}, {{"1010"}, {"2020"}});
    WDTAFESTSETZ view(shell.get());
    view.show();
    view.ViewAs(frame::DataWindow::View::Browse);
    xbase::Table other;
    other.open(kZant);
    other.goTop();
    ASSERT_TRUE(other.lockRecord());
    QAbstractItemModel *rows = view.BROWSER()->model();
    ASSERT_TRUE(rows->setData(rows->index(0, 0), QStringLiteral("9999")));

    // Each switch: the warning, nothing written, the edit still in the row.
    const QString warning = QStringLiteral("Datensatz konnte nicht gesperrt werden, Daten nicht gespeichert!");
    // Two answers for the two switches below; each switch tries to save and warns once.
    ui.answerMessage(kv::MessageAnswer::Ok);
    ui.answerMessage(kv::MessageAnswer::Ok);
    view.ViewAs(frame::DataWindow::View::Form);
    view.ViewAs(frame::DataWindow::View::Browse);
    EXPECT_EQ(messageTexts(), QStringList({warning, warning}));
    EXPECT_EQ(storedCode(), "1010");
    EXPECT_EQ(rows->data(rows->index(0, 0)).toString().trimmed(), "9999");

    // Leaving the record as the user does: the warning again, the edit dropped.
    ui.answerMessage(kv::MessageAnswer::Ok);
    // Making row 1 current is the record move. It warns a third time and drops the edit, so row 0
    // shows the file's 1010 again.
    view.BROWSER()->setCurrentIndex(rows->index(1, 0));
    EXPECT_EQ(messageTexts(), QStringList({warning, warning, warning}));
    EXPECT_EQ(view.tableServer()->valueTrimmed(u"CODE_NR").toString(), "2020");
    EXPECT_EQ(rows->data(rows->index(0, 0)).toString().trimmed(), "1010");
    // Even with the lock released the file still holds 1010, so none of the three refusals wrote
    // anything later.
    other.unlock();
    EXPECT_EQ(storedCode(), "1010");
    EXPECT_TRUE(handled.isEmpty());

    // The record menu's move takes the lock the same way; granted, the edit is written.
    view.menu()->itemAction(MENUGETID(view.menu(), u"GOTOP"))->trigger();
    view.tableServer()->setValue(u"CODE_NR", QStringLiteral("4040"));
    view.menu()->itemAction(MENUGETID(view.menu(), u"SKIPNEXT"))->trigger();
    EXPECT_EQ(storedCode(), "4040");
    EXPECT_EQ(ui.messages().size(), 3);
}

TEST_F(PlainViewTest, NoLockIsLeftBehindByASwitch)
{
    writeZant({"CODE_NR"}, {{"1010"}});
    WDTAFESTSETZ view(shell.get());
    view.tableServer()->goTop();
    view.tableServer()->setValue(u"CODE_NR", QStringLiteral("2020"));

    view.menu()->itemAction(15218)->trigger(); // "&Formular"

    EXPECT_EQ(storedCode(), "2020");
    xbase::Table other;
    other.open(kZant);
    other.goTop();
    // A fresh handle gets the lock only if the switch unlocked after saving.
    EXPECT_TRUE(other.lockRecord());
}

// The handlers are called with no buttons on the form. PB_NEU writes the pending edit and appends
// an empty record that stays unwritten, and PB_ABBRUCH returns to the browse view.
TEST_F(PlainViewTest, TheButtonHandlersWithoutButtonsSaveAndAppendOrGoBackToTheTable)
{
    writeZant({"CODE_NR"}, {{"1010"}});
    WDTAFESTSETZ view(shell.get());
    view.ViewAs(frame::DataWindow::View::Form);
    xbase::Table *table = view.tableServer();
    table->goTop();
    table->setValue(u"CODE_NR", QStringLiteral("2020"));

    view.PB_NEU();

    EXPECT_EQ(storedCode(), "2020");
    EXPECT_TRUE(table->isChanged()); // the new record, written when filled and left
    EXPECT_TRUE(table->valueTrimmed(u"CODE_NR").toString().isEmpty());
    view.PB_ABBRUCH();
    EXPECT_EQ(view.currentView(), frame::DataWindow::View::Browse);
}

// The program started with the maintenance code: its hidden command opens the view.
class HiddenCommandTest : public StartTest
{
protected:
    // Unsetting the Zonara variable keeps the maintenance code from carrying into later tests.
    ~HiddenCommandTest() override { qunsetenv("Zonara"); }
};

TEST_F(HiddenCommandTest, TheConfiguredCodeShowsTheCommandThatOpensThePlainView)
{
    // The product key's Wartungscode and the Zonara environment variable get the same value before
    // the application is made.
    RegistryWrite(QStringLiteral("LM"), frame::kProductKey, QStringLiteral("Wartungscode"), QStringLiteral("K9P2Z7"));
    qputenv("Zonara", "K9P2Z7");
    WDTAFESTSETZ::registerWindowClass();
    writeZant({"CODE_NR", "BESCHREIBU"}, {{"1010", "Wohngebiet"}});
    KOR2000 &app = makeApplication();
    // The checks run as the application's message loop, inside the shell window that START builds.
    app.setMessageLoop([&] {
        MYSHELLWINDOW *shell = app.APPLICATIONWINDOW();
        QAction *command = shell->shellMenu()->itemAction(22848);
        ASSERT_TRUE(command);
        command->trigger();
        const QList<QMdiSubWindow *> children = shell->mdiArea()->subWindowList();
        const auto opened = std::find_if(children.begin(), children.end(), [](const QMdiSubWindow *child) {
            return qobject_cast<WDTAFESTSETZ *>(child->widget()) != nullptr;
        });
        ASSERT_NE(opened, children.end());
        auto *view = qobject_cast<WDTAFESTSETZ *>((*opened)->widget());
        EXPECT_EQ(view->currentView(), frame::DataWindow::View::Browse);
        // One row: the single record writeZant put in.
        EXPECT_EQ(view->BROWSER()->model()->rowCount(), 1);
        shell->close();
    });
    app.START();
}
