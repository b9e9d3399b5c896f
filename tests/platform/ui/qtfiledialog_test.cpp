/*
 * Drives the program's file and folder choosers through the file dialog service inside their modal
 * loops. Each test queues an action with whenShown, then calls chooseFiles or chooseFolder, which
 * blocks until that action accepts or rejects the dialog. The fixture puts two drawings on drive
 * C: of a temporary prefix. It also routes the dialog's own messages to a scripted UI, so tests
 * can count them.
 */
#include "dialogdriver.h"
#include "tempprefix.h"

#include "platform/ui/drivefiledialog.h"
#include "platform/ui/qtfiledialogservice.h"
#include "platform/ui/scriptedui.h"
#include "platform/ui/uiservices.h"
#include "platform/winpath/winpath.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTemporaryDir>

#include <functional>

namespace {

class QtFileDialogTest : public ::testing::Test
{
protected:
    // Two files that differ in case and extension, so the filter and case checks have both a .dwg
    // and a .DXF in C:\ZONARA\DBK.
    void SetUp() override
    {
        mPrefix.writeFile(QStringLiteral("C:\\ZONARA\\DBK\\plan.dwg"), "DWG");
        mPrefix.writeFile(QStringLiteral("C:\\ZONARA\\DBK\\Plan2.DXF"), "DXF");
    }

    // cleanPath makes host paths comparable with the dialog's directory, which the tests pass
    // through cleanPath too.
    QString host(const QString &windowsPath) const { return QDir::cleanPath(mPrefix.host(windowsPath)); }

    testsupport::TempPrefix mPrefix;
    kv::ScriptedUi mUi; // catches the messages the dialog shows itself
    // Only the message service is replaced. The scope takes mUi's address, so mUi must be declared
    // first; members are destroyed in reverse, so the scope ends before mUi.
    kv::UiScope mScope{{.messages = &mUi}};
    kv::QtFileDialogService mService;
};

// Two filters, the second with two patterns, so both the listed form of a multi-pattern filter and
// the one-based index can be checked.
const QList<kv::FileFilter> kFilters{{QStringLiteral("AutoCAD-Zeichnungen"), QStringLiteral("*.DWG")},
                                     {QStringLiteral("Austauschdateien"), QStringLiteral("*.DXF;*.DWG")}};

// Finds the name field by its Qt object name; when the field is missing, ASSERT returns from this
// helper only and the calling test goes on.
void typeName(QFileDialog *dialog, const QString &text)
{
    auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    edit->setText(text);
}

// One run of the open dialog: act drives the shown dialog, and expected holds the files and the
// one-based filter index the service should return.
struct OpenCase
{
    const char *name;
    bool multiSelect;
    std::function<void(kv::DriveFileDialog *)> act;
    kv::FileChoice expected;
};

} // namespace

