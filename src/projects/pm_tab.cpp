#include "projects/pm_tab.h"

#include "projects/filelist.h"
#include "projects/importcopy.h"
#include "projects/listcolumns.h"
#include "projects/pm_menu.h"
#include "projects/projectmanagersettings.h"
#include "projects/projectstrace.h"

#include "acad/chdirpath.h"
#include "gui/startextern.h"
#include "settings/getfiletypes.h"
#include "tables/restoreworkpath.h"
#include "tables/server/filetools.h"

#include "platform/ui/uiservices.h"
#include "platform/winpath/winpath.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QPushButton>
#include <QScopeGuard>

namespace {

// The extension of a new file's type: the three characters after "*." of the
// mask ("*.doc" gives "doc"); empty for a mask that names no single type.
QString maskExtension(const QString &mask)
{
    const QString extension = mask.mid(2, 3);
    if (!mask.startsWith(QStringLiteral("*.")) || extension.isEmpty() || extension.contains(u'*')
        || extension.contains(u'?'))
        return {};
    return extension;
}

} // namespace

PM_TAB::PM_TAB(QWidget *owner, int id, QObject *server, const QString &languageLibrary)
    : TAB_PROJEKTE_DATEIEN(owner, id, server, languageLibrary)
{
    fileList()->setContextMenu(new PM_MENU(this));
    maskBox()->addItems(GETFILETYPES());
    RBG_ANSICHT(1);
    fileList()->showView(1);
    pushButton("PB_BEARBEITEN")->setEnabled(false);
    mStartFile.clear();
}

// The folder with its trailing backslash; empty when the project names none
// (a bare mask or name would mean the work folder).
QString PM_TAB::folder() const
{
    const QString trimmed = mFolder.trimmed();
    return trimmed.isEmpty() ? trimmed : winpath::withTrailingBackslash(trimmed);
}

void PM_TAB::TYP(const QString &mask)
{
    mMask = mask;
    CB_TYP(mask);
}

QTreeWidgetItem *PM_TAB::SELECTEDITEM() const
{
    return fileList()->fileItem(mSelectedName);
}

// --- Listing ---

void PM_TAB::CREATELISTVIEWCOLUMNS()
{
    using projects::ListColumn;
    projects::createListColumns(fileList(), {
        ListColumn{"NAME", 61005, "Name", 25},
        ListColumn{"GROESSE", 61006, "Größe", 10, Qt::AlignRight},
        ListColumn{"DATUM", 61007, "Geändert am", 10, Qt::AlignRight},
        ListColumn{"UHRZEIT", 61008, "Geändert um", 10, Qt::AlignRight},
        ListColumn{"DUMMY", 0, "", 1},
    });
}

void PM_TAB::CREATELISTVIEWITEMS()
{
    fileList()->listFiles(folder(), mMask.trimmed(), mImages.value(mIconIndex - 1));
}

void PM_TAB::refresh()
{
    CREATELISTVIEWITEMS();
}

// --- Settings and views ---

void PM_TAB::SHOW()
{
    switch (projects::viewNumber(projects::storedView(mName))) {
    case 1: VIEWICONS(); break;
    case 2: VIEWSMALLICONS(); break;
    case 3: VIEWLIST(); break;
    case 4: VIEWDETAIL(); break;
    default: break; // the view stays as it is
    }
    const QString mask = projects::storedFileMask(mName);
    TYP(mask.trimmed().isEmpty() ? QStringLiteral("*.*") : mask);
}

void PM_TAB::showEvent(QShowEvent *event)
{
    TAB_PROJEKTE_DATEIEN::showEvent(event);
    SHOW();
    refresh();
}

void PM_TAB::setView(int value)
{
    RBG_ANSICHT(value);
    MODIFYVIEW();
    if (!mName.isEmpty())
        projects::storeView(mName, projects::viewText(value));
}

void PM_TAB::VIEWICONS()
{
    setView(1);
}

void PM_TAB::VIEWSMALLICONS()
{
    setView(2);
}

void PM_TAB::VIEWLIST()
{
    setView(3);
}

void PM_TAB::VIEWDETAIL()
{
    setView(4);
}

void PM_TAB::MODIFYVIEW()
{
    fileList()->showView(RBG_ANSICHT());
}

// --- Events ---

void PM_TAB::BUTTONCLICK(QAbstractButton *control)
{
    // The view buttons are named as the views are stored.
    if (const int view = projects::viewNumber(control->objectName()))
        setView(view);
    TAB_PROJEKTE_DATEIEN::BUTTONCLICK(control);
}

void PM_TAB::LISTBOXSELECT(QComboBox *control)
{
    TAB_PROJEKTE_DATEIEN::LISTBOXSELECT(control);
    if (control != maskBox())
        return;
    mMask = CB_TYP();
    if (!mName.isEmpty())
        projects::storeFileMask(mName, mMask);
    CREATELISTVIEWITEMS();
}

