// The shell: its construction, dropped and opened tables, the list of data
// windows, and how it closes.

#include "frame/standardshellwindow.h"
#include "frame/stddatawindow.h"

#include "gui/recordform.h"
#include "platform/winpath/winpath.h"
#include "xbase/defaults.h"
#include "xbase/table.h"

#include "framefixture.h"
#include "sampletable.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPageSetupDialog>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QUrl>

namespace {

// The application object as the shell sees it: something to ask to quit.
class Application : public QObject
{
    Q_OBJECT

public:
    // Q_INVOKABLE makes QUIT callable by name through Qt's meta-object system; quits counts the
    // calls so a test can tell whether the owner was asked to quit.
    Q_INVOKABLE void QUIT() { ++quits; }
    int quits = 0;
};

// A shell whose close query answers as told.
class AskingShell : public STANDARDSHELLWINDOW
{
public:
    using STANDARDSHELLWINDOW::STANDARDSHELLWINDOW;
    // The answer decides whether a close goes ahead; with false, close() returns false and the
    // window stays visible.
    bool QUERYCLOSE() override { return answer; }
    bool answer = true;
};

// application is declared before shell, so it is constructed first and destroyed after the shell
// that names it as its owner.
class ShellTest : public FrameTest
{
protected:
    // Copies the sample table to another name in the work folder.
    QString copySample(const QString &name) const
    {
        // Copies both the table and its .FPT memo file, replacing the last four characters of the
        // name, so "ERSTE.DBF" brings "C:\ZONARA\DBK\ERSTE.FPT"; the name must therefore end in a
        // four-character extension. The Windows-form path is returned because DROP and DOOPENFILE
        // take such paths.
        const QString target = QStringLiteral("C:\\ZONARA\\DBK\\") + name;
        QFile::copy(prefix.host(kSample), winpath::resolve(target));
        QFile::copy(prefix.host(QStringLiteral("C:\\ZONARA\\DBK\\BPLAENE.FPT")),
                    winpath::resolve(target.left(target.size() - 4) + QStringLiteral(".FPT")));
        return target;
    }

    // Window titles in the order the shell lists its data windows.
    QStringList captions(const STANDARDSHELLWINDOW &shell) const
    {
        QStringList titles;
        for (const STDDATAWINDOW *window : shell.dataWindows())
            titles.append(window->windowTitle());
        return titles;
    }

    Application application;
    STANDARDSHELLWINDOW shell{&application};
};

TEST_F(ShellTest, ConstructionSetsCaptionIconTimeAndHidesDeletedRecords)
{
    // Cleared first, so the check after construction shows the shell's constructor turns hiding of
    // deleted records back on.
    xbase::Defaults::setHideDeleted(false);
    AskingShell fresh;
    EXPECT_TRUE(xbase::Defaults::hideDeleted());
    EXPECT_EQ(fresh.windowTitle(), QStringLiteral("Standard MDI Application"));
    EXPECT_FALSE(fresh.windowIcon().isNull());
    EXPECT_TRUE(fresh.acceptDrops());
    // The clock is looked up by its object name in the status bar.
    const auto *time = fresh.statusBar()->findChild<QLabel *>(QStringLiteral("TimeOfDay"));
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->text(), QStringLiteral("09:30:05"));
    EXPECT_TRUE(fresh.dataWindows().isEmpty());
}

// The missing FEHLT.DBF between the two real files is skipped without any message, and the windows
// keep the drop order; "dritte.dbf" shows that a lowercase name opens as well. Each window starts
// in form view with its generated form visible, points back to the shell, and sees all
// kSampleRecords records.
TEST_F(ShellTest, DropOpensTheExistingFilesInOrderInTheFormView)
{
    const QString first = copySample(QStringLiteral("ERSTE.DBF"));
    const QString third = copySample(QStringLiteral("dritte.dbf"));
    shell.DROP({first, QStringLiteral("C:\\ZONARA\\DBK\\FEHLT.DBF"), third});

    ASSERT_EQ(shell.dataWindows().size(), 2);
    EXPECT_EQ(captions(shell), QStringList({QStringLiteral("Datenbank anzeigen: ") + first,
                                            QStringLiteral("Datenbank anzeigen: ") + third}));
    for (STDDATAWINDOW *window : shell.dataWindows()) {
        EXPECT_EQ(window->currentView(), frame::DataWindow::View::Form);
        ASSERT_NE(window->generatedForm(), nullptr);
        EXPECT_TRUE(window->generatedForm()->isVisibleTo(window));
        EXPECT_EQ(window->shell(), &shell);
        EXPECT_EQ(window->tableServer()->recCount(), frametest::kSampleRecords);
    }
    EXPECT_TRUE(ui.messages().isEmpty());
}

