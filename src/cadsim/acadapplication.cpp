#include "cadsim/acadapplication.h"

#include "cadsim/acaddockablecontainers.h"
#include "cadsim/acaddocument.h"
#include "cadsim/acaddocuments.h"
#include "cadsim/acadpreferences.h"
#include "cadsim/acadpreferencesr14.h"
#include "cadsim/cadsystem.h"
#include "platform/automation/automationerror.h"
#include "platform/automation/automationref.h"
#include "platform/automation/automationvalue.h"
#include "platform/text/lettercase.h"

namespace cadsim {

namespace {

// The file part of an ARX name, for comparing "C:\X\objectdcl.arx" with "OBJECTDCL.ARX".
QString arxFileName(const QString &name)
{
    return name.mid(qMax(name.lastIndexOf(u'\\'), name.lastIndexOf(u'/')) + 1);
}

} // namespace

AcadApplication::AcadApplication(CadSystem *system, bool visible)
    : CadObject(nullptr, system)
    , mSystem(system)
    , mVisible(visible)
{
    setApplication(this);
    mDocuments = new AcadDocuments(this);
    if (system->release() == Release::R15)
        mPreferences = new AcadPreferences(this);
    else
        mPreferences = new AcadPreferencesR14(this);
    mContainers = new AcadDockableContainers(this);
    mActiveProfile = system->installation().startProfile();
    mLoadedArx = system->startArx();
    activate(mDocuments->addDocument(nextDrawingName()));
}

QString AcadApplication::Caption() const
{
    if (!mActive)
        return QStringLiteral("AutoCAD Map");
    return QStringLiteral("AutoCAD Map - [") + mActive->shownPath() + u']';
}

QVariant AcadApplication::Visible() const
{
    return kv::variantBool(mVisible);
}

void AcadApplication::Visible(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::Bool:
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
        mVisible = value.toDouble() != 0;
        break;
    default:
        throw kv::automationError(kv::AutomationFault::ArgumentType, QStringLiteral("Visible: logischer Wert erwartet."));
    }
    mSystem->notifyChanged();
}

AcadDocument *AcadApplication::ActiveDocument() const
{
    if (!mActive)
        fail(QStringLiteral("Kein aktives Dokument."));
    return mActive;
}

void AcadApplication::ActiveDocument(const QVariant &document)
{
    auto *target = kv::AutomationRef::isObject(document)
                       ? qobject_cast<AcadDocument *>(document.value<kv::AutomationRef>().object())
                       : nullptr;
    if (!target || !mDocuments->contains(target))
        throw kv::automationError(kv::AutomationFault::ArgumentType,
                                  QStringLiteral("ActiveDocument: ein offenes Dokument erwartet."));
    activate(target);
}

void AcadApplication::Quit()
{
    mSystem->quit();
}

QVariant AcadApplication::ListArx() const
{
    QVariantList names;
    for (const QString &name : mLoadedArx)
        names.append(name);
    return names;
}

void AcadApplication::LoadArx(const QString &name)
{
    for (const QString &loaded : std::as_const(mLoadedArx)) {
        if (kv::equalsNoCase(arxFileName(loaded), arxFileName(name)))
            return;
    }
    mLoadedArx.append(name);
}

void AcadApplication::UnloadArx(const QString &name)
{
    for (qsizetype i = 0; i < mLoadedArx.size(); ++i) {
        if (kv::equalsNoCase(arxFileName(mLoadedArx.at(i)), arxFileName(name))) {
            mLoadedArx.removeAt(i);
            return;
        }
    }
    fail(QStringLiteral("Fehler beim Entladen der Anwendung %1.").arg(name));
}

void AcadApplication::activate(AcadDocument *document)
{
    mActive = document;
    mSystem->notifyChanged();
}

void AcadApplication::setActiveProfile(const QString &name)
{
    mActiveProfile = name;
    mSystem->installation().setStartProfile(name);
}

QString AcadApplication::nextDrawingName()
{
    return QStringLiteral("Zeichnung%1.dwg").arg(++mDrawingCount);
}

} // namespace cadsim
