#pragma once

#include <QString>
#include <QStringView>

// The file of a drawing's balance table, as the drawing side creates it through
// the project window: folder + kind + "_" + drawing name + ".DBF", kinds "FL"
// (areas), "LI" (lines) and "ME" (quantities), with a structural CDX index that
// the balance-table server builds when it opens the table.
namespace balances {

// Whether a text names a kind of balance table: FL, LI or ME in any case.
bool isBalanceKind(QStringView kind);

// The path without extension: folder + kind trimmed and upper-cased + "_" +
// name trimmed.
QString balanceTableBase(const QString &folder, const QString &kind, const QString &name);

// Creates the balance table of that folder, kind and drawing name, empty, with
// the fields CODE_NR C20, BEZEICHN C220, FLAECHE N(10 + d, d), WERT1 to WERT3
// N3, OBJ_ID C10, LFD_NUM N4, LFD_NUM2 N4, TYPUS C30 and ANZAHL N10.2, in that
// order; d is the whole number xBase VAL reads at the front of the decimals
// text ("" and "x" give 0). An older table of that name is replaced with its
// index, unless it is open: in this program (a viewer, a window) it is never
// touched, another process's open table the table layer refuses. False, with
// the reason, when the table could not be made (also for decimals whose width
// the table layer refuses); no error reaches the error handler.
bool createBalanceTable(const QString &folder, const QString &kind, const QString &name, const QString &decimals,
                        QString *reason = nullptr);

} // namespace balances
