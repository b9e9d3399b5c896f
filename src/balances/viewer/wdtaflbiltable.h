#pragma once

#include "balances/services/balancerows.h"
#include "balances/viewer/balancekind.h"
#include "balances/viewer/wdtaflbiltable_frm.h"

#include <QPointer>
#include <QString>

class QMouseEvent;
class QPoint;
class WDTAFLBIL;

namespace xbase {
class Table;
}

// The areas page of the balance viewer ("Tabelle Flächen") and what its lines
// and quantities pages share: the rows of its balance table, from the first in
// key-number order, one per line of LVBILANZ with the columns of its kind
// (balancecolumns.h), each at least as wide as designed and as its caption and
// cells need. A click on a row selects its object; in a viewer on top
// of the CAD system with "Auto&Zoom" ticked the click itself zooms the CAD
// system to it, else "&Zeigen..." does. The list is filled once.
//
// "&Drucken..." (PBDRUCKEN) and "&Kopieren..." (PBKOPIEREN) hand the table to
// the report engine (the kind's report file of the work folder, the table as
// "fl_bi") and the clipboard, "&Excel...." (PBEXCEL, hidden: the viewer's
// Excel button calls it) writes the page's sheet (balanceexcel.cpp). Each is
// invokable by name (the viewer's export asks every
// page for PBEXCEL) and virtual, for the lines and quantities pages' versions.
class WDTAFLBILTABLE : public WDTAFLBILTABLE_FRM
{
    Q_OBJECT

public:
    // The page of the viewer on the table server (none: the viewer's), of a
    // kind. The server stands on its first row; the list starts there.
    WDTAFLBILTABLE(WDTAFLBIL *owner, int id, xbase::Table *server, balances::BalanceKind kind);

    // The kind of table the page lists.
    balances::BalanceKind kind() const { return mKind; }

    // The columns of the kind at their designed widths.
    void BUILDLISTVIEWCOLUMNS(balances::BalanceKind kind);

    // One line per row, from the server's first row to its end: a model over
    // the rows, which the page holds once (with the schema page, on the same table).
    void BUILDLISTVIEWITEMS(balances::BalanceKind kind);

    // A mouse button pressed in the list. A press on a row whose key number the
    // table still holds selects the row's object id (and zooms, see above); a
    // press beside the rows keeps the selection. False when the list is not to
    // see the press (it missed every row: the row shown selected stays so).
    bool LISTVIEWMOUSEBUTTONDOWN(QMouseEvent *event);

    // "&Zeigen..." enabled when an object is selected and "Auto&Zoom" is clear.
    void CHKPBZEIGEN();

    // Shows the selected object in the CAD system.
    void PBZEIGEN() override;

    // Every column as wide as its widest cell and its caption.
    void AUTOSIZE();

    // The object id of the row last clicked, without trailing blanks.
    const QString &selectedObjectId() const { return mSelectedObjectId; }

    Q_INVOKABLE void PBDRUCKEN() override;
    Q_INVOKABLE void PBKOPIEREN(bool showMessage = true) override;
    Q_INVOKABLE void PBEXCEL() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

    // The page's own table server when it is one (the lines and quantities pages close it).
    void closeTableServer();

private:
    balances::BalanceRows listedRows(xbase::Table &table) const;

    // The row shown at a point of the list's viewport; null beside the rows.
    const balances::BalanceRow *rowAt(const QPoint &point) const;

    // Widens the columns whose caption or cells do not fit their designed
    // width (a key number, "Schlüssel"); none gets narrower.
    void widenColumnsToContents();

    QPointer<WDTAFLBIL> mViewer;
    balances::BalanceKind mKind;
    QString mSelectedObjectId;
};
