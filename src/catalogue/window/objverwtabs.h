#pragma once

#include <QString>

namespace catalogue {

// One page of the object-management window: its tab symbol, caption and
// tooltip, and the class the page registry creates it by.
struct ObjVerwTab
{
    const char *symbol;
    const char *caption;
    const char *tooltip;
    const char *className;
};

// The eleven pages in tab order (position 1 to 11).
inline constexpr ObjVerwTab kObjVerwTabs[] = {
    {"ART", "Topologie", "Festsetzungsart", "WDTAOBJVERWART"},
    {"DARSTELLUNG", "flächenhaft", "flächenhafte Festsetzungen parametrisieren", "WDTAOBJVERWDARSTELLUNG"},
    {"DARSTELL_LIN", "linear", "lineare Festsetzungen parametrisieren", "WDTAOBJVERWDARSTELLUNGLIN"},
    {"SBL", "Symbol",
     "Symbol für flächenhafte Festsetzungen mit Symbol und punktförmige Festsetzungen auswählen", "WDTAOBJVERWSYMBOLE"},
    {"SCHRAFFUR", "Schraffur", "Schraffuren für flächenhafte Festsetzungen einstellen", "WDTAOBJVERWSCHRAFF"},
    {"RS", "Randsignaturen", "Randsignaturen parametrisieren", "WDTAOBJVERWRS"},
    {"VP", "versetzte Polylinien", "versetzte Polyliniene parametrisieren", "WDTAOBJVERWVP"},
    {"BS", "breite/schmale Darst.", "Parameter für breite und schmale Darstellung einstellen", "WDTAOBJVERWDARSTELLUNGBS"},
    {"RSPOLY", "Randsign. mit Polylinie", "Randsignaturen mit Polylinienabschnitten parametrisieren",
     "WDTAOBJVERWDARSTRSPOLY"},
    {"LAYER", "Layer", "Layereinstellungen (Farben, Linientypen,...)", "WDTAOBJVERWLAYER"},
    {"INFO", "Legende/Bilanz", "Rechtsgrundlagen und Informationen zur Festsetzung eingeben", "WDTAOBJVERWINFO"},
};

inline constexpr int kObjVerwTabCount = int(std::size(kObjVerwTabs));

// The position (1 to 11) of a tab symbol, without case; 0 for none.
int objVerwTabPosition(const QString &symbol);

} // namespace catalogue
