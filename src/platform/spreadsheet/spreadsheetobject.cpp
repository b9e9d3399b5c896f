/*
 * Implements the base shared by all spreadsheet automation objects. Its argument helpers check
 * numbers and 1-based indexes and raise automation faults. A screen step lets the program refuse a
 * call before it runs. View objects delete themselves when their last client reference goes, while
 * the other objects stay.
 */
#include "platform/spreadsheet/spreadsheetobject.h"

#include "platform/automation/automationerror.h"
#include "platform/automation/automationvalue.h"
#include "platform/spreadsheet/excelapplication.h"
#include "platform/spreadsheet/spreadsheetprogram.h"

#include <cmath>

namespace spreadsheet {

SpreadsheetObject::SpreadsheetObject(ExcelApplication *application, QObject *parent, bool endsWithClients)
    : kv::AutomationObject(parent)
    , mApplication(application)
    , mEndsWithClients(endsWithClients)
{
}

bool SpreadsheetObject::isNumber(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

double SpreadsheetObject::numberOf(const QVariant &value)
{
    // What clients mostly pass is read where it lies, without a conversion.
    switch (value.metaType().id()) {
    case QMetaType::Int:
        return *static_cast<const int *>(value.constData());
    case QMetaType::Double:
        return *static_cast<const double *>(value.constData());
    default:
        return value.toDouble();
    }
}

int SpreadsheetObject::indexArgument(const QVariant &value, int maximum, const QString &member)
{
    if (!isNumber(value))
        throw kv::automationError(kv::AutomationFault::ArgumentType,
                                  QStringLiteral("%1: Zahl erwartet, nicht %2.")
                                      .arg(member, kv::automationTypeName(value)),
                                  {value});
    const double number = numberOf(value);
    // This refuses a fraction such as 2.5, NaN (which never equals its floor), 0, and anything
    // above maximum including infinity. For columns, 16385 fails.
    if (number != std::floor(number) || number < 1 || number > maximum)
        throw kv::automationError(kv::AutomationFault::NotFound,
                                  QStringLiteral("%1: Index außerhalb des gültigen Bereichs.").arg(member), {value});
    // The range check guarantees the conversion to int is exact.
    return int(number);
}

void SpreadsheetObject::fail(const QString &description, const QVariantList &args)
{
    throw kv::automationError(kv::AutomationFault::Exception, description, args);
}

void SpreadsheetObject::screenCall(const kv::AutomationCall &call)
{
    // Every call goes through the program's screen, which throws for a member that has been set to
    // fail.
    mApplication->program()->screen(call);
}

void SpreadsheetObject::lastClientReleased()
{
    // Only views end here. The application overrides this method, and Workbooks lives until the
    // application deletes it as its parent.
    if (mEndsWithClients)
        delete this;
}

} // namespace spreadsheet
