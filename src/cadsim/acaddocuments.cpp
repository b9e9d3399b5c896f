#include "cadsim/acaddocuments.h"

#include "cadsim/acadapplication.h"
#include "cadsim/acaddocument.h"
#include "cadsim/cadsystem.h"
#include "platform/automation/automationerror.h"
#include "platform/text/lettercase.h"
#include "platform/winpath/winpath.h"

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
    auto *document = new AcadDocument(application(), this, QString());
    try {
        document->load(path);
    } catch (...) {
        delete document;
        throw;
    }
    mDocuments.append(document);
    application()->activate(document);
    return document;
}

AcadDocument *AcadDocuments::Add(const QVariant &templateFile)
{
    if (system()->variable(QStringLiteral("SDI")).toInt() > 0)
        fail(QStringLiteral("Im Einzeldokumentmodus kann kein weiteres Dokument geöffnet werden."));
    auto *document = new AcadDocument(application(), this, QString());
    try {
        document->renew(templateFile);
    } catch (...) {
        delete document;
        throw;
    }
    mDocuments.append(document);
    application()->activate(document);
    return document;
}

AcadDocument *AcadDocuments::addDocument(const QString &name)
{
    auto *document = new AcadDocument(application(), this, name);
    mDocuments.append(document);
    return document;
}

} // namespace cadsim