struct OpenCase
{
    const char *name;
    bool opens;
};

// Only names whose suffix is .dbf in either case open; "x.dbf.bak", "abc" and "dbf" each give one
// "Not a DBF file" box owned by the shell, three boxes in all.
TEST_F(ShellTest, OnlyNamesEndingInDbfOpen)
{
    const OpenCase cases[] = {
        {"C:\\ZONARA\\DBK\\klein.dbf", true},
        {"C:\\ZONARA\\DBK\\GROSS.DBF", true},
        {"C:\\ZONARA\\DBK\\x.dbf.bak", false},
        {"abc", false},
        {"dbf", false},
    };
    copySample(QStringLiteral("KLEIN.DBF"));
    copySample(QStringLiteral("GROSS.DBF"));
    // Counts the windows expected so far; it grows only for names that open.
    qsizetype windows = 0;
    for (const OpenCase &c : cases) {
        const QString name = QString::fromLatin1(c.name);
        // A box answer is queued only for the names that are expected to be refused.
        if (!c.opens)
            ui.answerMessage(kv::MessageAnswer::Ok);
        shell.DOOPENFILE(name);
        if (c.opens) {
            EXPECT_EQ(shell.dataWindows().size(), ++windows) << c.name;
            continue;
        }
        EXPECT_EQ(shell.dataWindows().size(), windows) << c.name;
        ASSERT_FALSE(ui.messages().isEmpty());
        const kv::MessageRequest expected{.owner = &shell,
                                          .text = QStringLiteral("Cannot open ") + name + QStringLiteral(" - Not a DBF file"),
                                          .caption = QStringLiteral("File Open Error")};
        EXPECT_EQ(ui.messages().last(), expected) << c.name;
    }
    EXPECT_EQ(ui.messages().size(), 3);
}

// REMOVECHILD ignores an object that is not listed, and ENDWINDOW on the middle window removes
// only that entry, keeping the order of the rest.
TEST_F(ShellTest, ListEmptiesAsTheDataWindowsClose)
{
    shell.DROP({copySample(QStringLiteral("A.DBF")), copySample(QStringLiteral("B.DBF")), copySample(QStringLiteral("C.DBF"))});
    ASSERT_EQ(shell.dataWindows().size(), 3);
    STDDATAWINDOW *second = shell.dataWindows().at(1);

    // Removing an object that is not listed changes nothing.
    QObject stranger;
    shell.REMOVECHILD(&stranger);
    EXPECT_EQ(shell.dataWindows().size(), 3);

    second->ENDWINDOW();
    EXPECT_EQ(captions(shell), QStringList({QStringLiteral("Datenbank anzeigen: C:\\ZONARA\\DBK\\A.DBF"),
                                            QStringLiteral("Datenbank anzeigen: C:\\ZONARA\\DBK\\C.DBF")}));
    shell.dataWindows().first()->FILECLOSE();
    // A data window's parent widget is its QMdiSubWindow; closing that frame and then deleting
    // closed windows empties both the shell's list and the MDI area.
    qobject_cast<QMdiSubWindow *>(shell.dataWindows().first()->parentWidget())->close();
    deleteClosedWindows();
    EXPECT_TRUE(shell.dataWindows().isEmpty());
    EXPECT_TRUE(shell.mdiArea()->subWindowList().isEmpty());
}

