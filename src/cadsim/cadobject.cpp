/*
 * Implements the common base of the automation objects: each incoming call is screened by the CAD
 * system, and static helpers turn failures and wrong arguments into automation errors.
 */
#include "cadsim/cadobject.h"

#include "cadsim/acadapplication.h"
#include "cadsim/cadsystem.h"
#include "platform/automation/automationerror.h"
#include "platform/automation/automationvalue.h"

namespace cadsim {

CadObject::CadObject(AcadApplication *application, QObject *parent)
    : kv::AutomationObject(parent)
    , mApplication(application)
{
}

CadSystem *CadObject::system() const
{
    return mApplication->cadSystem();
}

QString CadObject::className() const
{
    const QString name = QString::fromLatin1(metaObject()->className());
    // Strips any namespace, so "cadsim::AcadDocument" becomes "AcadDocument"; with no colon,
    // lastIndexOf gives -1 and mid(0) keeps the whole name.
    return name.mid(name.lastIndexOf(u':') + 1);
}

void CadObject::screenCall(const kv::AutomationCall &call)
{
    // The system may throw here to refuse the call; otherwise it appends the call to the journal.
    system()->screen(*this, call);
}

void CadObject::fail(const QString &description)
{
    throw kv::automationError(kv::AutomationFault::Exception, description);
}

QString CadObject::textArgument(const QVariant &value, const QString &member)
{
    // Only a real string passes; a number is not converted to text.
    if (value.metaType().id() != QMetaType::QString)
        throw kv::automationError(kv::AutomationFault::ArgumentType,
                                  QStringLiteral("%1: Text erwartet, nicht %2.").arg(member, kv::automationTypeName(value)));
    return value.toString();
}

int CadObject::positionArgument(const QVariant &index, qsizetype count)
{
    bool ok = false;
    // A string index is refused before toInt, so "2" does not become 2: ok stays false and
    // ArgumentType is raised. With count 3, an index of 3 or -1 raises NotFound.
    const int position = index.metaType().id() == QMetaType::QString ? -1 : index.toInt(&ok);
    if (!ok)
        throw kv::automationError(kv::AutomationFault::ArgumentType, QStringLiteral("Item: Zahl erwartet."), {index});
    if (position < 0 || position >= count)
        throw kv::automationError(kv::AutomationFault::NotFound,
                                  QStringLiteral("Item: nichts an Position %1.").arg(position), {index});
    return position;
}

} // namespace cadsim
