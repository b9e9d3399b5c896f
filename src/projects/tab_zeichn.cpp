/*
 * Gives the drawings page its behaviour on top of the inherited form. It lists the files of the
 * project's drawing folder and keeps a record in the page's own drawing table for each drawing and
 * each change date. It shows the dates and the note of the chosen drawing and a preview of DWG
 * files, and it opens, creates, attaches, deletes and imports drawings through the CAD automation
 * calls. The project record comes from the owner's server and supplies the folders. Each command
 * holds a Command, which holds back refreshing until the outermost command ends. Before the
 * drawing table moves, keepNote writes the typed note into the record it belongs to.
 */
#include "projects/tab_zeichn.h"

#include "projects/balancetable.h"
#include "projects/balanceviewers.h"
#include "projects/dbzeichn.h"
#include "projects/drawingkey.h"
#include "projects/drawingrecords.h"
#include "projects/filelist.h"
#include "projects/importcopy.h"
#include "projects/listcolumns.h"
#include "projects/opendrawing.h"
#include "projects/pm_menu.h"
#include "projects/wdtapm.h"
#include "projects/projectmanagersettings.h"
#include "projects/projectstrace.h"

#include "acad/acadcmd.h"
#include "acad/acadnew.h"
#include "acad/acadopendwg.h"
#include "acad/acadsetprop.h"
#include "acad/acadshow.h"
#include "acad/acadstart.h"
#include "acad/chdirpath.h"
#include "acad/chkoleopen.h"
#include "acad/commandstrings.h"
#include "acad/embeddwgthumbnail.h"
#include "acad/newdrawingowner.h"
#include "acad/setacadcaption.h"
#include "acad/wdlgacadstart.h"
#include "platform/automation/windowdirectory.h"
#include "settings/loadlangstring.h"
#include "settings/logging.h"
#include "tables/restoreworkpath.h"
#include "platform/error/errorhandler.h"
#include "gui/mydir.h"
#include "gui/windowclasses.h"
#include "frame/resources/resourceclasses.h"
#include "tables/server/filetools.h"

#include "platform/cadcontrols/controlsite.h"
#include "platform/cadcontrols/dwgthumbnailwidget.h"
#include "platform/error/error.h"
#include "platform/text/germandate.h"
#include "platform/text/lettercase.h"
#include "platform/ui/uiservices.h"
#include "platform/winpath/winpath.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QShowEvent>

namespace {

// A scope key no drawing record has: the change list starts and stays empty.
const QString kNoRecord = QStringLiteral("XXXXXXXXXXXXXXXXXX");

// A case-insensitive test for a kind in the mask: "*.dwg" contains DWG, while "*.*" contains none
// of the kinds.
bool masksDrawings(const QString &mask, QStringView kind)
{
    return kv::upper(mask).contains(kind);
}

} // namespace

// A command of the page: a box or dialog it shows closes over the page, and
// what it did to the folder shows, so the page is refreshed when it ends (and
// not before: a refresh asked for meanwhile waits for the end).
class TAB_ZEICHN::Command
{
public:
    // Commands can nest: the depth counts them, refresh returns while it is above zero, and only
    // the end of the outermost command refreshes.
    explicit Command(TAB_ZEICHN *page) : mPage(page) { ++mPage->mCommandDepth; }
    ~Command()
    {
        if (--mPage->mCommandDepth == 0)
            mPage->refresh();
    }
    Command(const Command &) = delete;
    Command &operator=(const Command &) = delete;

private:
    TAB_ZEICHN *mPage;
};

