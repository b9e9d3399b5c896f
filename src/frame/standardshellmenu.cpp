#include "frame/standardshellmenu.h"

#include "frame/resources/pictures.h"

using namespace frame;

namespace {

constexpr MenuEntry kEntries[] = {
    popup(15203, "EVENT_NAME", "&Datei"),
        item(15204, "ENDWINDOW", "&Schliessen").button(3, "Datei beenden"),
    end(),
    popup(15205, "_DATENSATZ", "Daten&satz"),
        item(15206, "DS_NEU", "&Neu").button(100, "Neuen Datensatz anlegen"),
        item(15207, "DS_DELETE", "Löschen").button(121, "Markierten Datensatz löschen"),
        item(15208, "DS_COPY", "&Kopieren").button(31, "Copy"),
        separator(),
        item(15210, "GOTOP", "&Erster").button(129, "Zum ersten Datensatz springen"),
        item(15211, "SKIPPREVIOUS", "&Vorheriger").button(127, "Zum vorherigen Datensatz springen"),
        item(15212, "SKIPNEXT", "Nä&chster").button(128, "Zum nächsten Datensatz springen"),
        item(15213, "GOBOTTOM", "&Letzter").button(130, "Zum letzten Datensatz springen"),
    end(),
    popup(15214, "_GRAFIK", "&Grafik"),
        item(15215, "DDEOBJZEIG", "&Elemente anzeigen").button(126, "Elemente in Zeichnung anzeigen"),
    end(),
    popup(15216, "_ANZEIGE", "&Anzeige"),
        item(15217, "VIEWTABLE", "&Tabelle").button(131, "Datei als Tabelle anzeigen"),
        item(15218, "VIEWFORM", "&Formular").button(132, "Eingabemaske anzeigen"),
    end(),
};

constexpr int kToolBar[] = {15204, 15206, 15207, 0, 15208, 0, 15210, 15211, 15212, 15213, 0, 15217, 15218, 15215};

PictureStrip stockImages()
{
    return Pictures::stockImages();
}

} // namespace

STANDARDSHELLMENU::STANDARDSHELLMENU(QObject *owner)
    : CommandMenu(owner, table())
{
}

const MenuDefinition &STANDARDSHELLMENU::table()
{
    static const MenuDefinition definition{kEntries, kToolBar, &stockImages};
    return definition;
}
