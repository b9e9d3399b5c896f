#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace catalogue {

// The modal choosers of the object-management window's pages, behind one
// seam: the block-drawing chooser (WDLGDWGCHOICE), the list choice
// (wdlgAuswahl) and the colour dialog (GETACADCOLOR). The program uses the
// dialogs; a test installs a scripted double, so no test waits on a modal
// dialog. Each call returns only when its chooser has closed; the window's
// timer keeps running meanwhile.
class PageChoosers
{
public:
    virtual ~PageChoosers() = default;

    // The block drawing chosen among the drawings of the folders: its name in
    // upper case without folder and ".DWG"; empty when cancelled.
    virtual QString chooseDrawing(QWidget *owner, const QStringList &folders) = 0;

    // The text chosen from a list under a title; empty when cancelled.
    virtual QString chooseFromList(QWidget *owner, const QString &title, const QStringList &texts) = 0;

    // The colour index chosen, starting at a colour, with VonLayer and
    // VonBlock where allowed; -1 when cancelled.
    virtual int chooseColour(QWidget *owner, int colour, bool byLayer, bool byBlock) = 0;

    // The choosers in use: the installed ones, else the dialogs.
    static PageChoosers &instance();

    // Installs choosers (the caller keeps them); null goes back to the dialogs.
    static void install(PageChoosers *choosers);
};

} // namespace catalogue