TEST_F(QtFileDialogTest, OpenGivesWindowsPathsAndTheChosenFilter)
{
    // The first filter in the text form the dialog lists, so one case can select it by that text.
    const QString first = kv::QtFileDialogService::nameFilter(kFilters[0]);
    const OpenCase cases[] = {
        {"keeps the second filter", false,
         [](kv::DriveFileDialog *d) { typeName(d, QStringLiteral("plan.dwg")); d->accept(); },
         {{QStringLiteral("C:\\ZONARA\\DBK\\plan.dwg")}, 2}},
        {"switches to the first filter", false,
         [first](kv::DriveFileDialog *d) { d->selectNameFilter(first); typeName(d, QStringLiteral("plan.dwg")); d->accept(); },
         {{QStringLiteral("C:\\ZONARA\\DBK\\plan.dwg")}, 1}},
        {"several files", true,
         [](kv::DriveFileDialog *d) { typeName(d, QStringLiteral("\"plan.dwg\" \"Plan2.DXF\"")); d->accept(); },
         {{QStringLiteral("C:\\ZONARA\\DBK\\plan.dwg"), QStringLiteral("C:\\ZONARA\\DBK\\Plan2.DXF")}, 2}},
        {"cancelled", false, [](kv::DriveFileDialog *d) { d->reject(); }, {{}, 2}},
    };
    for (const OpenCase &c : cases) {
        QStringList filters;
        QString selectedFilter;
        QString folder;
        QString title;
        QFileDialog::FileMode mode = QFileDialog::AnyFile;
        // Queued before chooseFiles blocks: it records what the service handed to the dialog, then
        // act accepts or rejects it.
        testsupport::whenShown<kv::DriveFileDialog>([&](kv::DriveFileDialog *dialog) {
            filters = dialog->nameFilters();
            selectedFilter = dialog->selectedNameFilter();
            folder = QDir::cleanPath(dialog->directory().absolutePath());
            title = dialog->windowTitle();
            mode = dialog->fileMode();
            c.act(dialog);
        });
        // filterIndex 2 is one-based and selects the second filter; even a cancel still reports 2,
        // as the last case expects.
        const kv::FileChoice choice = mService.chooseFiles({.title = QStringLiteral("Zeichnung öffnen"),
                                                            .filters = kFilters,
                                                            .filterIndex = 2,
                                                            .initialFolder = QStringLiteral("c:\\zonara\\dbk"),
                                                            .multiSelect = c.multiSelect});
        EXPECT_EQ(choice, c.expected) << c.name;
        // Semicolon-separated patterns of a filter are listed with spaces between them.
        EXPECT_EQ(filters, (QStringList{QStringLiteral("AutoCAD-Zeichnungen (*.DWG)"),
                                        QStringLiteral("Austauschdateien (*.DXF *.DWG)")}))
            << c.name;
        EXPECT_EQ(selectedFilter, QStringLiteral("Austauschdateien")) << c.name; // the list shows labels only
        EXPECT_EQ(folder, host(QStringLiteral("C:\\ZONARA\\DBK"))) << c.name;
        EXPECT_EQ(title, QStringLiteral("Zeichnung öffnen")) << c.name;
        EXPECT_EQ(mode, c.multiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile) << c.name;
    }
    // The service shows no message of its own in any open case.
    EXPECT_TRUE(mUi.messages().isEmpty());
}

TEST_F(QtFileDialogTest, SaveGivesANewNameInTheCurrentFolder)
{
    // Sets the current folder that a save dialog with no initial folder opens in.
    ASSERT_TRUE(winpath::Environment::instance().setCurrentDir(QStringLiteral("C:\\ZONARA\\SYS")));
    QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
    QString folder;
    testsupport::whenShown<kv::DriveFileDialog>([&](kv::DriveFileDialog *dialog) {
        acceptMode = dialog->acceptMode();
        folder = QDir::cleanPath(dialog->directory().absolutePath());
        dialog->accept(); // the name given by the caller
    });
    const kv::FileChoice choice = mService.chooseFiles({.mode = kv::FileDialogMode::Save,
                                                        .filters = {{QStringLiteral("Export"), QStringLiteral("*.PED")}},
                                                        .initialName = QStringLiteral("Alle Projekte.PED")});
    EXPECT_EQ(acceptMode, QFileDialog::AcceptSave);
    EXPECT_EQ(folder, host(QStringLiteral("C:\\ZONARA\\SYS")));
    // The given initial name is joined to the current folder, and with a single filter the index
    // is 1.
    EXPECT_EQ(choice, (kv::FileChoice{{QStringLiteral("C:\\ZONARA\\SYS\\Alle Projekte.PED")}, 1}));
}

