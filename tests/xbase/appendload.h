#pragma once

#include "xbase/fielddef.h"
#include "xbase/orderset.h"

#include <QList>
#include <QString>

// The load of the concurrent-append test, shared by the test and its worker
// processes: the table LAST.DBF with an FPT memo and a CDX order, and the
// memo text each record must hold for its worker, number and version.
namespace appendload {

inline const QString kTable = QStringLiteral("LAST");

inline QList<xbase::FieldDef> fields()
{
    return {{"KEY", 'C', 12}, {"WORKER", 'N', 2}, {"SEQ", 'N', 6}, {"VERSION", 'N', 4}, {"TEXT", 'M', 10}};
}

inline xbase::OrderDeclaration order()
{
    return {QStringLiteral("KEY"), {}, QStringLiteral("UPPER(KEY)")};
}

inline QString key(int worker, int seq)
{
    return QStringLiteral("W%1-%2").arg(worker).arg(seq, 6, 10, QChar(u'0'));
}

// Lengths vary with the version, so that rewritten memos now fit their
// blocks and now need new ones.
inline QString memoText(int worker, int seq, int version)
{
    return QStringLiteral("Arbeiter %1, Satz %2, Fassung %3; ").arg(worker).arg(seq).arg(version).repeated(1 + (seq + version) % 9);
}

} // namespace appendload
