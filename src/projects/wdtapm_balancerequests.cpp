// The project window's automation members for the drawing side's balance
// requests: each is handed to the window's BalanceRequests.

#include "projects/wdtapm.h"

#include "projects/balancerequests.h"

// Arguments pass through unchanged; the QVariant that BalanceRequests returns is the automation
// client's result.
QVariant WDTAPM::CREATEDB(const QVariant &name, const QVariant &decimals, const QVariant &kind)
{
    return mBalance->CREATEDB(name, decimals, kind);
}

QVariant WDTAPM::OPENDB(const QVariant &name, const QVariant &kind)
{
    return mBalance->OPENDB(name, kind);
}

QVariant WDTAPM::GOTOPDB()
{
    return mBalance->GOTOPDB();
}

QVariant WDTAPM::SKIPDB()
{
    return mBalance->SKIPDB();
}

QVariant WDTAPM::NEXTCODEDB()
{
    return mBalance->NEXTCODEDB();
}

QVariant WDTAPM::FIELDGETDB(const QVariant &field)
{
    return mBalance->FIELDGETDB(field);
}

// All nine values are handed over in the order the client gave them.
QVariant WDTAPM::WRITEDB(const QVariant &code, const QVariant &text, const QVariant &size, const QVariant &objId,
                         const QVariant &typus, const QVariant &anzahl, const QVariant &wert1, const QVariant &wert2,
                         const QVariant &wert3)
{
    return mBalance->WRITEDB(code, text, size, objId, typus, anzahl, wert1, wert2, wert3);
}

QVariant WDTAPM::NUMDB()
{
    return mBalance->NUMDB();
}

QVariant WDTAPM::GETHANDLE()
{
    return mBalance->GETHANDLE();
}

QVariant WDTAPM::GETLFDNUM()
{
    return mBalance->GETLFDNUM();
}

// This goes through the same BalanceRequests object that DESTROY later tells about the window's
// end.
QVariant WDTAPM::CLOSEDB()
{
    return mBalance->CLOSEDB();
}

QVariant WDTAPM::SHOWFLBIL(const QVariant &name)
{
    return mBalance->SHOWFLBIL(name);
}

QVariant WDTAPM::SHOWOBJLIST(const QVariant &name)
{
    return mBalance->SHOWOBJLIST(name);
}

QVariant WDTAPM::HIDEFLBIL()
{
    return mBalance->HIDEFLBIL();
}

QVariant WDTAPM::REFRESHFLBIL()
{
    return mBalance->REFRESHFLBIL();
}

QVariant WDTAPM::WRITE2TB()
{
    return mBalance->WRITE2TB();
}

QVariant WDTAPM::TBDWT()
{
    return mBalance->TBDWT();
}

// Each member has no state of its own; everything lives in mBalance, which the constructor creates
// before any client can call.
QVariant WDTAPM::CREATETBPROTOTYP()
{
    return mBalance->CREATETBPROTOTYP();
}