TEST_F(QtFileDialogTest, AFileOutsideTheDrivesIsRefusedAndTheDialogStaysOpen)
{
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    QFile file(outside.filePath(QStringLiteral("fremd.dwg")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    bool stayedOpen = false;
    testsupport::whenShown<kv::DriveFileDialog>([&](kv::DriveFileDialog *dialog) {
        // The dialog can still be pointed at a host folder outside every drive; accepting a file
        // there must be refused.
        dialog->setDirectory(outside.path());
        typeName(dialog, QStringLiteral("fremd.dwg"));
        dialog->accept();
        // Read right after accept: a refused file leaves the dialog visible, so the test rejects
        // it itself to end the modal call.
        stayedOpen = dialog->isVisible();
        dialog->reject();
    });
    const kv::FileChoice choice = mService.chooseFiles({.title = QStringLiteral("Zeichnung öffnen"), .filters = kFilters});

    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(choice.isCancelled());
    // Exactly one warning, captioned with the dialog's title and listing the drives C: and H:.
    ASSERT_EQ(mUi.messages().size(), 1);
    const kv::MessageRequest &warning = mUi.messages().first();
    EXPECT_EQ(warning.icon, kv::MessageIcon::Warning);
    EXPECT_EQ(warning.caption, QStringLiteral("Zeichnung öffnen"));
    EXPECT_TRUE(warning.text.contains(QStringLiteral("liegt auf keinem Laufwerk des Programms")));
    EXPECT_TRUE(warning.text.contains(QStringLiteral("auf einem der Laufwerke C:, H:")));
}

TEST_F(QtFileDialogTest, FolderChooserGivesTheFolderInWindowsForm)
{
    struct Case { const char *name; bool accept; QString expected; };
    // A cancelled chooser returns an empty string instead of a folder.
    const Case cases[] = {{"chosen", true, QStringLiteral("C:\\ZONARA\\SYS")}, {"cancelled", false, QString()}};
    for (const Case &c : cases) {
        QString title;
        testsupport::whenShown<kv::DriveFileDialog>([&](kv::DriveFileDialog *dialog) {
            title = dialog->windowTitle();
            EXPECT_EQ(dialog->fileMode(), QFileDialog::Directory);
            if (!c.accept)
                return dialog->reject();
            dialog->setDirectory(host(QStringLiteral("C:\\ZONARA")));
            // Typing SYS in a folder chooser at C:\ZONARA and accepting picks that subfolder,
            // returned in upper-case Windows form.
            typeName(dialog, QStringLiteral("SYS"));
            dialog->accept();
        });
        EXPECT_EQ(mService.chooseFolder({.title = QStringLiteral("Projektordner wählen")}), c.expected) << c.name;
        EXPECT_EQ(title, QStringLiteral("Projektordner wählen")) << c.name;
    }
}

// The folder chooser starts at the folder asked for, else at its nearest
// existing parent, else at the root of the current drive.
TEST_F(QtFileDialogTest, TheFolderChooserStartsAtTheFolderItIsGiven)
{
    const struct
    {
        QString asked;
        QString shown;
    } cases[] = {
        {QStringLiteral("C:\\ZONARA\\SYS\\"), QStringLiteral("C:\\ZONARA\\SYS")},
        {QStringLiteral("c:\\zonara\\dbk"), QStringLiteral("C:\\ZONARA\\DBK")},
        {QStringLiteral("C:\\ZONARA\\NEU\\PROJEKTE\\"), QStringLiteral("C:\\ZONARA")},
        {QString(), QStringLiteral("C:\\")},
        {QStringLiteral("Projekte"), QStringLiteral("C:\\")},
    };
    for (const auto &c : cases) {
        QString shown;
        testsupport::whenShown<kv::DriveFileDialog>([&](kv::DriveFileDialog *dialog) {
            // Read before reject closes the dialog.
            shown = dialog->windowsFolder();
            dialog->reject();
        });
        mService.chooseFolder({.title = QStringLiteral("Ordner"), .initialFolder = c.asked});
        EXPECT_EQ(shown, c.shown) << qPrintable(c.asked);
    }
}

namespace {

// Every text the dialog shows: titles, labels, fields, lists and tips.
QStringList visibleTexts(QWidget *dialog)
{
    // Starts with the title, then adds the tooltip and any text of each visible child; item views
    // add column 0 of each row under their root.
    QStringList texts{dialog->windowTitle()};
    for (QWidget *widget : dialog->findChildren<QWidget *>()) {
        // Hidden children show nothing to the user, so they are skipped.
        if (!widget->isVisible())
            continue;
        texts << widget->toolTip();
        if (auto *label = qobject_cast<QLabel *>(widget))
            texts << label->text();
        if (auto *edit = qobject_cast<QLineEdit *>(widget))
            texts << edit->text();
        if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        }
        if (auto *view = qobject_cast<QAbstractItemView *>(widget); view && view->model()) {
            const QModelIndex root = view->rootIndex();
            for (int row = 0; row < view->model()->rowCount(root); ++row)
                texts << view->model()->index(row, 0, root).data().toString();
        }
    }
    return texts;
}

} // namespace

TEST_F(QtFileDialogTest, ChoosersShowTheDrivesInWindowsFormOnly)
{
    for (const QFileDialog::FileMode mode : {QFileDialog::ExistingFile, QFileDialog::Directory}) {
        kv::DriveFileDialog dialog(nullptr, QStringLiteral("Zeichnung öffnen"), QStringLiteral("c:\\zonara\\dbk"));
        dialog.setFileMode(mode);
        dialog.show();
        QApplication::processEvents();

        // The look-in box lists each ancestor of the current folder, then the root of each other
        // drive.
        auto *lookIn = dialog.findChild<QComboBox *>(QStringLiteral("windowsLookIn"));
        ASSERT_TRUE(lookIn && lookIn->isVisible());
        EXPECT_EQ(lookIn->currentText(), QStringLiteral("C:\\ZONARA\\DBK"));
        QStringList items;
        for (int i = 0; i < lookIn->count(); ++i)
            items << lookIn->itemText(i);
        EXPECT_EQ(items, (QStringList{QStringLiteral("C:\\"), QStringLiteral("C:\\ZONARA"), QStringLiteral("C:\\ZONARA\\DBK"),
                                      QStringLiteral("H:\\")}));
        for (const QString &text : visibleTexts(&dialog)) {
            // No shown text may carry the prefix's host path or a drive_c folder name.
            EXPECT_FALSE(text.contains(mPrefix.path()) || text.contains(QStringLiteral("drive_c"))) << qPrintable(text);
        }

        // An entry of the list takes the dialog there; above a drive's root it does not go.
        lookIn->setCurrentIndex(0);
        // setCurrentIndex does not emit activated, which Qt emits only on a user's choice, so the
        // signal is emitted by hand.
        emit lookIn->activated(0);
        QApplication::processEvents();
        EXPECT_EQ(dialog.windowsFolder(), QStringLiteral("C:\\"));
        auto *up = dialog.findChild<QToolButton *>(QStringLiteral("toParentButton"));
        ASSERT_TRUE(up);
        EXPECT_FALSE(up->isEnabled());
        dialog.setDirectory(mPrefix.path());
        QApplication::processEvents();
        QApplication::processEvents();
        EXPECT_EQ(dialog.windowsFolder(), QStringLiteral("C:\\")) << "back on the drive";
    }
}

TEST_F(QtFileDialogTest, AWindowsPathTypedIntoTheNameFieldIsTaken)
{
    struct Case
    {
        const char *name;
        bool folders;
        QString typed;
        QString chosen;
    };
    // The file is typed in another case and another folder than the initial one; the result takes
    // the name as stored, plan.dwg.
    const Case cases[] = {
        {"a file in another folder", false, QStringLiteral("c:\\zonara\\dbk\\PLAN.DWG"), QStringLiteral("C:\\ZONARA\\DBK\\plan.dwg")},
        {"a folder", true, QStringLiteral("C:\\zonara\\sys"), QStringLiteral("C:\\ZONARA\\SYS")},
    };
    for (const Case &c : cases) {
        testsupport::whenShown<kv::DriveFileDialog>([&](kv::DriveFileDialog *dialog) {
            typeName(dialog, c.typed);
            ASSERT_TRUE(dialog->acceptButton());
            EXPECT_TRUE(dialog->acceptButton()->isEnabled()) << c.name;
            dialog->accept();
            // If the typed path was refused, rejecting ends the modal call, so the test fails on
            // the result instead of hanging.
            if (dialog->isVisible())
                dialog->reject();
        });
        // A folder case takes chooseFolder's string; a file case takes the first file, or an empty
        // string when the choice was cancelled.
        const QString chosen = c.folders ? mService.chooseFolder({.title = QStringLiteral("Ordner")})
                                         : mService.chooseFiles({.title = QStringLiteral("Datei"),
                                                                 .initialFolder = QStringLiteral("C:\\ZONARA\\SYS")})
                                               .files.value(0);
        EXPECT_EQ(chosen, c.chosen) << c.name;
    }

    // A folder typed into a file chooser opens it.
    kv::DriveFileDialog dialog(nullptr, QStringLiteral("Datei"), QStringLiteral("C:\\ZONARA"));
    dialog.show();
    typeName(&dialog, QStringLiteral("c:\\zonara\\sys"));
    // In a file chooser a typed folder is entered instead of chosen, so the dialog stays open at
    // that folder.
    dialog.accept();
    QApplication::processEvents();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.windowsFolder(), QStringLiteral("C:\\ZONARA\\SYS"));
}

