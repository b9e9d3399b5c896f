#include "balances/viewer/wdtamengbiltable.h"

#include <QPushButton>

WDTAMENGBILTABLE::WDTAMENGBILTABLE(WDTAFLBIL *owner, int id, xbase::Table *server, balances::BalanceKind kind)
    : WDTAFLBILTABLE(owner, id, server, kind)
{
    mPBEXCEL->hide();
}

WDTAMENGBILTABLE::~WDTAMENGBILTABLE()
{
    DESTROY();
}

void WDTAMENGBILTABLE::DESTROY()
{
    closeTableServer();
}
