/*
 * Defines the kv.lib logging category and writes values to it as unquoted text.
 */
#include "gui/debug.h"

namespace kv {

Q_LOGGING_CATEGORY(lcKv, "kv.lib")

} // namespace kv

void debug(const QVariant &value)
{
    // The value goes out in its QVariant string form.
    qCDebug(kv::lcKv).noquote() << value.toString();
}
