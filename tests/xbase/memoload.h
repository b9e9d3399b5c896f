#pragma once

#include "xbase/fielddef.h"

#include <QList>
#include <QString>

// The load of the memo kill test, shared by the test and its worker process:
// the table MEMOS.DBF with a short record and a memo field, and texts of one
// length for every record and version, so that a new version would fit the
// blocks of the old one.
namespace memoload {

inline const QString kTable = QStringLiteral("MEMOS");

inline QList<xbase::FieldDef> fields()
{
    return {{"NR", 'N', 3}, {"TEXT", 'M', 10}};
}

// Every line names the record and the version, so a text made of two versions reads as neither.
inline QString text(int recNo, int version)
{
    QString text;
    while (text.size() < 2250)
        text += QStringLiteral("Satz %1, Fassung %2; ").arg(recNo).arg(version, 3, 10, QChar(u'0'));
    return text.left(2250);
}

} // namespace memoload
