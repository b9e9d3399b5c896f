#pragma once

#include "balances/viewer/wdtaflbiltable.h"

// The lines page of the balance viewer ("Tabelle Linien"): the list page on
// the lines table, lengths in metres and kilometres. Its table server is its
// own: the page closes it when it goes.
class WDTALINEBILTABLE : public WDTAFLBILTABLE
{
    Q_OBJECT

public:
    // The page of the viewer on the lines table's server, on its first row.
    WDTALINEBILTABLE(WDTAFLBIL *owner, int id, xbase::Table *server,
                     balances::BalanceKind kind = balances::BalanceKind::LINIEN);
    ~WDTALINEBILTABLE() override;

    // Closes the page's table server.
    void DESTROY();
};
