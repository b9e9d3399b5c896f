/*
 * Hands the block-drawing choice to the shared drawing chooser.
 */
#include "representation/chooseblockdwg.h"

#include "catalogue/pages/pagechoosers.h"

QString CHOOSEBLOCKDWG(QWidget *owner, const QStringList &folders)
{
    return catalogue::PageChoosers::instance().chooseDrawing(owner, folders);
}
