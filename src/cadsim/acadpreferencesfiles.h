#pragma once

#include "cadsim/cadobject.h"

#include <QString>
#include <QVariant>

namespace cadsim {

// The paths of the active profile; they are kept in the profile's registry key.
class AcadPreferencesFiles : public CadObject
{
    Q_OBJECT

public:
    AcadPreferencesFiles(AcadApplication *application, QObject *parent);

    // The support path: folders separated by ";".
    Q_INVOKABLE KV_AUTOMATION QString SupportPath() const;
    Q_INVOKABLE KV_PROPPUT void SupportPath(const QVariant &value);

    // The folder of the plot-style tables.
    Q_INVOKABLE KV_AUTOMATION QString PrinterStyleSheetPath() const;
    Q_INVOKABLE KV_PROPPUT void PrinterStyleSheetPath(const QVariant &value);

    // The folder of the drawing templates.
    Q_INVOKABLE KV_AUTOMATION QString TemplateDwgPath() const;
    Q_INVOKABLE KV_PROPPUT void TemplateDwgPath(const QVariant &value);
};

} // namespace cadsim
