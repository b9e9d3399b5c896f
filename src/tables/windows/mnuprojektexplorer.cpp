#include "tables/windows/mnuprojektexplorer.h"

#include "settings/loadlangstring.h"

#include <QAction>

using namespace frame;

namespace {

constexpr MenuEntry kEntries[] = {
    popup(6234, "_X", "X"),
        item(6235, "PROJEKTOEFFNEN", "Projekt &öffnen"),
        item(6236, "DATEIPROJEKTNEU", "Projekt &neu"),
        separator(),
        popup(6238, "X_PROJEKTE_EXPORTIEREN", "Projekte e&xportieren"),
            item(6239, "EXPORTALLPROJECTS", "&Alle Projekte..."),
            item(6240, "EXPORTCURRENTPROJECT", "&Markiertes Projekt..."),
        end(),
        item(6241, "IMPORTPROJECTS", "Projekte &importieren..."),
        separator(),
        item(6243, "PROJEKTLOESCHEN", "Projekt &löschen"),
    end(),
};

// The caption of an item is the language text of its number.
struct LanguageCaption
{
    int id;
    int number;
};

constexpr LanguageCaption kLanguageCaptions[] = {
    {6235, 5011}, {6236, 5013}, {6238, 5015}, {6239, 5017}, {6240, 5019}, {6241, 5021}, {6243, 5023},
};

struct HelpContext
{
    int id;
    const char *text;
};

constexpr HelpContext kHelpContexts[] = {
    {6235, "Markiertes Projekt öffnen"},
    {6236, "Neues Projekt erstellen"},
    {6243, "Markiertes Projekt löschen"},
};

} // namespace

MNUPROJEKTEXPLORER::MNUPROJEKTEXPLORER(QObject *owner)
    : CommandMenu(owner, table())
{
    for (const LanguageCaption &caption : kLanguageCaptions) {
        QAction *action = itemAction(caption.id);
        action->setText(LOADLANGSTRING(action->text(), caption.number));
    }
    for (const HelpContext &help : kHelpContexts)
        itemAction(help.id)->setWhatsThis(QString::fromUtf8(help.text));
}

const MenuDefinition &MNUPROJEKTEXPLORER::table()
{
    static const MenuDefinition definition{kEntries};
    return definition;
}
