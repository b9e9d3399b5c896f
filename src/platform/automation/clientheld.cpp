#include "platform/automation/clientheld.h"

#include <QObject>
#include <QVariant>

namespace kv {

namespace {

constexpr char kHeldByClients[] = "kvHeldByClients";

} // namespace

void setHeldByClients(QObject *object)
{
    object->setProperty(kHeldByClients, true);
}

bool isHeldByClients(const QObject *object)
{
    return object && object->property(kHeldByClients).toBool();
}

} // namespace kv
