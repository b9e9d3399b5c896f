/*
 * Maps each path property onto one value of the active profile through profileaccess, naming the
 * value by an Installation constant; setters also pass the property's own name.
 */
#include "cadsim/acadpreferencesfiles.h"

#include "cadsim/acadapplication.h"
#include "cadsim/installation.h"
#include "cadsim/profileaccess.h"

namespace cadsim {

AcadPreferencesFiles::AcadPreferencesFiles(AcadApplication *application, QObject *parent)
    : CadObject(application, parent)
{
}

// Reads the value named by Installation::kSupportPathValue; the other two getters differ only in
// that value name.
QString AcadPreferencesFiles::SupportPath() const
{
    return profileaccess::value(*application(), Installation::kSupportPathValue);
}

// No type check happens here; the raw QVariant and the member name go straight to
// profileaccess::setValue.
void AcadPreferencesFiles::SupportPath(const QVariant &value)
{
    profileaccess::setValue(*application(), Installation::kSupportPathValue, value, QStringLiteral("SupportPath"));
}

QString AcadPreferencesFiles::PrinterStyleSheetPath() const
{
    return profileaccess::value(*application(), Installation::kPlotStyleValue);
}

void AcadPreferencesFiles::PrinterStyleSheetPath(const QVariant &value)
{
    profileaccess::setValue(*application(), Installation::kPlotStyleValue, value, QStringLiteral("PrinterStyleSheetPath"));
}

QString AcadPreferencesFiles::TemplateDwgPath() const
{
    return profileaccess::value(*application(), Installation::kTemplateValue);
}

void AcadPreferencesFiles::TemplateDwgPath(const QVariant &value)
{
    profileaccess::setValue(*application(), Installation::kTemplateValue, value, QStringLiteral("TemplateDwgPath"));
}

} // namespace cadsim
