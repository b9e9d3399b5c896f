#include "tables/getnewfields.h"

#include "tables/structurerows.h"

#include <QSet>

QList<xbase::FieldDef> GETNEWFIELDS(const QList<xbase::FieldDef> &dictionaryRows,
                                    const QList<xbase::FieldDef> &tableRows)
{
    QSet<QString> present;
    for (const xbase::FieldDef &row : tableRows)
        present.insert(tables::matchName(row.name));
    QList<xbase::FieldDef> result;
    for (const xbase::FieldDef &row : dictionaryRows) {
        if (!present.contains(tables::matchName(row.name)))
            result.append(row);
    }
    return result;
}
