#pragma once

#include "settings/registrykeys.h"

#include <QString>

// The program's options: the key they live in under HKEY_CURRENT_USER and the
// names of its values. The options dialog writes them; the rest of the program
// reads them at its own moments, always through these names. Flags are DWORD
// 1/0 on the general and additional-software pages and the strings "1"/"0"
// elsewhere; a missing value reads as an empty text or 0.
namespace options {

// The key of the options.
inline const QString kExtrasKey = frame::kProductKey + QStringLiteral("\\Extras");

// Its subkey of the edit font that the general page's "..." chose.
inline const QString kFontsKey = kExtrasKey + QStringLiteral("\\Fonts");

// General page (DWORD): ask before the program ends; keep the main window's
// geometry at exit; ask before the CAD system is ended with the program.
inline const QString kConfirmEnd = QStringLiteral("Allgemein-Beenden_Bestätigen");
inline const QString kKeepWindowSize = QStringLiteral("Allgemein-Größe_merken");
inline const QString kConfirmCadEnd = QStringLiteral("Allgemein-ACADEnde_Bestätigen");

// General page: the edit fields' font, "1" standard, "2" the fixed font, "3" the
// font stored under kFontsKey; an empty text or "0" reads as "1".
inline const QString kEditFontChoice = QStringLiteral("Allgemein-EditFont");

// Under kFontsKey: the font of choice "3" and the description stored with it.
inline const QString kEditFont = QStringLiteral("EditFont");
inline const QString kEditFontDescription = QStringLiteral("CustomerFont");

// AutoCAD page: the drawing template (*.DWT) and the CAD system's profile;
// whether its window is maximised at start.
inline const QString kCadTemplate = QStringLiteral("ACAD-Prototyp");
inline const QString kCadProfile = QStringLiteral("ACAD-Profil");
inline const QString kMaximizeCadOnStartup = QStringLiteral("MaximizeACADonStartup");

// AutoCAD page: where the plot-style tables come from, "0" the product's
// folder, "1" the project's, "2" the folder of kPlotStyleFolder.
inline const QString kPlotStyleSource = QStringLiteral("ACAD-Plotstiltabelle");
inline const QString kPlotStyleFolder = QStringLiteral("ACAD-Plotstiltabelleverzeichnis");

// Additional-software page: the raster add-on chosen and the ARX file of each,
// the SICAD conversion program, and whether the add-on loads at every CAD
// start (DWORD).
inline const QString kRasterProgram = QStringLiteral("Zusatz-Rasterprogramm");
inline const QString kCadRasterArx = QStringLiteral("Zusatz-CADRaster");
inline const QString kCadOverlayArx = QStringLiteral("Zusatz-CADOverlay");
inline const QString kSicadProgram = QStringLiteral("Zusatz-SICAD");
inline const QString kLoadRaster = QStringLiteral("Zusatz-Rasterladen");

// Directories page: the base folder of new projects' data, with a trailing "\".
inline const QString kProjectFolder = QStringLiteral("PROJEKT_PFAD");

// Online page: whether the program looks for an update when it starts.
inline const QString kOnlineUpdate = QStringLiteral("OnlineUpdate");

// Topobase page: name, service and prototype drawing; whether TBBASIS.ARX is
// unloaded when the CAD system starts.
inline const QString kTopobaseName = QStringLiteral("TB-NAME");
inline const QString kTopobaseService = QStringLiteral("TB-DIENST");
inline const QString kTopobasePrototype = QStringLiteral("TB-PROTOTYP");
inline const QString kUnloadTbBasis = QStringLiteral("TB_BASIS_UNLOAD");

// The entries of the INI file "Zonara.INI" that stand in for options never
// stored: read by the general page while no edit-font choice is stored, and by
// the AutoCAD page while no template is.
namespace ini {

inline const QString kGeneral = QStringLiteral("Allgemein");
inline const QString kConfirmEnd = QStringLiteral("Beenden_Bestätigen");
inline const QString kKeepWindowSize = QStringLiteral("Größe_merken");
inline const QString kConfirmCadEnd = QStringLiteral("ACADEnde_Bestätigen");
inline const QString kEditFontChoice = QStringLiteral("EditFont");

inline const QString kCad = QStringLiteral("ACAD");
inline const QString kCadTemplate = QStringLiteral("Prototyp");
inline const QString kCadProfile = QStringLiteral("Profil");

} // namespace ini

} // namespace options
