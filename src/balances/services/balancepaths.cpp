/*
 * Derives names from an areas-table path: siblingTablePath swaps the file name's FL_ prefix for
 * another, and drawingName strips the markers for the titles.
 */
#include "balances/services/balancepaths.h"

#include <algorithm>

namespace balances {

QString siblingTablePath(const QString &areasTablePath, QStringView prefix)
{
    const QStringView path(areasTablePath);
    // The name starts after the last backslash, slash or colon; when none is found, -1 + 1 gives
    // 0, the whole path.
    const qsizetype nameStart =
        std::max({path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'), path.lastIndexOf(u':')}) + 1;
    if (!path.sliced(nameStart).startsWith(u"FL_"))
        return {};
    QString sibling;
    sibling.reserve(path.size() - 3 + prefix.size());
    sibling.append(path.first(nameStart)).append(prefix).append(path.sliced(nameStart + 3));
    return sibling;
}

QString drawingName(const QString &areasTablePath)
{
    return QString(areasTablePath).remove(QStringLiteral("FL_")).remove(QStringLiteral(".DBF"));
}

} // namespace balances