// The user's home folder is the drive H: in every chooser: a drawing is opened
// from there and an export saved there, in Windows form.
TEST_F(QtFileDialogTest, TheHomeFolderIsReachedAsDriveH)
{
    // The host folder that drive H: maps to; if it is empty, H: is not set up and the test stops.
    const QString home = winpath::Environment::instance().hostFolderOf(u'H');
    ASSERT_FALSE(home.isEmpty());
    ASSERT_TRUE(QDir().mkpath(home + QStringLiteral("/Pläne")));
    QFile drawing(home + QStringLiteral("/Pläne/Altbestand.dwg"));
    ASSERT_TRUE(drawing.open(QIODevice::WriteOnly));
    drawing.close();

    struct Case
    {
        const char *what;
        kv::FileDialogMode mode;
        QString typed;
        QString chosen;
    };
    // Open finds the file whatever case is typed and returns the name as stored; save joins the
    // new name to H:\.
    const Case cases[] = {
        {"open from the home folder", kv::FileDialogMode::Open, QStringLiteral("h:\\pläne\\altbestand.DWG"),
         QStringLiteral("H:\\Pläne\\Altbestand.dwg")},
        {"save into the home folder", kv::FileDialogMode::Save, QStringLiteral("Alle Projekte.PED"),
         QStringLiteral("H:\\Alle Projekte.PED")},
    };
    for (const Case &c : cases) {
        QString folder;
        QStringList items;
        testsupport::whenShown<kv::DriveFileDialog>([&](kv::DriveFileDialog *dialog) {
            auto *lookIn = dialog->findChild<QComboBox *>(QStringLiteral("windowsLookIn"));
            ASSERT_TRUE(lookIn);
            // The drive is picked from the look-in list and activated by hand, as above.
            const int drive = lookIn->findText(QStringLiteral("H:\\"));
            ASSERT_GE(drive, 0);
            lookIn->setCurrentIndex(drive);
            emit lookIn->activated(drive);
            QApplication::processEvents();
            folder = dialog->windowsFolder();
            for (int i = 0; i < lookIn->count(); ++i)
                items << lookIn->itemText(i);
            typeName(dialog, c.typed);
            dialog->accept();
            if (dialog->isVisible())
                dialog->reject();
        });
        const kv::FileChoice choice = mService.chooseFiles(
            {.mode = c.mode, .title = QStringLiteral("Datei"), .filters = {{QStringLiteral("Alle Dateien"), QStringLiteral("*.*")}}});
        EXPECT_EQ(folder, QStringLiteral("H:\\")) << c.what;
        EXPECT_EQ(items, (QStringList{QStringLiteral("C:\\"), QStringLiteral("H:\\")})) << c.what;
        EXPECT_EQ(choice.files, QStringList{c.chosen}) << c.what;
    }
    EXPECT_TRUE(mUi.messages().isEmpty());
}
