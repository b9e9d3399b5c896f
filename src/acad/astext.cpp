#include "acad/astext.h"

#include "platform/error/errorhandler.h"

namespace acad {

QString asText(const QVariant &value)
{
    const bool givenUp = !value.isValid() || (value.typeId() == QMetaType::Bool && !value.toBool());
    if (givenUp)
        kv::raise(kv::Error(QStringLiteral("AutoCAD"), kv::GenCode::Data,
                            QStringLiteral("AutoCAD hat keinen Text geliefert.")));
    return value.toString();
}

} // namespace acad
