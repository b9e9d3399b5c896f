#include "frame/start/kor2000comobject.h"

#include "frame/start/kor2000.h"

QObject *KOR2000COMOBJECT::INIT(const QVariant &)
{
    return KOR2000::running();
}