TAB_ZEICHN::TAB_ZEICHN(QWidget *owner, int id, const QVariant &extra)
    : TAB_ZEICHNUNGEN(owner, id, nullptr, extra)
{
    // The project record is read from the owner's server; with an owner that is not a data window
    // it stays empty, and then every folder is empty.
    mProjectWindow = owner;
    if (const auto *window = qobject_cast<MyDataWindow *>(owner))
        mProjectServer = window->SERVER();
    fileList()->setContextMenu(new PM_MENU(this));
    SETPATHS();
    // Records whether the preview control could be embedded; without it SHOWVORANSICHT does
    // nothing.
    mPreviewAvailable = acad::embedDwgThumbnail(*previewSite(), this).lastAttempt;
    maskBox()->addItems({QStringLiteral("*.DWG"), QStringLiteral("*.DXF"), QStringLiteral("*.TCD"), QStringLiteral("*.*")});
    RBG_ANSICHT(1);
    // Opening, attaching and the balance stay off until a file is clicked.
    for (const char *button : {"PB_BEARBEITEN", "PBZUORDNEN", "PBFLAECHE"})
        enableControl(button, false);
    setScopes(kNoRecord, kNoRecord);
    if (xbase::Table *table = records())
        table->goTop();
    changeList()->setViewStyle(MyListView::ViewStyle::Report);
    // The preview is on only when "Voransicht" is stored as 1; the note mode is the stored
    // "Detailinfo", 1 for notes per date and 2 for the whole drawing.
    mPreviewOn = projects::storedDrawingsPageNumber(QStringLiteral("Voransicht")) == 1;
    CHKVORANSICHT(mPreviewOn);
    mNoteMode = projects::storedDrawingsPageNumber(QStringLiteral("Detailinfo"));
    RBGDETAIL(mNoteMode);
    mStartFile.clear();
    showNoteState();
}

TAB_ZEICHN::~TAB_ZEICHN()
{
    DESTROY();
}

// --- The project record and the drawing records ---

dbZeichn *TAB_ZEICHN::records() const
{
    // Null when the server is not a dbZeichn or is closed; every caller checks for that.
    auto *table = qobject_cast<dbZeichn *>(SERVER());
    return table && table->isOpen() ? table : nullptr;
}

xbase::Table *TAB_ZEICHN::projectRecord() const
{
    auto *table = qobject_cast<xbase::Table *>(mProjectServer.data());
    return table && table->isOpen() ? table : nullptr;
}

double TAB_ZEICHN::projectNumber() const
{
    const xbase::Table *project = projectRecord();
    // The project's P_NR, or 0 without a project record; it is the first part of every drawing
    // key.
    return project ? project->value(u"P_NR").toDouble() : 0.0;
}

bool TAB_ZEICHN::onRecord() const
{
    // A record is current only while the table is open and not past its end.
    const xbase::Table *table = records();
    return table && !table->isEof();
}

// What the user typed into the note goes to the record it belongs to before
// the record changes, under the record's lock; refused, it is dropped, so
// that no move writes it unlocked.
void TAB_ZEICHN::keepNote()
{
    // With no current record there is nothing the note could belong to, so nothing is written.
    xbase::Table *table = records();
    if (!table || !onRecord())
        return;
    commitEdits();
    if (table->isChanged() && !frame::saveRecordUnderLock(*this))
        table->refresh();
}

void TAB_ZEICHN::showNoteState()
{
    // The note can be typed into only while a drawing record is current.
    noteEdit()->setReadOnly(!onRecord());
}

void TAB_ZEICHN::goToRecord(qint64 recNo)
{
    // Record numbers below 1 become 0; mHeaderRecNo is 0 whenever REFRESHLVDATUM found no undated
    // record.
    if (xbase::Table *table = records())
        table->goTo(recNo > 0 ? recNo : 0);
    showNoteState();
}

void TAB_ZEICHN::setScopes(const QString &top, const QString &bottom)
{
    if (xbase::Table *table = records()) {
        // The two keys bound the records the table's current order reaches.
        table->orders().setScopeTop(top);
        table->orders().setScopeBottom(bottom);
    }
}

QVariant TAB_ZEICHN::NOTIFY(int code, const QVariant &description)
{
    // The base handles the notification first, so the note's state follows whichever record is
    // current afterwards.
    const QVariant answer = TAB_ZEICHNUNGEN::NOTIFY(code, description);
    showNoteState();
    return answer;
}

void TAB_ZEICHN::enableControl(const char *control, bool enabled)
{
    QWidget *widget = findChild<QWidget *>(QString::fromLatin1(control));
    // isEnabledTo the parent reads the widget's own flag, not a disabled state it inherits from an
    // ancestor; the state is set only when it differs.
    if (widget && widget->isEnabledTo(widget->parentWidget()) != enabled)
        widget->setEnabled(enabled);
}

// --- Building and listing ---

void TAB_ZEICHN::TYP(const QString &mask)
{
    // The mask is kept in mMask as well, because the kind tests and the listing read mMask rather
    // than the box.
    mMask = mask;
    CB_TYP(mask);
}

