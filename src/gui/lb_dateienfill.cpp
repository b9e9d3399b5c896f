/*
 * Lists directory entries as rows for a file list box, with one placeholder row when nothing
 * matches.
 */
#include "gui/lb_dateienfill.h"

#include "gui/mydir.h"
#include "platform/text/lettercase.h"
#include "xbase/fieldvalue.h"

#include <QDate>

QList<QVariantList> LB_DATEIENFILL(const QString &path, const QString &mask)
{
    const QString upperMask = kv::upper(mask);
    QList<QVariantList> rows;
    // The path is right-trimmed and then joined directly to the upper-cased mask, so any separator
    // between them must be part of the path.
    for (const winpath::DirEntry &entry : MyDir(xbase::withoutTrailingBlanks(path) + upperMask))
        rows.append({entry.name, entry.size, entry.date, entry.time.toString(QStringLiteral("hh:mm:ss")), entry.attributes});
    if (rows.isEmpty()) {
        const QString none = upperMask.contains(u"DWG") ? QStringLiteral("[NAMENLOS]") : QStringLiteral("[keine]");
        rows.append({none, QStringLiteral(" "), 0, QDate(), QStringLiteral("00:00:00")});
    }
    return rows;
}
