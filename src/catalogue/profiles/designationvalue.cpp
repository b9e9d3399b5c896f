#include "catalogue/profiles/designationvalue.h"

#include "catalogue/services/cataloguetrace.h"

#include "tables/windows/importvalue.h"

#include "settings/logging.h"

#include "xbase/table.h"

namespace catalogue {

void putFittingValue(xbase::Table &table, int pos, const QVariant &value, const QString &where)
{
    const xbase::FieldDef &field = table.field(pos);
    if (const std::optional<QVariant> fitting = fittingValue(field, value)) {
        table.setValue(pos, *fitting);
        return;
    }
    if (textForm(value).trimmed().isEmpty())
        return;
    const QString text = QStringLiteral("Objektprofile: der Wert \"%1\" passt nicht in das Feld %2 von %3; es bleibt leer")
                             .arg(textForm(value), field.name, where);
    LOGGING(text);
    qCWarning(lcCatalogue).noquote() << text;
}

} // namespace catalogue