void TAB_ZEICHN::CREATELISTVIEWCOLUMNS()
{
    using projects::ListColumn;
    // Index 0 is for dates with a note and index 1 for dates without one; REFRESHLVDATUM chooses
    // between them.
    mChangeImages = {ICOINFO().icon(), ICOQUESTION().icon()};
    projects::createListColumns(fileList(), {
        ListColumn{"NAME", 61005, "Name", 15},
        ListColumn{"GROESSE", 61006, "Größe", 6, Qt::AlignRight},
        ListColumn{"DATUM", 61007, "Geändert am", 8, Qt::AlignRight},
        ListColumn{"UHRZEIT", 61008, "Geändert um", 8, Qt::AlignRight},
    });
    // Z_SATZ has width 0: it holds the row's record number unseen, and dateClicked reads it back.
    projects::createListColumns(changeList(), {
        ListColumn{"Z_DATUM", 61009, "Änderung vom", 9},
        ListColumn{"Z_SATZ", 0, "", 0},
    });
}

void TAB_ZEICHN::SETPATHS()
{
    const xbase::Table *project = projectRecord();
    // Trimmed folder values, or empty strings when there is no project record.
    const auto folder = [&](QStringView field) {
        return project ? project->valueTrimmed(field).toString() : QString();
    };
    mDrawings = folder(u"Z_PFAD");
    mAttributes = folder(u"S_PFAD");
    mTexts = folder(u"T_PFAD");
    mMultimedia = folder(u"M_PFAD");
}

void TAB_ZEICHN::CREATELISTVIEWITEMS()
{
    // mIconIndex counts from 1: index 1 takes mImages[0], and an index out of range gives an empty
    // icon through QList::value.
    fileList()->listFiles(mFolder.trimmed(), mMask.trimmed(), mImages.value(mIconIndex - 1));
}

void TAB_ZEICHN::refresh()
{
    // A refresh started during another refresh, or during a command, is skipped; the command's end
    // calls refresh again.
    if (mRefreshing || mCommandDepth > 0)
        return;
    // The rollback clears mRefreshing however the block is left, including by an exception.
    const QScopedValueRollback refreshing(mRefreshing, true);
    SETPATHS();
    CREATELISTVIEWITEMS();
    REFRESHDWGINFO();
}

void TAB_ZEICHN::REFRESHDWGINFO()
{
    dbZeichn *table = records();
    xbase::Table *project = projectRecord();
    // The folder is joined directly to the pattern, e.g. "d:\proj\zeichn\" gives
    // "D:\PROJ\ZEICHN\*.DWG".
    const QString folder = project ? project->valueTrimmed(u"Z_PFAD").toString().trimmed() : QString();
    // Without a folder the mask would list the work folder.
    const QList<winpath::DirEntry> files =
        table && !folder.isEmpty() ? MyDir(kv::upper(folder + QStringLiteral("*.DWG"))) : QList<winpath::DirEntry>();
    if (!files.isEmpty()) {
        // The note is written first, because appending and going to the top move the table.
        keepNote();
        try {
            // Records are appended for the drawing files that have none, under the project's
            // number. The scopes are then put back before goTop, so REFRESHLVDATUM starts from the
            // top of the page's scope.
            projects::DrawingRefreshScope scope(*project, *table);
            projects::appendMissingDrawingRecords(*table, projectNumber(), files);
            scope.restoreScopes();
            table->goTop();
            REFRESHLVDATUM();
        } catch (const kv::Error &error) {
            // The error handler has shown it; the page goes on with the records it has.
            qCDebug(projects::lcProjects).noquote() << "REFRESHDWGINFO:" << error.toString();
        }
        showNoteState();
    }
    // The list takes the focus only while the page is shown and its MDI child window is active, so
    // a window in the background does not take it.
    if (isVisible() && isInActiveChildWindow())
        fileList()->setFocus();
}

bool TAB_ZEICHN::isInActiveChildWindow() const
{
    // The nearest MDI subwindow decides: it counts as active when it is its area's active
    // subwindow or has no area. A page inside no subwindow counts as active.
    for (QWidget *widget = parentWidget(); widget; widget = widget->parentWidget()) {
        if (auto *frame = qobject_cast<QMdiSubWindow *>(widget))
            return !frame->mdiArea() || frame->mdiArea()->activeSubWindow() == frame;
    }
    return true;
}

