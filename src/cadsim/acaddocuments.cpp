#include "cadsim/acaddocuments.h"

#include "cadsim/acadapplication.h"
#include "cadsim/acaddocument.h"
#include "cadsim/cadsystem.h"
#include "platform/automation/automationerror.h"
#include "platform/text/lettercase.h"
#include "platform/winpath/winpath.h"

#include <memory>

namespace cadsim {

AcadDocuments::AcadDocuments(AcadApplication *application)
    : CadObject(application, application)
{
}

AcadDocument *AcadDocuments::Item(const QVariant &index) const
{
    return mDocuments.at(positionArgument(index, mDocuments.size()));
}

AcadDocument *AcadDocuments::Open(const QString &file)
{
    const QString path = winpath::Environment::instance().absolute(file);
    for (AcadDocument *document : std::as_const(mDocuments)) {
        if (kv::equalsNoCase(document->fullName(), path)) {
            application()->activate(document);
            return document;
        }
    }
    return addActive([&](AcadDocument &document) { document.load(path); });
}

AcadDocument *AcadDocuments::Add(const QVariant &templateFile)
{
    if (system()->variable(QStringLiteral("SDI")).toInt() > 0)
        fail(QStringLiteral("Im Einzeldokumentmodus kann kein weiteres Dokument geöffnet werden."));
    return addActive([&](AcadDocument &document) { document.renew(templateFile); });
}

AcadDocument *AcadDocuments::addActive(const std::function<void(AcadDocument &)> &fill)
{
    auto document = std::make_unique<AcadDocument>(application(), this, QString());
    fill(*document);
    mDocuments.append(document.get());
    application()->activate(document.get());
    return document.release();
}

AcadDocument *AcadDocuments::addDocument(const QString &name)
{
    auto *document = new AcadDocument(application(), this, name);
    mDocuments.append(document);
    return document;
}

} // namespace cadsim
