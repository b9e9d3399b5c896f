#pragma once

#include "projects/projectpage.h"
#include "projects/tab_zeichnungen.h"

#include "platform/automation/automationtags.h"

#include <QIcon>
#include <QList>
#include <QPointer>
#include <QString>

class dbZeichn;

namespace xbase {
class Table;
}

// The drawings page of the project window, "&Zeichnungen": the drawing files
// of the project's drawings folder by a file mask in one of four views, for
// the drawing clicked its preview and the dates on which it was found
// changed, and a note per date ("Detailinfo") or per drawing ("Übersicht").
//
// Its drawing records (dbZeichn, one table for all projects) are brought up
// to the folder by refresh(), which lists the folder anew too: at the moments
// a Windows repaint of the page would follow (the page shown, its window or
// the program activated again, after the page's own commands), never inside
// a paint event. The record current in the page's server is the note shown:
// after a click on a file the drawing's header record in mode 2, after a
// click on a date that date's record in mode 1, else none; while none is
// current the note is empty and read-only. What the user typed is saved when
// the note loses the focus, under a record lock.
//
// Its view, file mask, preview and note mode are kept under the product
// key's "Projektmanager" (projectmanagersettings.h).
class TAB_ZEICHN : public TAB_ZEICHNUNGEN, public projects::ProjectPage
{
    Q_OBJECT

public:
    // The page of the project window (owner), with an identifier and an
    // extra value the page does not use; its own drawing-record server.
    explicit TAB_ZEICHN(QWidget *owner, int id = 0, const QVariant &extra = {});
    ~TAB_ZEICHN() override;

    // --- What the project window calls (projectpage.h) ---

    QWidget *widget() override { return this; }
    void PFAD(const QString &folder) override { mFolder = folder; }
    void TYP(const QString &mask) override;
    void IMAGELIST(const QList<QIcon> &images) override { mImages = images; }
    void ICONINDEX(int index) override { mIconIndex = index; }
    void NAME(const QString &) override {}
    void STARTDATEI(const QString &file) override { mStartFile = file; }

    // The file mask listed.
    const QString &TYP() const { return mMask; }

    // The start file not yet opened.
    const QString &startFile() const { return mStartFile; }

    // The columns of both lists and the change list's two images.
    void CREATELISTVIEWCOLUMNS() override;

    // Lists the folder by the mask; the file selected in the list stays selected.
    void CREATELISTVIEWITEMS() override;

    // SETPATHS, CREATELISTVIEWITEMS and REFRESHDWGINFO: what the page does
    // whenever it would be repainted.
    void refresh() override;

    // The project record's drawings, attribute-data, text and multimedia folders, trimmed.
    void SETPATHS();

    // Brings the project's drawing records up to the *.DWG files of its
    // drawings folder, rebuilds the change list and gives the file list the
    // focus. Changes nothing when the folder holds no drawing.
    void REFRESHDWGINFO();

    // The stored view and file mask, with the buttons they enable.
    void SHOW();

    // The four views of the file list; each stores its value under "Ansicht".
    Q_INVOKABLE KV_COMMAND void VIEWICONS();
    Q_INVOKABLE KV_COMMAND void VIEWSMALLICONS();
    Q_INVOKABLE KV_COMMAND void VIEWLIST();
    Q_INVOKABLE KV_COMMAND void VIEWDETAIL();

    // Shows the file list in the view of the view group's value.
    void MODIFYVIEW();

    // The dated records of the selected drawing in the change list, oldest
    // first; remembers its header record. Reads from the current record on.
    void REFRESHLVDATUM();

    // Shows the selected drawing in the preview, or no drawing.
    void SHOWVORANSICHT();

    // Asks, then erases the selected drawing; its records stay. Nothing without a selection.
    Q_INVOKABLE KV_COMMAND void PB_LOESCHEN();

    // The commands on drawings, as their buttons and the context menu call them:
    // open by file type, create by name, attach to the Map project, the
    // balance viewer, and the import through a file chooser.
    Q_INVOKABLE KV_COMMAND void PB_BEARBEITEN() override;
    Q_INVOKABLE KV_COMMAND void PB_NEU();
    Q_INVOKABLE KV_COMMAND void PBZUORDNEN();
    Q_INVOKABLE KV_COMMAND void PBFLAECHE();
    Q_INVOKABLE KV_COMMAND void LOADDWG();

    // Copies the files (Windows-form or host paths) into the drawings folder,
    // asking before it replaces one.
    void IMPORTDWG(const QStringList &files);

    // Drops the preview control.
    void DESTROY();

    // The file last clicked; empty before the first click.
    const QString &selectedName() const { return mSelectedName; }

    // The note mode: 1 Detailinfo, 2 Übersicht, another value while none was chosen.
    int noteMode() const { return mNoteMode; }

    // Whether the preview control could be made.
    bool previewAvailable() const { return mPreviewAvailable; }

protected:
    void BUTTONCLICK(QAbstractButton *control) override;
    void LISTBOXSELECT(QComboBox *control) override;
    void LISTVIEWMOUSEBUTTONDOWN(MyListView *list, QTreeWidgetItem *item) override;
    void LISTVIEWMOUSEBUTTONDOUBLECLICK(MyListView *list, QTreeWidgetItem *item) override;
    void EDITFOCUSCHANGE(QWidget *control, bool gotFocus) override;
    void DROP(const QStringList &files) override;
    QVariant NOTIFY(int code, const QVariant &description = {}) override;

    void showEvent(QShowEvent *event) override;

private:
    class Command;

    QString drawingsFolder() const;
    // Whether the page's project window is the active child window: the focus
    // given to another would bring it in front of the window the user just opened.
    bool isInActiveChildWindow() const;
    void warnOpening(const QString &text);
    void warnOpeningFailed(const QString &description);
    dbZeichn *records() const;
    xbase::Table *projectRecord() const;
    double projectNumber() const;
    bool onRecord() const;
    void keepNote();
    void showNoteState();
    void goToRecord(qint64 recNo);
    void setScopes(const QString &top, const QString &bottom);
    void setView(int value);
    void enableControl(const char *control, bool enabled);
    void fileClicked(QTreeWidgetItem *item);
    void dateClicked(QTreeWidgetItem *item);

    QPointer<QWidget> mProjectWindow;
    QPointer<QWidget> mBalanceViewer;
    QPointer<QObject> mProjectServer; // the project window's
    QString mFolder;      // PFAD
    QString mMask;        // TYP
    QList<QIcon> mImages; // IMAGELIST
    int mIconIndex = 0;   // ICONINDEX
    QString mStartFile;   // STARTDATEI
    QString mSelectedName;
    QString mDrawings;   // the folder copies of SETPATHS
    QString mAttributes;
    QString mTexts;
    QString mMultimedia;
    QList<QIcon> mChangeImages;
    bool mPreviewOn = false;
    bool mPreviewAvailable = false;
    int mNoteMode = 0;
    qint64 mHeaderRecNo = 0;
    int mCommandDepth = 0;
    bool mRefreshing = false;
};
