#include "catalogue/services/dbfestsetz.h"

#include "catalogue/services/catalogueservices.h"
#include "catalogue/services/cataloguetrace.h"

#include "tables/server/serveropen.h"

#include "platform/winpath/winpath.h"

dbFestsetz::dbFestsetz(QObject *parent)
    : xbase::Table(parent)
{
    const QString table = catalogue::catalogueServices().currentDesignationTable();
    if (table.isEmpty())
        return;
    const QString path = tables::serverTablePath(table);
    if (!winpath::Environment::instance().isFile(path)) {
        qCDebug(catalogue::lcCatalogue).noquote() << "designation table" << path << "is missing";
        return;
    }
    QString base = winpath::fileName(path);
    base.truncate(base.lastIndexOf(u'.'));
    const xbase::OrderDeclaration codeOrder{QStringLiteral("CODE_NR"), base, QStringLiteral("UPPER(CODE_NR)")};
    tables::openServerTable(*this, path, std::nullopt, false, tables::TableDriver::Cdx, {codeOrder});
    if (fieldPos(u"ALT_CODE") > 0 && !orders().setOrder(QStringLiteral("alt_code")))
        orders().createOrder(QStringLiteral("alt_code"), base, QStringLiteral("upper(ALT_CODE)"));
    orders().setOrder(codeOrder.name);
    goTop();
}
