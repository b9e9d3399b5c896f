#include "balances/services/flserver.h"

FLSERVER::FLSERVER(const QString &path, QObject *parent)
    // The extensions are added here: a drawing name may hold a dot of its own.
    : MyServer(path + QStringLiteral(".DBF"), {}, false, QStringLiteral("DBFCDX"), parent)
{
    const QString index = path + QStringLiteral(".CDX");
    orders().createOrder(QStringLiteral("CODE_NR"), index, QStringLiteral("UPPER(CODE_NR)"));
    orders().createOrder(QStringLiteral("OBJ_ID"), index, QStringLiteral("UPPER(OBJ_ID)"));
    orders().setOrder(QStringLiteral("CODE_NR"));
    goTop();
}
