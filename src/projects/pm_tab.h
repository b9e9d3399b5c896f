#pragma once

#include "projects/projectpage.h"
#include "projects/tab_projekte_dateien.h"

#include "platform/automation/automationtags.h"

#include <QIcon>
#include <QList>
#include <QString>

class QCloseEvent;

// A file page of the project window ("Rasterdaten", "Sachdaten", "Texte",
// "Tabellen", "Multimedia"): the files of one project folder by a file mask
// in one of four views. It opens a file with the desktop's program for it,
// starts the desktop's program for the page's file type to make a new file,
// deletes a file after a question and copies files dropped on it into its
// folder. Its view and mask are kept per page name under the product key's
// "Projektmanager" (projectmanagersettings.h), where the project explorer
// reads the mask too.
//
// The list follows the folder at the moments a Windows repaint of the page
// would (refresh()): the page shown, its window or the program activated
// again, after a delete or a drop; never inside a paint event.
class PM_TAB : public TAB_PROJEKTE_DATEIEN, public projects::ProjectPage
{
    Q_OBJECT

public:
    // The page of the project window (owner), with an identifier, a server
    // (the page has none) and the language library's name.
    explicit PM_TAB(QWidget *owner, int id = 0, QObject *server = nullptr, const QString &languageLibrary = {});

    // --- What the project window calls (projectpage.h) ---

    QWidget *widget() override { return this; }

    // The folder listed (ending in "\").
    void PFAD(const QString &folder) override { mFolder = folder; }
    const QString &PFAD() const { return mFolder; }

    // The file mask; assigning shows it in the combo box too.
    void TYP(const QString &mask) override;
    const QString &TYP() const { return mMask; }

    // The page's name, under which its view and mask are kept.
    void NAME(const QString &name) override { mName = name; }
    const QString &NAME() const { return mName; }

    void IMAGELIST(const QList<QIcon> &images) override { mImages = images; }
    void ICONINDEX(int index) override { mIconIndex = index; }

    // A file of the folder to open once, at the next PB_BEARBEITEN.
    void STARTDATEI(const QString &file) override { mStartFile = file; }
    const QString &startFile() const { return mStartFile; }

    // The file item last clicked; null before the first click and while that
    // file is not listed.
    QTreeWidgetItem *SELECTEDITEM() const;

    // The name of the file last clicked; empty before the first click.
    const QString &selectedName() const { return mSelectedName; }

    // The columns NAME, GROESSE, DATUM, UHRZEIT and DUMMY.
    void CREATELISTVIEWCOLUMNS() override;

    // Lists the folder by the mask; the file selected in the list stays selected.
    void CREATELISTVIEWITEMS() override;

    // CREATELISTVIEWITEMS: what the page does whenever it would be repainted.
    void refresh() override;

    // The stored view (none known: the view stays) and the stored mask ("*.*" when none).
    void SHOW();

    // The four views of the file list; each stores its value under "Ansicht".
    Q_INVOKABLE KV_COMMAND void VIEWICONS();
    Q_INVOKABLE KV_COMMAND void VIEWSMALLICONS();
    Q_INVOKABLE KV_COMMAND void VIEWLIST();
    Q_INVOKABLE KV_COMMAND void VIEWDETAIL();

    // Shows the file list in the view of the view group's value.
    void MODIFYVIEW();

    // Opens the start file, else the selected file, with the desktop's
    // program for it; nothing without either. A file that could not be
    // opened is named in a warning that says why.
    Q_INVOKABLE KV_COMMAND void PB_BEARBEITEN() override;

    // Starts the desktop's program for the first listed file, or, in an empty
    // folder, for the page's file type, without a document; no file is made.
    Q_INVOKABLE KV_COMMAND void PB_NEU();

    // Asks, then erases the selected file. Nothing without a selection.
    Q_INVOKABLE KV_COMMAND void PB_LOESCHEN();

    // Forgets the selected file, then closes as the form does.
    void CLOSE(QCloseEvent *event);

protected:
    void BUTTONCLICK(QAbstractButton *control) override;
    void LISTBOXSELECT(QComboBox *control) override;
    void LISTVIEWMOUSEBUTTONDOWN(MyListView *list, QTreeWidgetItem *item) override;
    void LISTVIEWMOUSEBUTTONDOUBLECLICK(MyListView *list, QTreeWidgetItem *item) override;
    void DROP(const QStringList &files) override;

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QString folder() const;
    void setView(int value);

    QString mFolder;      // PFAD
    QString mMask;        // TYP
    QString mName;        // NAME
    QList<QIcon> mImages; // IMAGELIST
    int mIconIndex = 0;   // ICONINDEX
    QString mStartFile;   // STARTDATEI
    QString mSelectedName;
};
