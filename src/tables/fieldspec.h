#pragma once

#include "xbase/fielddef.h"

#include <QString>

namespace tables {

// What a data control knows of the field it edits: its label (symbol,
// caption, description, help context) and its type, width and decimals. The
// generated table classes give each of their fields one; no picture, range,
// validation or required flag is set by them.
class FieldSpec
{
public:
    FieldSpec() = default;
    FieldSpec(QString symbol, QString caption, QString description, QString helpContext, char type, int length,
              int decimals = 0);

    // The field's symbol (its name).
    const QString &symbol() const { return mSymbol; }

    // The caption a label or column header shows.
    const QString &caption() const { return mCaption; }

    // The description shown as a hint; empty for the generated fields.
    const QString &description() const { return mDescription; }

    // The help context ("pm_db_frm_P_NR").
    const QString &helpContext() const { return mHelpContext; }

    // The structure row this field spec describes: type C, N, D, L or M, width, decimals.
    const xbase::FieldDef &field() const { return mField; }

private:
    QString mSymbol;
    QString mCaption;
    QString mDescription;
    QString mHelpContext;
    xbase::FieldDef mField;
};

} // namespace tables
