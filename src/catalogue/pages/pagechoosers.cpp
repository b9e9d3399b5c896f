/*
 * Gives PageChoosers its default: DialogChoosers runs the block-drawing dialog, the list dialog
 * and the colour dialog, and instance() returns it unless install() set other choosers, whose
 * pointer is not owned here.
 */
#include "catalogue/pages/pagechoosers.h"

#include "catalogue/pages/getacadcolor.h"

#include "acad/wdlgdwgchoice.h"
#include "gui/wdlgauswahl.h"

#include <QPointer>

namespace catalogue {

namespace {

class DialogChoosers : public PageChoosers
{
public:
    QString chooseDrawing(QWidget *owner, const QStringList &folders) override
    {
        // The QPointer turns null if the dialog is deleted while Show runs, so the name is read
        // only from a live dialog, which is then deleted once.
        QPointer<WDLGDWGCHOICE> dialog = new WDLGDWGCHOICE(owner, folders);
        dialog->Show();
        if (!dialog)
            return {}; // went with its owner while it ran
        const QString name = dialog->DWG();
        delete dialog;
        return name;
    }

    QString chooseFromList(QWidget *owner, const QString &title, const QStringList &texts) override
    {
        QPointer<wdlgAuswahl> dialog = new wdlgAuswahl(owner, title, texts);
        dialog->Show();
        if (!dialog)
            return {};
        const QString choice = dialog->AUSWAHL();
        delete dialog;
        return choice;
    }

    int chooseColour(QWidget *owner, int colour, bool byLayer, bool byBlock) override
    {
        return GETACADCOLOR(colour, owner, byLayer, byBlock);
    }
};

PageChoosers *gInstalled = nullptr;

} // namespace

PageChoosers &PageChoosers::instance()
{
    static DialogChoosers dialogs;
    // A null gInstalled, the start and the state after install(nullptr), selects the dialogs.
    return gInstalled ? *gInstalled : dialogs;
}

void PageChoosers::install(PageChoosers *choosers)
{
    gInstalled = choosers;
}

} // namespace catalogue