// --- Settings and views ---

void TAB_ZEICHN::SHOW()
{
    // Stored views 1 to 3 choose icons, small icons and list; anything else, including nothing
    // stored, gives details.
    switch (projects::viewNumber(projects::storedView(projects::kDrawingsPageName))) {
    case 1: VIEWICONS(); break;
    case 2: VIEWSMALLICONS(); break;
    case 3: VIEWLIST(); break;
    default: VIEWDETAIL(); break;
    }
    const QString mask = projects::storedFileMask(projects::kDrawingsPageName);
    // An empty stored mask falls back to *.DWG and leaves the buttons' states as they were.
    if (mask.trimmed().isEmpty()) {
        TYP(QStringLiteral("*.DWG"));
    } else {
        TYP(mask);
        // For example, "*.DXF" turns off both creating and attaching, "*.TCD" allows only
        // creating, and "*.DWG" or "*.*" allows both.
        if (masksDrawings(mMask, u"DXF")) {
            enableControl("PB_NEU", false);
            enableControl("PBZUORDNEN", false);
        } else if (masksDrawings(mMask, u"TCD")) {
            enableControl("PB_NEU", true);
            enableControl("PBZUORDNEN", false);
        } else {
            enableControl("PB_NEU", true);
            enableControl("PBZUORDNEN", true);
        }
    }
    enableControl("CHKVORANSICHT", masksDrawings(mMask, u"DWG"));
}

void TAB_ZEICHN::showEvent(QShowEvent *event)
{
    TAB_ZEICHNUNGEN::showEvent(event);
    // SHOW comes first, so the refresh lists with the restored mask and view.
    SHOW();
    refresh();
}

void TAB_ZEICHN::setView(int value)
{
    RBG_ANSICHT(value);
    MODIFYVIEW();
    // The view is stored as text, which SHOW turns back into a number on the next showing.
    projects::storeView(projects::kDrawingsPageName, projects::viewText(value));
}

void TAB_ZEICHN::VIEWICONS()
{
    setView(1);
}

void TAB_ZEICHN::VIEWSMALLICONS()
{
    setView(2);
}

void TAB_ZEICHN::VIEWLIST()
{
    setView(3);
}

void TAB_ZEICHN::VIEWDETAIL()
{
    setView(4);
}

void TAB_ZEICHN::MODIFYVIEW()
{
    fileList()->showView(RBG_ANSICHT());
}

// --- Events ---

void TAB_ZEICHN::BUTTONCLICK(QAbstractButton *control)
{
    TAB_ZEICHNUNGEN::BUTTONCLICK(control);
    const QString name = control->objectName();
    // The view buttons are named as the views are stored.
    if (const int view = projects::viewNumber(name)) {
        setView(view);
    } else if (name == u"CHKVORANSICHT") {
        mPreviewOn = CHKVORANSICHT();
        projects::storeDrawingsPageNumber(QStringLiteral("Voransicht"), mPreviewOn ? 1 : 0);
        SHOWVORANSICHT();
    } else if (name == u"RDBDETAIL") {
        keepNote();
        mNoteMode = 1;
        projects::storeDrawingsPageNumber(QStringLiteral("Detailinfo"), 1);
        // No record is current until a date is chosen.
        if (xbase::Table *table = records()) {
            table->goBottom();
            table->skip();
        }
        showNoteState();
    } else if (name == u"RDBGESAMT") {
        keepNote();
        mNoteMode = 2;
        projects::storeDrawingsPageNumber(QStringLiteral("Detailinfo"), 2);
        // In whole-drawing mode the note is the one on the drawing's undated header record.
        goToRecord(mHeaderRecNo);
    }
}

void TAB_ZEICHN::LISTBOXSELECT(QComboBox *control)
{
    TAB_ZEICHNUNGEN::LISTBOXSELECT(control);
    if (control != maskBox())
        return;
    // Whatever the branch below sets, PBZUORDNEN ends up enabled exactly when the mask contains
    // DWG. For "*.TCD" that gives creating on and both attaching and the preview off.
    mMask = CB_TYP();
    if (masksDrawings(mMask, u"DXF")) {
        enableControl("PB_NEU", false);
        enableControl("PBZUORDNEN", false);
    } else {
        enableControl("PB_NEU", true);
    }
    const bool drawings = masksDrawings(mMask, u"DWG");
    enableControl("CHKVORANSICHT", drawings);
    enableControl("PBZUORDNEN", drawings);
    projects::storeFileMask(projects::kDrawingsPageName, mMask);
    CREATELISTVIEWITEMS();
}