TEST_F(ShellTest, ArrangingPlacesTheChildWindows)
{
    // Shown and sized so the MDI viewport has real geometry to tile and cascade in.
    shell.resize(900, 700);
    shell.show();
    shell.DROP({copySample(QStringLiteral("A.DBF")), copySample(QStringLiteral("B.DBF")), copySample(QStringLiteral("C.DBF"))});
    const QList<QMdiSubWindow *> children = shell.mdiArea()->subWindowList(QMdiArea::CreationOrder);
    ASSERT_EQ(children.size(), 3);
    const QRect area = shell.mdiArea()->viewport()->rect();

    // After tiling, every child lies inside the viewport and no two children overlap.
    shell.WINDOWTILE();
    for (qsizetype i = 0; i < children.size(); ++i) {
        EXPECT_TRUE(area.contains(children[i]->geometry())) << i;
        for (qsizetype j = i + 1; j < children.size(); ++j)
            EXPECT_FALSE(children[i]->geometry().intersects(children[j]->geometry())) << i << ' ' << j;
    }

    // Cascaded, each window lies a step right of and below the one before it.
    shell.WINDOWCASCADE();
    QList<QPoint> corners;
    for (QMdiSubWindow *child : shell.mdiArea()->subWindowList(QMdiArea::StackingOrder))
        corners.append(child->pos());
    for (qsizetype i = 1; i < corners.size(); ++i) {
        EXPECT_GT(corners[i].x(), corners[i - 1].x()) << i;
        EXPECT_GT(corners[i].y(), corners[i - 1].y()) << i;
    }

    // The minimised windows go in a row along the bottom; the others stay.
    children[0]->showMinimized();
    children[2]->showMinimized();
    children[0]->move(200, 40);
    children[2]->move(300, 90);
    const QRect open = children[1]->geometry();
    shell.WINDOWICON();
    // Minimised windows line up from the bottom-left corner; with a viewport 600 high and a child
    // 30 high the second lands at y 570, its bottom row 599 being area.bottom(), and it starts at
    // x equal to the first one's width.
    EXPECT_EQ(children[0]->geometry().bottomLeft(), QPoint(0, area.bottom()));
    EXPECT_EQ(children[2]->pos(), QPoint(children[0]->width(), area.height() - children[2]->height()));
    EXPECT_EQ(children[1]->geometry(), open);
}

// The QPointer turning null shows that CLOSEALL deletes the windows, not merely hides them.
TEST_F(ShellTest, CloseAllDestroysEveryDataWindow)
{
    shell.DROP({copySample(QStringLiteral("A.DBF")), copySample(QStringLiteral("B.DBF"))});
    QPointer<STDDATAWINDOW> window = shell.dataWindows().first();
    shell.CLOSEALL();
    EXPECT_TRUE(shell.dataWindows().isEmpty());
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(shell.mdiArea()->subWindowList().isEmpty());
}

// While QUERYCLOSE says no, close() fails, the owner is not asked to quit and the shell stays
// visible; once it says yes, FILEEXIT hides the shell and calls QUIT exactly once.
TEST_F(ShellTest, ClosingAsksTheQueryThenTheOwnerQuits)
{
    AskingShell asking(&application);
    asking.show();
    asking.answer = false;
    EXPECT_FALSE(asking.close());
    EXPECT_EQ(application.quits, 0);
    EXPECT_TRUE(asking.isVisible());

    asking.answer = true;
    asking.FILEEXIT();
    EXPECT_EQ(application.quits, 1);
    EXPECT_FALSE(asking.isVisible());
}

// A data window whose parent is not a shell throws kv::Error, and the handler receives one Arg
// error whose text names STANDARDSHELLWINDOW.
TEST_F(ShellTest, DataWindowNeedsAShell)
{
    QWidget notAShell;
    EXPECT_THROW(STDDATAWINDOW(&notAShell, kSample, false), kv::Error);
    ASSERT_EQ(handled.size(), 1);
    EXPECT_EQ(handled.first().genCode(), kv::GenCode::Arg);
    EXPECT_TRUE(handled.first().description().contains(QStringLiteral("STANDARDSHELLWINDOW")));
}

// A file of non-dBASE bytes makes opening fail: the error reaches the handler with subsystem BASE
// and the file's name, and neither a data window nor an MDI sub-window is left behind.
TEST_F(ShellTest, TableThatCannotBeOpenedGoesToTheHandlerAndOpensNothing)
{
    prefix.writeFile(QStringLiteral("C:\\ZONARA\\DBK\\KAPUTT.DBF"), QByteArray("kein dBASE"));
    shell.DOOPENFILE(QStringLiteral("C:\\ZONARA\\DBK\\KAPUTT.DBF"));
    EXPECT_TRUE(shell.dataWindows().isEmpty());
    EXPECT_TRUE(shell.mdiArea()->subWindowList().isEmpty());
    ASSERT_EQ(handled.size(), 1);
    EXPECT_EQ(handled.first().subSystem(), QStringLiteral("BASE"));
    EXPECT_TRUE(handled.first().fileName().endsWith(QStringLiteral("KAPUTT.DBF"), Qt::CaseInsensitive));
}

