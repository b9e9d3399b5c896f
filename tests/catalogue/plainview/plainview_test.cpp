#include "catalogue/plainview/wdtafestsetz.h"

#include "acad/acadconnection.h"
#include "cadsim/acadapplication.h"
#include "cadsim/cadsystem.h"
#include "cadsim/journal.h"
#include "frame/myshellwindow.h"
#include "frame/settings/globals.h"
#include "platform/registry/registry.h"
#include "platform/winpath/winpath.h"
#include "xbase/createtable.h"
#include "xbase/table.h"

#include "../../frame/framefixture.h"
#include "../../frame/menucommands.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

const QString kZant = QStringLiteral("C:\\ZONARA\\DBK\\ZANT.DBF");

// Writes ZANT with the given fields (C 20 each) and one record per row.
void writeZant(const QStringList &fields, const QList<QStringList> &rows)
{
    QList<xbase::FieldDef> structure;
    for (const QString &field : fields)
        structure.append({field, 'C', 20, 0});
    xbase::createTable(kZant, structure);
    xbase::Table table;
    table.open(kZant);
    for (const QStringList &row : rows) {
        table.append();
        for (qsizetype i = 0; i < row.size(); ++i)
            table.setValue(int(i) + 1, row.at(i));
        table.save();
    }
    table.close();
}

// The first record's CODE_NR as another handle reads it from the file.
QString storedCode()
{
    xbase::Table table;
    table.open(kZant, xbase::OpenOptions().setReadOnly(true));
    table.goTop();
    return table.valueTrimmed(u"CODE_NR").toString();
}

} // namespace

// The frame's test environment with the start folder the work folder, the
// window class registered and a shell.
class PlainViewTest : public FrameTest
{
protected:
    PlainViewTest()
    {
        globals().gcStartDrive = QStringLiteral("C:\\");
        globals().gcStartDir = QStringLiteral("\\ZONARA\\DBK");
        WDTAFESTSETZ::registerWindowClass();
        shell = std::make_unique<MYSHELLWINDOW>();
    }

    ~PlainViewTest() override
    {
        shell.reset();
        acad::connection() = {};
        globals().gcStartDrive.clear();
        globals().gcStartDir.clear();
    }

    // The plain view the shell opened; null when none.
    WDTAFESTSETZ *openedView() const
    {
        const QList<QMdiSubWindow *> children = shell->mdiArea()->subWindowList();
        return children.isEmpty() ? nullptr : qobject_cast<WDTAFESTSETZ *>(children.first()->widget());
    }

    std::unique_ptr<MYSHELLWINDOW> shell;
};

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
    EXPECT_EQ(frametest::commandsWithoutTarget(&view, *view.menu()), (QStringList{"DS_NEU", "DS_DELETE", "DS_COPY"}));
    view.menu()->itemAction(15218)->trigger(); // "&Formular"
    EXPECT_EQ(view.currentView(), frame::DataWindow::View::Form);
    view.menu()->itemAction(15217)->trigger(); // "&Tabelle"
    EXPECT_EQ(view.currentView(), frame::DataWindow::View::Browse);
}

TEST_F(PlainViewTest, AMissingTemplateTableGoesToTheErrorHandlerAndOpensNothing)
{
    shell->EXTRASFESTSETZUNGEN();

    EXPECT_EQ(openedView(), nullptr);
    ASSERT_EQ(handled.size(), 1);
    EXPECT_EQ(handled.first().genCode(), kv::GenCode::Open);
    EXPECT_TRUE(handled.first().fileName().contains(QLatin1StringView("ZANT"), Qt::CaseInsensitive));
}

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
    EXPECT_TRUE(other.lockRecord());
}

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
    ui.answerMessage(kv::MessageAnswer::Ok);

    EXPECT_TRUE(view.close());

    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages().first().caption, "Änderungen speichern");
    EXPECT_EQ(ui.messages().first().text, "Datensatz konnte nicht gesperrt werden, Daten nicht gespeichert!");
    EXPECT_EQ(storedCode(), "1010");
}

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
        cadsim::CadSystem cad(kv::Registry::instance());
        cad.install();
        acad::connection().OACAD = kv::AutomationRef(cad.start());
        acad::connection().gcAcadVer = QStringLiteral("15.0");
        QFile::remove(winpath::resolve(kZant));
        writeZant(c.fields, {QStringList({QStringLiteral("1010"), c.objectId}).mid(0, c.fields.size())});
        {
            WDTAFESTSETZ view(shell.get());
            view.tableServer()->goTop();

            view.DDEOBJZEIG();
        }
        EXPECT_EQ(cad.journal().commands(), c.sent);
        acad::connection() = {};
    }
}