void TAB_ZEICHN::LISTVIEWMOUSEBUTTONDOWN(MyListView *list, QTreeWidgetItem *item)
{
    // A press on an empty area of the file list also goes to fileClicked, with a null item; in the
    // change list only a press on a row counts.
    if (list == fileList())
        fileClicked(item);
    else if (list == changeList() && item)
        dateClicked(item);
    TAB_ZEICHNUNGEN::LISTVIEWMOUSEBUTTONDOWN(list, item);
}

void TAB_ZEICHN::fileClicked(QTreeWidgetItem *item)
{
    keepNote();
    dbZeichn *table = records();
    if (!item) {
        // The selected drawing stays, its dates go.
        enableControl("PB_BEARBEITEN", false);
        enableControl("PBZUORDNEN", false);
        setScopes(kNoRecord, kNoRecord);
    } else {
        // The name stays after a later press on an empty area, so the open and preview commands
        // still know the drawing.
        mSelectedName = projects::FileList::fileName(item);
        enableControl("PB_BEARBEITEN", true);
        enableControl("PBZUORDNEN", masksDrawings(mMask, u"DWG"));
        if (table) {
            // The scope runs from the drawing's key prefix to that prefix followed by U+00FF,
            // covering every key that continues it with a lower character.
            const QString prefix = projects::drawingKeyPrefix(projectNumber(), mSelectedName, table->nameWidth());
            setScopes(prefix, prefix + QChar(0xFF));
        }
        nameText()->setText(mSelectedName);
        // Bilanz is offered only when a balance table file for the drawing exists in the attribute
        // folder.
        enableControl("PBFLAECHE",
                      !mAttributes.isEmpty() && tables::isRegularFile(projects::balanceTablePath(mAttributes, mSelectedName)));
    }
    if (table)
        table->goTop();
    SHOWVORANSICHT();
    REFRESHLVDATUM();
    // In mode 2 the note follows the header record that REFRESHLVDATUM has just found.
    if (mNoteMode == 2)
        goToRecord(mHeaderRecNo);
    showNoteState();
}

void TAB_ZEICHN::dateClicked(QTreeWidgetItem *item)
{
    keepNote();
    // In mode 1 the clicked date's record number comes from the hidden Z_SATZ column; otherwise
    // the header record stays current.
    goToRecord(mNoteMode == 1 ? projects::columnText(item, u"Z_SATZ").toLongLong() : mHeaderRecNo);
}

void TAB_ZEICHN::LISTVIEWMOUSEBUTTONDOUBLECLICK(MyListView *list, QTreeWidgetItem *item)
{
    TAB_ZEICHNUNGEN::LISTVIEWMOUSEBUTTONDOUBLECLICK(list, item);
    // A double click on a file opens it, as "Öffnen" does.
    if (list == fileList() && item)
        PB_BEARBEITEN();
}

void TAB_ZEICHN::EDITFOCUSCHANGE(QWidget *control, bool gotFocus)
{
    TAB_ZEICHNUNGEN::EDITFOCUSCHANGE(control, gotFocus);
    // Leaving the note edit writes the note.
    if (control == noteEdit() && !gotFocus)
        keepNote();
}

// --- The change list and the preview ---