// Copies every file under the xbase test data into one flat folder; the first file with a given
// name wins and later duplicates are skipped. Owner read and write rights are set so copies of
// read-only files can still be opened for writing.
TEST_F(ShellTest, TablesOfOtherProgramsOpenOrAreReported)
{
    // Every table of the corpus, with its memo and index files, in one folder.
    const QString folder = QStringLiteral("C:\\KORPUS\\");
    QDir().mkpath(prefix.host(QStringLiteral("C:\\")) + QStringLiteral("/KORPUS"));
    QStringList tables;
    QDirIterator it(testsupport::testDataDir() + QStringLiteral("/xbase"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo file(it.next());
        const QString target = prefix.host(QStringLiteral("C:\\KORPUS")) + u'/' + file.fileName();
        if (QFile::exists(target))
            continue;
        QFile::copy(file.filePath(), target);
        QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        if (file.suffix().compare(QStringLiteral("dbf"), Qt::CaseInsensitive) == 0)
            tables.append(folder + file.fileName());
    }
    // At least ten tables are required, so a missing corpus fails here instead of passing with
    // nothing checked.
    ASSERT_GE(tables.size(), 10);

    shell.DROP(tables);
    // Each dropped table either opens a window or produces exactly one handled error.
    EXPECT_EQ(shell.dataWindows().size() + handled.size(), tables.size());
    EXPECT_GE(shell.dataWindows().size(), tables.size() - handled.size());
    // Reading every cell in table view, switching back to form view and stepping one record
    // forward must run without failing for every table that opened.
    for (STDDATAWINDOW *window : shell.dataWindows()) {
        // Every cell can be shown in both views.
        window->VIEWTABLE();
        QAbstractItemModel *model = window->BROWSER()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            for (int column = 0; column < model->columnCount(); ++column)
                model->data(model->index(row, column));
        window->VIEWFORM();
        window->SKIPNEXT();
    }
    for (const kv::Error &error : handled)
        EXPECT_EQ(error.subSystem(), QStringLiteral("BASE")) << qPrintable(error.toString());
}

// One URL lies inside the mapped drive and one outside it; the inside file reaches the shell under
// its Windows path and opens, while the outside file gives one message naming its host path.
TEST_F(ShellTest, FilesDroppedByTheDesktopArriveAsWindowsPaths)
{
    const QString table = copySample(QStringLiteral("ABLAGE.DBF"));
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath(QStringLiteral("fremd.dbf"));
    QFile::copy(prefix.host(kSample), outside);

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(prefix.host(table)), QUrl::fromLocalFile(outside)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&shell, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    ui.answerMessage(kv::MessageAnswer::Ok);
    QCoreApplication::sendEvent(&shell, &drop);

    ASSERT_EQ(shell.dataWindows().size(), 1);
    EXPECT_EQ(shell.dataWindows().first()->windowTitle(), QStringLiteral("Datenbank anzeigen: ") + table);
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages().first().text.contains(outside));
}

// The file dialog is asked once with a *.dbf filter; when it is cancelled, FILEOPEN opens nothing
// more.
TEST_F(ShellTest, FileOpenOpensTheChosenTable)
{
    ui.answerFiles({kSample});
    shell.FILEOPEN();
    ASSERT_EQ(shell.dataWindows().size(), 1);
    ASSERT_EQ(ui.fileRequests().size(), 1);
    EXPECT_EQ(ui.fileRequests().first().filters.first().mask, QStringLiteral("*.dbf"));

    ui.cancelFiles();
    shell.FILEOPEN();
    EXPECT_EQ(shell.dataWindows().size(), 1);
}

// The dialog is a visible child as soon as FILEPRINTERSETUP returns, so it is shown without a
// modal wait; reject closes it so the test does not leave it open.
TEST_F(ShellTest, PrinterSetupOpensWithoutWaiting)
{
    shell.FILEPRINTERSETUP();
    auto *dialog = shell.findChild<QPageSetupDialog *>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    dialog->reject();
}

} // namespace

#include "shell_test.moc"
