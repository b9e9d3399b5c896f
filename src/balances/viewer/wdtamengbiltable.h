#pragma once

#include "balances/viewer/wdtaflbiltable.h"

// The quantities page of the balance viewer ("Tabelle Mengen"): the list page
// on the quantities table, counts without a converted column. Its table
// server is its own: the page closes it when it goes.
class WDTAMENGBILTABLE : public WDTAFLBILTABLE
{
    Q_OBJECT

public:
    // The page of the viewer on the quantities table's server, on its first row.
    WDTAMENGBILTABLE(WDTAFLBIL *owner, int id, xbase::Table *server,
                     balances::BalanceKind kind = balances::BalanceKind::MENGEN);
    ~WDTAMENGBILTABLE() override;

    // Closes the page's table server.
    void DESTROY();
};