void TAB_ZEICHN::REFRESHLVDATUM()
{
    // Walks from the current record to the end, which is why callers go to the top first. A record
    // with an invalid D_BEARB is the drawing's header, and the last one found is kept. Each dated
    // record becomes a row with its German date, its record number and an icon telling whether
    // ZINFO holds text.
    MyListView *list = changeList();
    list->clear();
    mHeaderRecNo = 0;
    dbZeichn *table = records();
    if (table && !mSelectedName.isEmpty()) {
        const double number = projectNumber();
        const int width = table->nameWidth();
        const QString selected = projects::drawingKeyPrefix(number, mSelectedName, width);
        for (; !table->isEof(); table->skip()) {
            // Both names go through drawingKeyPrefix with the same width, so the record's name and
            // the selection compare in the same form.
            if (table->value(u"P_NR").toDouble() != number
                || projects::drawingKeyPrefix(number, table->valueTrimmed(u"Z_NAME").toString(), width) != selected)
                continue;
            const QDate date = table->value(u"D_BEARB").toDate();
            if (!date.isValid()) {
                mHeaderRecNo = table->recNo();
                continue;
            }
            auto *item = new QTreeWidgetItem(list);
            projects::setColumnText(item, u"Z_DATUM", kv::formatGermanDate(date));
            projects::setColumnText(item, u"Z_SATZ", QString::number(table->recNo()));
            const bool noted = !table->value(u"ZINFO").toString().trimmed().isEmpty();
            item->setIcon(0, mChangeImages.value(noted ? 0 : 1));
        }
    }
    projects::sizeListColumns(list);
}

void TAB_ZEICHN::SHOWVORANSICHT()
{
    cadcontrols::DwgThumbnailWidget *preview = OCXPREVIEW();
    if (!mPreviewAvailable || !preview)
        return;
    // No preview when nothing is selected, when the upper-cased path is no file, or when the mask
    // is not for DWG.
    const QString file = mSelectedName.isEmpty() ? QString() : kv::upper(mDrawings + mSelectedName);
    if (file.isEmpty() || !tables::isRegularFile(file) || !masksDrawings(mMask, u"DWG")) {
        preview->DwgFileName(QString());
        return;
    }
    try {
        if (mPreviewOn) {
            preview->DwgFileName(file);
            // The focus returns to the list once the preview has loaded, again only in the active
            // window.
            if (isInActiveChildWindow())
                fileList()->setFocus();
        } else {
            preview->DwgFileName(QString());
        }
    } catch (const kv::Error &) {
        // The error handler has reported it; the preview stays empty.
    }
}

// --- Commands ---

void TAB_ZEICHN::PB_LOESCHEN()
{
    const xbase::Table *project = projectRecord();
    const QString folder = project ? project->valueTrimmed(u"Z_PFAD").toString().trimmed() : QString();
    // Deleting needs both a selected drawing and a drawing folder.
    if (mSelectedName.isEmpty() || folder.isEmpty())
        return;
    // The Command refreshes the list once the box closes, whether or not the file was deleted.
    const Command command(this);
    const QString path = folder + mSelectedName;
    const kv::MessageAnswer answer = kv::ui().messages->show(
        {.owner = this,
         .text = QStringLiteral("Wollen Sie die Zeichnung\r\n") + path + QStringLiteral("\r\nwirklich löschen?"),
         .caption = QStringLiteral("Zeichnung löschen"),
         .icon = kv::MessageIcon::Question,
         .buttons = kv::MessageButtons::YesNo,
         .defaultButton = kv::MessageAnswer::No});
    // A failed deletion is only logged; the user gets no message.
    if (answer == kv::MessageAnswer::Yes && !tables::eraseFile(path))
        qCDebug(projects::lcProjects).noquote() << "drawing" << path << "not erased";
}

QString TAB_ZEICHN::drawingsFolder() const
{
    const xbase::Table *project = projectRecord();
    // The project's Z_PFAD comes first; when that gives no folder, mFolder is used.
    const QString folder = projects::drawingsFolderOf(project ? project->valueTrimmed(u"Z_PFAD").toString() : QString());
    return folder.isEmpty() ? projects::drawingsFolderOf(mFolder) : folder;
}

void TAB_ZEICHN::warnOpening(const QString &text)
{
    kv::ui().messages->show({.owner = this,
                             .text = text,
                             .caption = QStringLiteral("Zeichnung bearbeiten!"),
                             .icon = kv::MessageIcon::Warning});
}

void TAB_ZEICHN::warnOpeningFailed(const QString &description)
{
    warnOpening(QStringLiteral("Beim Start der Zeichnung ist ein Fehler aufgetreten.\r\n(") + description
                + QStringLiteral(")\r\nBitte überprüfen Sie, ob AutoCAD Map\r\nnoch eine Eingabe erwartet und "
                                 "\r\nversuchen Sie den Start der Zeichnung erneut!"));
}

