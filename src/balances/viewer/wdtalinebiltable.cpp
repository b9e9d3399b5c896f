#include "balances/viewer/wdtalinebiltable.h"

#include <QPushButton>

WDTALINEBILTABLE::WDTALINEBILTABLE(WDTAFLBIL *owner, int id, xbase::Table *server, balances::BalanceKind kind)
    : WDTAFLBILTABLE(owner, id, server, kind)
{
    mPBEXCEL->hide();
}

WDTALINEBILTABLE::~WDTALINEBILTABLE()
{
    DESTROY();
}

void WDTALINEBILTABLE::DESTROY()
{
    closeTableServer();
}
