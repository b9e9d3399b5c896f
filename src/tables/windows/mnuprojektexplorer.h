#pragma once

#include "gui/commandmenu.h"

class QMenu;

// The context menu of the project explorer's tree: open, new, the export
// popup (all projects, the marked one), import, delete. Captions are the
// language texts 5011 to 5023, German when the language table has none; open,
// new and delete carry a help-context text, which Qt's context help (Shift+F1
// on the highlighted item) shows. Its commands go to its owner.
class MNUPROJEKTEXPLORER : public frame::CommandMenu
{
    Q_OBJECT

public:
    explicit MNUPROJEKTEXPLORER(QObject *owner);

    // The popup that shows as the context menu.
    QMenu *contextMenu() const { return popups().value(0); }

    // The table the menu is built from.
    static const frame::MenuDefinition &table();
};
