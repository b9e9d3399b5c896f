#pragma once

#include "acad/wdlgdwgchoice_frm.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace cadcontrols {
class DwgThumbnailWidget;
}

// The block-drawing chooser: every drawing file of the given folders, sorted
// by name, as a list and as pages of nine previews that the scroll bar moves.
// A click on a preview or a list row chooses that file, a double click on a
// preview chooses it and closes. DWG gives the chosen drawing's name as blocks
// are named: upper case, without folder and ".DWG". Abbrechen, Escape and the
// close box leave no choice; so does a dialog that cannot show previews, which
// ends while it is made.
class WDLGDWGCHOICE : public WDLGDWGCHOICE_FRM
{
    Q_OBJECT

public:
    // The dialog with its owner (which shows the wait pointer meanwhile) and
    // the folders to list, with or without a trailing backslash.
    WDLGDWGCHOICE(QWidget *owner, const QStringList &folders);

    // The chosen drawing's name; empty when none was chosen. Keeps only the
    // chosen file's name from here on.
    QString DWG();

    void PBOK() override;
    void PBABBRUCH() override;

    // A click on a page slot's preview, and a double click, which also closes
    // the dialog; one handler behind the eighteen names.
    void OCXDWGCLICK(int slot);
    void OCXDWGDBLCLICK(int slot);
    void OCXDWG1CLICK() { OCXDWGCLICK(1); }
    void OCXDWG2CLICK() { OCXDWGCLICK(2); }
    void OCXDWG3CLICK() { OCXDWGCLICK(3); }
    void OCXDWG4CLICK() { OCXDWGCLICK(4); }
    void OCXDWG5CLICK() { OCXDWGCLICK(5); }
    void OCXDWG6CLICK() { OCXDWGCLICK(6); }
    void OCXDWG7CLICK() { OCXDWGCLICK(7); }
    void OCXDWG8CLICK() { OCXDWGCLICK(8); }
    void OCXDWG9CLICK() { OCXDWGCLICK(9); }
    void OCXDWG1DBLCLICK() { OCXDWGDBLCLICK(1); }
    void OCXDWG2DBLCLICK() { OCXDWGDBLCLICK(2); }
    void OCXDWG3DBLCLICK() { OCXDWGDBLCLICK(3); }
    void OCXDWG4DBLCLICK() { OCXDWGDBLCLICK(4); }
    void OCXDWG5DBLCLICK() { OCXDWGDBLCLICK(5); }
    void OCXDWG6DBLCLICK() { OCXDWGDBLCLICK(6); }
    void OCXDWG7DBLCLICK() { OCXDWGDBLCLICK(7); }
    void OCXDWG8DBLCLICK() { OCXDWGDBLCLICK(8); }
    void OCXDWG9DBLCLICK() { OCXDWGDBLCLICK(9); }

    // Chooses the file of a list row, shows it in slot 1 with its frame.
    void LISTVIEWMOUSEBUTTONDOWN(QTreeWidgetItem *row) override;

    // Shows the page the scroll bar now names.
    void VERTICALSCROLL(int value) override;

    // The list's columns: "Name", "Pfad", the hidden position, "Dummy".
    void BUILDLISTVIEWCOLUMNS();

    // One row per file, in sorted order.
    void BUILDLISTVIEWITEMS();

    // Slot k shows the file at the scroll bar's value + k - 1, or nothing past
    // the end; the choice and the frame stay.
    void SHOWPREVIEW();

    // Hides the nine selection frames.
    void HIDEGROUPBOX();

    // Selects the first row whose name is the chosen file's name.
    void SELECTINLISTVIEW();

    // Returns at once when the dialog ended while it was made.
    int exec() override;

protected:
    // Escape and the close box count as Abbrechen.
    void reject() override;

private:
    // One drawing file: its name as listed and the folder as the caller gave it.
    struct DrawingFile
    {
        QString name;
        QString folder;

        // What a preview is given: the folder as passed, a backslash, the name.
        QString path() const { return folder + u'\\' + name; }
    };

    void collectFiles(const QStringList &folders);
    cadcontrols::DwgThumbnailWidget *preview(int slot) const;
    // Shows a file in a slot; a file that cannot be shown leaves the slot empty.
    void showInSlot(int slot, const QString &file);

    QList<DrawingFile> mFiles;
    QString mChosen; // a full path (from a preview), a bare name (from the list) or empty
    bool mEndedAtStart = false;
};
