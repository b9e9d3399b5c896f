#include "frame/emptyshellmenu.h"

#include "frame/resources/pictures.h"

using namespace frame;

namespace {

constexpr MenuEntry kEntries[] = {
    popup(7715, "FILE", "&Datei"),
        item(7716, "DATEIPROJEKTEXPLORER", "&Projektexplorer\tSTRG+P").describe("Projektmanager starten")
            .accelerator(Qt::CTRL | Qt::Key_P).button(4, "Projektexplorer"),
        item(7717, "DATEIPROJEKTNEU", "Projekt &neu\tSTRG+N").describe("Neues Projekt anlegen")
            .accelerator(Qt::CTRL | Qt::Key_N).button(102, "Neues Projekt"),
        item(7718, "WDLGPROJEKTLOESCHEN", "Projekt &löschen\tSTRG+L").describe("Löschen eines Projektes")
            .accelerator(Qt::CTRL | Qt::Key_L).button(123, "Projekt löschen"),
        item(7719, "CLOSEPROJEKT", "Projekt &schließen\tSTRG+F4")
            .accelerator(Qt::CTRL | Qt::Key_F4).button(6, "Projekt schließen"),
        separator(),
        item(7721, "AUSIS", "&Beenden\tALT+F4").describe("Zonara Korvanel beenden")
            .accelerator(Qt::ALT | Qt::Key_F4).button(5, "Zonara Korvanel beenden"),
    end(),
    popup(7722, "_OBJEKTVERWALTUNG", "&Objektverwaltung"),
        item(7723, "EXTRASOBJEKTVERWALTUNG", "&Aktuelles Profil bearbeiten\tSTRG+O")
            .accelerator(Qt::CTRL | Qt::Key_O).button(15, "Objekte verwalten"),
        separator(),
        item(7725, "OBJEKTPROFILE", "&Objektprofile verwalten"),
        separator(),
        item(7727, "OBJVERWSECURITY", "&Sicherheit"),
    end(),
    popup(7728, "_GESETZESTEXTE", "&Gesetzestexte"),
        item(7729, "GESETZEBAUGB", "&BauGB").describe("Baugesetzbuch anzeigen"),
        item(7730, "GESETZEBAUNVO", "Bau&NVO").describe("Baunutzungsverordnung anzeigen"),
        item(7731, "GESETZEBNATSCHG", "BNat&SchG").describe("Bundesnaturschutzgesetz anzeigen"),
    end(),
    popup(7732, "_EXTRAS", "&Extras"),
        item(7733, "EXTRASVOREINSTELLUNGEN", "&Voreinstellungen\tSTRG+X").describe("Systemverzeichnisse festlegen")
            .accelerator(Qt::CTRL | Qt::Key_X).button(106, "Zonara Korvanel Voreinstellungen"),
        separator(),
        item(7735, "EXTRASFLBIL", "&Flächenbilanzen verwalten").button(1, "Flächenbilanzen verwalten"),
        separator(),
        item(7737, "EXTRASREORGANISATION", "&Datenreorganisation").button(37, "Datenreorganisation"),
        separator(),
        item(7740, "SHOWLIZENZ", "&Lizenzbestimmungen"),
        separator(),
        item(7742, "PUNKTIMPORT", "&Punktimport"),
        separator(),
        popup(7744, "DATEI_SICAD", "&Anwendungen").disabled(),
            item(7745, "ANWENDUNGEN_SICAD", "&SICAD-Konvertierung"),
            item(7746, "EXPLORER", "&Windows-Explorer"),
        end(),
        separator(),
    end(),
    popup(7748, "_INTERNET", "&Internet"),
        item(7749, "ONLINEUPDATE", "Online - Update").describe("Prüft die Verfügbarkeit eines Updates im Internet"),
        separator(),
        item(7751, "GOWWW", "Zonara &Homepage").describe("Direkter Link auf die Homepage von Zonara")
            .button(72, "Zonara-Homepage"),
        separator(),
        item(7753, "MAILTOSUPPORT", "Email an den Zonara-Support")
            .describe("Schicken Sie eine Email an das Zonara-Supportteam").button(125, "Email an das Zonara-Supportteam"),
    end(),
    popup(7754, "WINDOW", "&Fenster").describe("Fenster anordnen"),
        item(7755, "WINDOWCASCADE", "&Überlappend").describe("Fenster überlappend anordnen"),
        item(7756, "WINDOWTILE", "&Nebeneinander").describe("Fenster nebeneinander anordnen"),
        separator(),
        item(7758, "AUTOCADANZEIGEN", "&AutoCAD anzeigen").button(126, "Zu AutoCAD Map umschalten"),
    end(),
    popup(7759, "HELP", "&Hilfe"),
        item(7760, "VEMO_INFO", "Über &Zonara Korvanel").describe("Über Zonara Korvanel")
            .button(110, "Info über Zonara Korvanel"),
        popup(7761, "HILFE_TECHNISCHE_INFORMATIONEN", "&Technische Informationen"),
            item(7762, "PRINTZANTSTRUCTURE", "Objektdatenbankstruktur drucken"),
            item(7763, "SHOWMEMORY", "Speicher&informationen").describe("Aktuelle Speicherinformationen"),
        end(),
    end(),
};

// Left to right; 0 is a separator, two in a row set off the AutoCAD button.
constexpr int kToolBar[] = {7721, 0, 7717, 7716, 7718, 0, 7733, 7723, 0, 7735, 0, 7737, 0,
                            7719, 0, 7760, 0, 0, 7758, 0, 0, 7753, 7751};

PictureStrip toolBarStrip()
{
    return PictureStrip(Pictures::bitmap(u"BMPTOOLBAR_EMPTYSHELLMENU"), QSize(16, 16));
}

} // namespace

EMPTYSHELLMENU::EMPTYSHELLMENU(QObject *owner)
    : CommandMenu(owner, table())
{
    setAccelerator(std::make_unique<EMPTYSHELLMENU_ACCELERATOR>(*this));
}

const MenuDefinition &EMPTYSHELLMENU::table()
{
    static const MenuDefinition definition{kEntries, kToolBar, &toolBarStrip, 7754};
    return definition;
}

EMPTYSHELLMENU_ACCELERATOR::EMPTYSHELLMENU_ACCELERATOR(const EMPTYSHELLMENU &menu)
    : Accelerator(menu)
{
}