void TAB_ZEICHN::PB_BEARBEITEN()
{
    const Command command(this);
    // The paths are built from the folder itself, not from the current one: a
    // change that fails must not make a command act on a file of the work folder.
    const QString folder = drawingsFolder();
    CHDIRPATH(folder);
    QString path;
    // The guard restores the work path and sets the CAD caption on every return, including the
    // warning below. It captures path by reference, so the caption shows the path finally chosen.
    const auto restore = qScopeGuard([&path] {
        RESTOREWORKPATH();
        SETACADCAPTION(projects::openedDrawingCaption(path));
    });
    // A pending start file takes precedence once, and only if it exists in the folder; it is
    // cleared on use.
    if (!mStartFile.isEmpty() && !folder.isEmpty() && tables::isRegularFile(folder + mStartFile)) {
        path = folder + mStartFile;
        mStartFile.clear();
    } else if (!mSelectedName.isEmpty() && !folder.isEmpty()) {
        path = folder + mSelectedName;
    }
    // The CAD program is started when it is not open, even if no drawing turns out to be selected.
    if (!CHKOLEOPEN())
        ACADSTART();
    if (path.isEmpty()) {
        warnOpening(QStringLiteral("Bitte wählen Sie erste eine Zeichnung aus."));
        return;
    }
    LOGGING(QStringLiteral("Öffnen von ") + path);
    try {
        projects::LOADRASTER();
        ACADSETPROP(QStringLiteral("VISIBLE"), true);
        const QString upper = kv::upper(path);
        // The kind is chosen by the extension anywhere in the upper-cased path: TCD is loaded
        // through the raster command, DXF is imported into a new drawing, and everything else is
        // opened as DWG.
        if (upper.contains(u".TCD")) {
            // The raster command's errors are of no consequence to the opening.
            const kv::ErrorHandlerScope acceptAll([](const kv::Error &) {});
            try {
                const acad::CommandText raster = acad::cmd::DP1(path);
                if (raster.isRefused())
                    qCWarning(projects::lcProjects).noquote() << raster.reason();
                else
                    ACADCMD(raster.text());
            } catch (const kv::Error &error) {
                qCDebug(projects::lcProjects).noquote() << "raster drawing:" << error.description();
            }
        } else if (upper.contains(u".DXF")) {
            const acad::CommandText import = acad::cmd::DP2(path);
            // A refused import warns and returns before ACADNEW, so no empty drawing is created.
            if (import.isRefused()) {
                warnOpeningFailed(import.reason());
                return;
            }
            ACADNEW();
            ACADCMD(import.text());
            ACADCMD(acad::cmd::DP3());
            ACADCMD(acad::cmd::DP4());
        } else {
            ACADOPENDWG(path);
        }
        // After any of the three kinds, the CAD window is shown and ZA1 is sent.
        ACADSHOW();
        ACADCMD(acad::cmd::ZA1());
    } catch (const kv::Error &error) {
        warnOpeningFailed(error.description());
    }
}

namespace {

// The project window as the new-drawing dialog's owner.
class ProjectWindowOwner : public acad::NewDrawingOwner
{
public:
    // Without a project window ownerWindow returns null and the two forwards do nothing.
    explicit ProjectWindowOwner(WDTAPM *window) : mWindow(window) {}
    QWidget *ownerWindow() override { return mWindow; }
    void CZEICHNUNG(const QString &name) override
    {
        if (mWindow)
            mWindow->CZEICHNUNG(name);
    }
    void LPROTOTYP(bool useTemplate) override
    {
        if (mWindow)
            mWindow->LPROTOTYP(useTemplate);
    }

private:
    WDTAPM *mWindow;
};

} // namespace

