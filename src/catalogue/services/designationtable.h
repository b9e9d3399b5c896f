#pragma once

#include "xbase/table.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringView>
#include <QVariant>

// The designation table: one record per designation under its key number,
// one copy per object profile (ZANTnnnn) and the template ZANT in the work
// folder. Every field is addressed by name; the structure is the dictionary's
// (table "ZANT"), the key order "CODE_NR" on UPPER(CODE_NR) and, where the
// table has ALT_CODE, "alt_code" on upper(ALT_CODE).
namespace catalogue {

// The names of the designation table's fields.
namespace field {
// Identity and kind
inline constexpr QStringView CODE_NR = u"CODE_NR";
inline constexpr QStringView TYPUS = u"TYPUS";
inline constexpr QStringView FLAECHE = u"FLAECHE";
inline constexpr QStringView MODE = u"MODE";
inline constexpr QStringView OBJBEF = u"OBJBEF";
inline constexpr QStringView BEFEHL = u"BEFEHL";
inline constexpr QStringView MITSYMB = u"MITSYMB";
inline constexpr QStringView INSEL_KENN = u"INSEL_KENN";
inline constexpr QStringView UEBERL = u"UEBERL";
inline constexpr QStringView DARST_N_SW = u"DARST_N_SW";
inline constexpr QStringView DARST_N_F = u"DARST_N_F";
inline constexpr QStringView USERMOD = u"USERMOD";
inline constexpr QStringView ALT_CODE = u"ALT_CODE";

// Legend and balance
inline constexpr QStringView RECHT = u"RECHT";
inline constexpr QStringView RECHT2 = u"RECHT2";
inline constexpr QStringView BESCHR = u"BESCHR";
inline constexpr QStringView WERT1 = u"WERT1";
inline constexpr QStringView WERT2 = u"WERT2";
inline constexpr QStringView WERT3 = u"WERT3";
inline constexpr QStringView LEGPUTBLK = u"LEGPUTBLK";
inline constexpr QStringView LEGBLOCK = u"LEGBLOCK";
inline constexpr QStringView LEGPUTSATZ = u"LEGPUTSATZ";
inline constexpr QStringView LEGSATZUNG = u"LEGSATZUNG";

// Layers: boundary (G), black and white (S), colour (F), neutral (N)
inline constexpr QStringView L_G_NAM = u"L_G_NAM";
inline constexpr QStringView L_G_FAR = u"L_G_FAR";
inline constexpr QStringView L_G_LTP = u"L_G_LTP";
inline constexpr QStringView L_G_LSTARK = u"L_G_LSTARK";
inline constexpr QStringView L_G_PLOT = u"L_G_PLOT";
inline constexpr QStringView L_S_NAM = u"L_S_NAM";
inline constexpr QStringView L_S_FAR = u"L_S_FAR";
inline constexpr QStringView L_S_LTP = u"L_S_LTP";
inline constexpr QStringView L_S_LSTARK = u"L_S_LSTARK";
inline constexpr QStringView L_S_PLOT = u"L_S_PLOT";
inline constexpr QStringView L_F_NAM = u"L_F_NAM";
inline constexpr QStringView L_F_FAR = u"L_F_FAR";
inline constexpr QStringView L_F_LTP = u"L_F_LTP";
inline constexpr QStringView L_F_LSTARK = u"L_F_LSTARK";
inline constexpr QStringView L_F_PLOT = u"L_F_PLOT";
inline constexpr QStringView L_N_NAM = u"L_N_NAM";
inline constexpr QStringView L_N_FAR = u"L_N_FAR";
inline constexpr QStringView L_N_LTP = u"L_N_LTP";
inline constexpr QStringView L_N_LSTARK = u"L_N_LSTARK";
inline constexpr QStringView L_N_PLOT = u"L_N_PLOT";
inline constexpr QStringView LTSCALE = u"LTSCALE";
inline constexpr QStringView LTSCALE_S = u"LTSCALE_S";
inline constexpr QStringView LTSCALE_F = u"LTSCALE_F";
inline constexpr QStringView LTSCALE_N = u"LTSCALE_N";

// Representation
inline constexpr QStringView SYMB = u"SYMB";
inline constexpr QStringView SYMB2 = u"SYMB2";
inline constexpr QStringView S_X_FACT = u"S_X_FACT";
inline constexpr QStringView S_Y_FACT = u"S_Y_FACT";
inline constexpr QStringView S_WIN = u"S_WIN";
inline constexpr QStringView M_SCAL = u"M_SCAL";
inline constexpr QStringView MITDLG = u"MITDLG";
inline constexpr QStringView MITTBOX = u"MITTBOX";
inline constexpr QStringView HPNAME = u"HPNAME";
inline constexpr QStringView HPNAME_F = u"HPNAME_F";
inline constexpr QStringView HPANG = u"HPANG";
inline constexpr QStringView HPANG_F = u"HPANG_F";
inline constexpr QStringView HPSCALE = u"HPSCALE";
inline constexpr QStringView HPSCALE_F = u"HPSCALE_F";
inline constexpr QStringView HPCOLOR = u"HPCOLOR";
inline constexpr QStringView HPCOLOR_F = u"HPCOLOR_F";
inline constexpr QStringView RS_BLK = u"RS_BLK";
inline constexpr QStringView RS_BLK_F = u"RS_BLK_F";
inline constexpr QStringView RS_EINH = u"RS_EINH";
inline constexpr QStringView RS_EINH_F = u"RS_EINH_F";
inline constexpr QStringView RS_MIN = u"RS_MIN";
inline constexpr QStringView RS_MIN_F = u"RS_MIN_F";
inline constexpr QStringView RS_VSZ = u"RS_VSZ";
inline constexpr QStringView RS_VSZ_F = u"RS_VSZ_F";
inline constexpr QStringView RSECKDREH = u"RSECKDREH";
inline constexpr QStringView RSECKDREHF = u"RSECKDREHF";
inline constexpr QStringView RS_ABST0 = u"RS_ABST0";
inline constexpr QStringView RS_ABST0_F = u"RS_ABST0_F";
inline constexpr QStringView RSNB1ECKE = u"RSNB1ECKE";
inline constexpr QStringView RSNB1ECKEF = u"RSNB1ECKEF";
inline constexpr QStringView RS_EBLK_SW = u"RS_EBLK_SW";
inline constexpr QStringView RS_EBLK_F = u"RS_EBLK_F";
inline constexpr QStringView RS_VSZP1 = u"RS_VSZP1";
inline constexpr QStringView RS_VSZP2 = u"RS_VSZP2";
inline constexpr QStringView RS_PW_1 = u"RS_PW_1";
inline constexpr QStringView RS_PW_2 = u"RS_PW_2";
inline constexpr QStringView BS_LIN_SW = u"BS_LIN_SW";
inline constexpr QStringView BS_LIN_F = u"BS_LIN_F";
inline constexpr QStringView RSPOLYRI = u"RSPOLYRI";
inline constexpr QStringView RSPOLYRI_F = u"RSPOLYRI_F";
inline constexpr QStringView RSPOLYLT = u"RSPOLYLT";
inline constexpr QStringView RSPOLYLT_F = u"RSPOLYLT_F";
inline constexpr QStringView ST_BLK = u"ST_BLK";
inline constexpr QStringView ST_MINBR = u"ST_MINBR";
inline constexpr QStringView ST_MAXBR = u"ST_MAXBR";
inline constexpr QStringView ST_IDLBR = u"ST_IDLBR";
inline constexpr QStringView ST_ANPASS = u"ST_ANPASS";
inline constexpr QStringView ST_BAUMBLK = u"ST_BAUMBLK";
inline constexpr QStringView RSFP1ABR = u"RSFP1ABR";
inline constexpr QStringView RSFP1BREIT = u"RSFP1BREIT";
inline constexpr QStringView RSFP1VSZ = u"RSFP1VSZ";
inline constexpr QStringView RSFP3ABR = u"RSFP3ABR";
inline constexpr QStringView RSFP3BREIT = u"RSFP3BREIT";
inline constexpr QStringView RSFP3VSZ = u"RSFP3VSZ";
inline constexpr QStringView SCHAB_SYMB = u"SCHAB_SYMB";
inline constexpr QStringView SCHAB_FACT = u"SCHAB_FACT";
} // namespace field

// The name of the key order.
inline constexpr QStringView kCodeOrder = u"CODE_NR";

// The values a new record gets (SETDEFAULTS), in the order they are put.
QList<QPair<QStringView, QVariant>> newRecordDefaults();

// Puts the values of a new record into the current record (nothing is saved).
void putNewRecordDefaults(xbase::Table &table);

// The key as it is looked up: trimmed, upper case as the platform maps letters.
QString lookupKey(const QString &key);

// Seeks a key, trimmed and upper-cased, exactly in the order "CODE_NR", which
// controls afterwards: a key stored in lower case is found, "0111" does not
// find "01110". Found: the table stands on the record; else at the end.
bool seekKey(xbase::Table &table, const QString &key);

// Whether a key (trimmed) is a group: characters 3 to 5 are "000".
bool isGroupKey(const QString &key);

} // namespace catalogue