void PM_TAB::LISTVIEWMOUSEBUTTONDOWN(MyListView *list, QTreeWidgetItem *item)
{
    if (item) {
        mSelectedName = projects::FileList::fileName(item);
        pushButton("PB_BEARBEITEN")->setEnabled(true);
    } else {
        pushButton("PB_BEARBEITEN")->setEnabled(false);
    }
    TAB_PROJEKTE_DATEIEN::LISTVIEWMOUSEBUTTONDOWN(list, item);
}

void PM_TAB::LISTVIEWMOUSEBUTTONDOUBLECLICK(MyListView *list, QTreeWidgetItem *item)
{
    TAB_PROJEKTE_DATEIEN::LISTVIEWMOUSEBUTTONDOUBLECLICK(list, item);
    PB_BEARBEITEN();
}

void PM_TAB::DROP(const QStringList &files)
{
    TAB_PROJEKTE_DATEIEN::DROP(files);
    if (!folder().isEmpty())
        projects::importCopy(this, files, folder());
    refresh();
}

void PM_TAB::CLOSE(QCloseEvent *event)
{
    mSelectedName.clear();
    TAB_PROJEKTE_DATEIEN::closeEvent(event);
}

void PM_TAB::closeEvent(QCloseEvent *event)
{
    CLOSE(event);
}

// --- Commands ---

void PM_TAB::PB_BEARBEITEN()
{
    QString name;
    if (!mStartFile.isEmpty()) {
        name = mStartFile;
        mStartFile.clear();
    } else {
        name = mSelectedName.trimmed();
    }
    const QString folder = this->folder();
    if (name.isEmpty() || folder.isEmpty())
        return;
    // The path is built from the folder itself: a change that fails must not
    // make the page open a file of the work folder.
    CHDIRPATH(folder);
    const auto restore = qScopeGuard([] { RESTOREWORKPATH(); });
    const QString path = folder + name;
    if (kv::ui().desktop->openDocument(path))
        return;
    qCDebug(projects::lcProjects).noquote() << "not opened:" << path;
    // A file another workstation took away since the list was read, or one
    // the desktop knows no program for: the user learns which, by its name.
    const QString text = winpath::Environment::instance().exists(path)
                             ? QStringLiteral("Kein Programm konnte die Datei\r\n%1\r\nöffnen.\r\n"
                                              "Bitte prüfen Sie, ob auf dem Desktop ein Programm für diesen Dateityp eingerichtet ist.")
                             : QStringLiteral("Die Datei\r\n%1\r\nist nicht mehr vorhanden.");
    kv::ui().messages->show({.owner = this,
                             .text = text.arg(path),
                             .caption = QStringLiteral("Datei öffnen"),
                             .icon = kv::MessageIcon::Warning});
}

void PM_TAB::PB_NEU()
{
    const QString folder = this->folder();
    QString file = fileList()->topLevelItemCount() > 0
                       ? projects::FileList::fileName(fileList()->topLevelItem(0)).trimmed()
                       : QString();
    CHDIRPATH(folder);
    const auto restore = qScopeGuard([] { RESTOREWORKPATH(); });
    if (file.isEmpty() || folder.isEmpty() || !tables::isRegularFile(folder + file)) {
        // The program is found by the name of a file of the page's type; no
        // such file is made, so none of the user's can be emptied or erased.
        const QString extension = maskExtension(CB_TYP());
        if (extension.isEmpty()) {
            qCDebug(projects::lcProjects).noquote() << "no file type for a new file:" << CB_TYP();
            return;
        }
        file = QStringLiteral("DUMMY.") + extension;
    }
    const kv::StartRequest program = kv::ui().desktop->defaultProgram(file);
    if (program.program.isEmpty()) {
        qCDebug(projects::lcProjects).noquote() << "no program for" << file;
        return;
    }
    StartExtern(program.program, folder, program.arguments);
}

void PM_TAB::PB_LOESCHEN()
{
    const QString folder = this->folder();
    if (mSelectedName.isEmpty() || folder.isEmpty())
        return;
    const QString path = folder + mSelectedName;
    const kv::MessageAnswer answer = kv::ui().messages->show(
        {.owner = this,
         .text = QStringLiteral("Wollen Sie die Datei\r\n") + path + QStringLiteral("\r\nwirklich löschen?"),
         .caption = QStringLiteral("Datei löschen"),
         .icon = kv::MessageIcon::Question,
         .buttons = kv::MessageButtons::YesNo,
         .defaultButton = kv::MessageAnswer::No});
    if (answer != kv::MessageAnswer::Yes)
        return;
    if (tables::eraseFile(path))
        mSelectedName.clear();
    else
        qCDebug(projects::lcProjects).noquote() << "file" << path << "not erased";
    CREATELISTVIEWITEMS();
}
