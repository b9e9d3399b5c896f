#pragma once

#include "acad/commandtext.h"

#include <QChar>
#include <QString>

// Every command string the program sends to the CAD system, one function per
// label, and nowhere else: senders take their text from here. Each string ends
// with exactly one blank (the CAD system's Enter) and holds no line break.
// A value placed inside a LISP string has its backslashes doubled and its
// double quotes escaped; a value that would still change what the CAD system
// runs (a control character, a character Windows-1252 cannot carry, a key or
// command name that leaves its place) refuses the string instead: its sender
// logs or shows the reason and sends nothing.
//
// The comment of each label quotes its string: scripts/check-command-strings
// takes the strings' heads from there and refuses them anywhere else, as it
// refuses anything but a result of these functions handed to ACADCMD,
// SendCommand or a DDE execute outside the bridge.
namespace acad::cmd {

// A value for the inside of a LISP string: "\" doubled, "\"" escaped. Refused,
// naming the label, for a control character or a character Windows-1252 cannot
// carry (it would reach the CAD system as another character).
CommandText lispQuote(const QString &label, const QString &value);

// --- Start of the CAD system, in this order ---

// "(arxunload \"tbbasis\") ", only when the option TB_BASIS_UNLOAD is "1".
QString ST1();
// "(arxload \"objectdcl.arx\") "
QString ST2();
// "(vl-load-all \"start.lsp\") "
QString ST3();
// "(vl-load-all \"korvanel.vlx\") "
QString ST4();
// "(F:NEU) "
QString ST5();
// "(C:MENUINIT) ", last.
QString ST6();

// --- A new drawing, after it was created ---

// "(vl-load-all \"start.lsp\") "
QString ND1();
// "(F:NEU) "
QString ND2();
// "(F:STANDARD) "
QString ND3();

// --- An existing drawing, after it was opened or activated ---

// "(vl-load-all \"start.lsp\") "
QString OD1();
// "(F:NEU) "
QString OD2();

// --- Drawings page of the project window ---

// Opens a raster drawing: "(command \"ropenex&" + path + "\") ".
CommandText DP1(const QString &path);
// Reads a DXF file into the new drawing: "(command \"_dxfin\" \"" + path + "\") ".
CommandText DP2(const QString &path);
// "(command \"_zoom\" \"_e\") "
QString DP3();
// "global "
QString DP4();
// "za "
QString ZA1();
// Attaches a drawing to the Map project: "(ZA_MapAttach \"", the drawing's
// full path with every backslash doubled ("C:\\PROJ\\a.dwg"; a drive root
// and a UNC path keep their own form), and "\") ".
CommandText DP5(const QString &drawingPath);
// "(command \"_mapwspace\" \"_on\") "
QString DP6();

// --- Designation catalogue ---

// Draws a designation with its own command: "(" + command + " \"" + key +
// "\") ", both trimmed. The command must be one LISP symbol (letters, digits,
// "_", "-", ":", "*", not beginning with a digit) or empty (which the CAD
// system rejects).
CommandText DC1(const QString &command, const QString &key);
// Draws an area: "za-fläche " + key + " ", the key trimmed.
CommandText DC2(const QString &key);
// Draws a marking: "za-markierung " + key + " ".
CommandText DC3(const QString &key);
// Draws a point: "za-punkt " + key + " ".
CommandText DC4(const QString &key);
// DC2, DC3 or DC4 for the designation's type FLAECHE 1, 2 or 3; for any other
// type the key and a blank alone. The key stands outside quotes: an empty key
// and one with a blank, a control character or one of ( ) " ' ; ! are refused.
CommandText drawDesignation(int type, const QString &key);
// Shows the designation's objects: "(C:OBZEIG \"" + object id + "\") ", the id trimmed.
CommandText DC5(const QString &objectId);

// --- Representation and balances ---

// The hatch generator: "zagen ".
QString HG1();
// Zooms to a drawing object: "(C:OBJZEIG \"" + object id + "\") ", the id as given.
CommandText ZOOM1(const QString &objectId);

// --- Map version ---

// Stores the Map version in USERS1: "(setvar \"users1\" (map_version)) ".
QString MV1();
// Puts USERS1's earlier value back: "(setvar \"users1\" \"" + old value + "\") ".
CommandText MV2(const QString &oldValue);

// --- Map application class (sent over DDE by that class) ---

// Loads its sibling ARX application: "(ARXLOAD \"quadral\") ".
QString mapLoadQuadral();
// Loads the start file: "(load \"start\") ".
QString mapLoadStart();
// Runs the start-up function: "(s::startup) ".
QString mapStartUp();
// Asks for a menu group into USERS1: "(setvar \"users1\" (menugroup \"" + group + "\")) ".
CommandText mapMenuGroup(const QString &group);

// --- Straight through SendCommand ---

// Inserts a Topobase template drawing: "(Command \"_insert\" \"" + file +
// "\" \"0,0,0\" 1 1 0 \"\" \"\" \"\" \"\" \"\" \"\") ".
CommandText TB1(const QString &file);

// --- Automation call instead of a string ---

// The raster add-on's path for LoadArx, its backslashes doubled; refused when
// empty, since loading nothing can only fail (and would be retried for a minute).
CommandText AX1(const QString &path);

} // namespace acad::cmd