void TAB_ZEICHN::PB_NEU()
{
    const Command command(this);
    auto *projectWindow = qobject_cast<WDTAPM *>(mProjectWindow.data());
    ProjectWindowOwner owner(projectWindow);
    WDLGACADSTART dialog(owner);
    dialog.ZEICHNUNGSNAME(QStringLiteral("ZEICHNG"));
    dialog.Show();
    // The path is built from the name entered in the dialog, even though it is used only when the
    // dialog ends with result 1.
    const QString path = drawingsFolder() + projects::newDrawingName(dialog.ZEICHNUNGSNAME());
    // Any other result returns; the Command still refreshes the list.
    if (dialog.Result() != 1)
        return;
    if (!CHKOLEOPEN())
        ACADSTART();
    CHDIRPATH(drawingsFolder());
    const auto restore = qScopeGuard([] { RESTOREWORKPATH(); });
    // A template is used only when the project window exists and its LPROTOTYP is true.
    const bool fromTemplate = projectWindow && projectWindow->LPROTOTYP().toBool();
    const bool isNew = ACADOPENDWG(path, fromTemplate ? dialog.PROTOTYP() : QString());
    try {
        projects::LOADRASTER();
        kv::WindowDirectory &windows = kv::WindowDirectory::instance();
        // The CAD window is found by its caption with the drawing's path; when none matches, it is
        // neither maximised nor brought to the front.
        if (const quintptr cadWindow = windows.find(QStringLiteral("AutoCAD Map - [") + path + u']')) {
            windows.showMaximized(cadWindow);
            windows.bringToFront(cadWindow);
        }
        ACADCMD(acad::cmd::ZA1());
        // DP4 is sent only for a drawing that was newly created.
        if (isNew)
            ACADCMD(acad::cmd::DP4());
    } catch (const kv::Error &error) {
        warnOpeningFailed(error.description());
    }
}

void TAB_ZEICHN::PBZUORDNEN()
{
    const Command command(this);
    const QString folder = drawingsFolder();
    CHDIRPATH(folder);
    const auto restore = qScopeGuard([] { RESTOREWORKPATH(); });
    // The guard already exists, so the work path is restored on this early return too.
    if (mSelectedName.isEmpty() || folder.isEmpty())
        return;
    // The path from the folder itself, in whichever form it is: a drive root
    // ("D:\") has no folder part, a UNC path no drive.
    const acad::CommandText attach = acad::cmd::DP5(folder + mSelectedName);
    // A refused attach is only logged, and nothing is sent to the CAD program.
    if (attach.isRefused()) {
        qCWarning(projects::lcProjects).noquote() << attach.reason();
        return;
    }
    ACADSETPROP(QStringLiteral("VISIBLE"), true);
    ACADCMD(attach.text());
    ACADCMD(acad::cmd::DP6());
    ACADSHOW();
}

void TAB_ZEICHN::PBFLAECHE()
{
    const Command command(this);
    if (mSelectedName.isEmpty())
        return;
    // The balance table's path is derived from the attribute folder and the drawing's name.
    const QString table = projects::balanceTablePath(mAttributes, mSelectedName);
    // One viewer per drawing: a second "&Bilanz" brings the open one to the front.
    if (QWidget *open = projects::balanceViewerOn(table)) {
        QMetaObject::invokeMethod(open, "SHOW");
        return;
    }
    // The viewer belongs to the main window, as the project window does; it is
    // reached by its class name and its members by name, unlinked. It may end
    // itself (nothing to show, Abbrechen), hence the guarded pointer.
    mBalanceViewer = frame::WindowClasses::instance().create(u"WDTAFLBIL", window(), {table, false});
    if (mBalanceViewer)
        QMetaObject::invokeMethod(mBalanceViewer, "SHOW");
}

void TAB_ZEICHN::IMPORTDWG(const QStringList &files)
{
    const Command command(this);
    // Files are imported only when the drawing folder is known, and it is given a trailing
    // backslash first.
    if (!mDrawings.isEmpty())
        projects::importCopy(this, files, winpath::withTrailingBackslash(mDrawings));
}

void TAB_ZEICHN::LOADDWG()
{
    const Command command(this);
    const kv::FileChoice choice = kv::ui().files->chooseFiles(
        {.owner = this,
         .title = LOADLANGSTRING(QStringLiteral("Zeichnungen importieren"), 61018),
         .filters = {{QStringLiteral("AutoCAD-Zeichnungen"), QStringLiteral("*.DWG")},
                     {QStringLiteral("AutoCAD-DXF-Datei"), QStringLiteral("*.DXF")}},
         .multiSelect = true});
    // A cancelled choice imports nothing.
    if (!choice.isCancelled())
        IMPORTDWG(choice.files);
}

void TAB_ZEICHN::DROP(const QStringList &files)
{
    // The base's handling of the drop runs first, then the files are imported as by LOADDWG.
    TAB_ZEICHNUNGEN::DROP(files);
    IMPORTDWG(files);
}

void TAB_ZEICHN::DESTROY()
{
    // Deletes the embedded preview control; the destructor calls this.
    delete previewSite()->control();
}
