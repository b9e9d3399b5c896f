#include "catalogue/profiles/templatetable.h"

#include "catalogue/profiles/profilefiles.h"

#include "catalogue/services/cataloguetrace.h"
#include "catalogue/services/designationtable.h"

#include "tables/createfromdic.h"
#include "tables/server/myserver.h"
#include "tables/server/serveropen.h"
#include "tables/valuefromtext.h"
#include "tables/writetablecopy.h"

#include "xbase/xbaseerror.h"

#include "platform/error/error.h"
#include "platform/error/errorhandler.h"
#include "platform/winpath/winpath.h"

#include <QCoreApplication>
#include <QFile>

namespace catalogue {

namespace {

// Removes a table's files; the table is this process's own scratch table.
void removeTable(const QString &tablePath)
{
    const QString base = tablePath.left(tablePath.size() - 4);
    for (const char16_t *extension : {u".DBF", u".FPT", u".CDX"}) {
        const QString host = winpath::resolve(base + QString::fromUtf16(extension));
        if (!host.isEmpty())
            QFile::remove(host);
    }
}

void fill(MyServer &table, const QList<TemplateRecord> &records)
{
    for (const TemplateRecord &record : records) {
        table.append();
        putNewRecordDefaults(table);
        bool altCodeNamed = false;
        for (const auto &[name, text] : record) {
            const int pos = table.fieldPos(name);
            if (pos == 0)
                xbase::raiseError(kv::GenCode::Arg, QStringLiteral("Die Vorlage nennt das Feld %1, das ZANT nicht hat.").arg(name),
                                  table.filePath());
            table.setValue(pos, tables::valueFromText(table.field(pos), text));
            altCodeNamed = altCodeNamed || pos == table.fieldPos(field::ALT_CODE);
        }
        if (!altCodeNamed && table.fieldPos(field::ALT_CODE) > 0)
            table.setValue(field::ALT_CODE, table.value(field::CODE_NR));
        table.save();
    }
}

// Generates the template from its records aside, then copies it into place.
bool generate(const QString &target, const QList<TemplateRecord> &records)
{
    const QString scratch = tables::serverTablePath(QStringLiteral("ZANT_%1").arg(QCoreApplication::applicationPid()));
    removeTable(scratch);
    if (!CREATEFROMDIC(scratch, QStringLiteral("DBFCDX"), QStringLiteral("ZANT")))
        return false;
    bool made = false;
    try {
        const kv::ErrorHandlerScope quiet(nullptr); // traced below; the start goes on
        MyServer table(scratch, false, false);
        fill(table, records);
        table.goTop();
        QString why;
        made = winpath::Environment::instance().isFile(target) || tables::writeTableCopy(table, target, std::nullopt, &why);
        if (!made)
            qCDebug(lcCatalogue).noquote() << "the template was not put in place:" << why;
    } catch (const kv::Error &error) {
        qCDebug(lcCatalogue).noquote() << "the template was not generated:" << error.toString();
    }
    removeTable(scratch);
    return made;
}

} // namespace

bool ensureTemplateTable(const QString &textFile)
{
    const QString target = tables::serverTablePath(QStringLiteral("ZANT"));
    if (!winpath::Environment::instance().isFile(target)) {
        QString error;
        const std::optional<QList<TemplateRecord>> records = readTemplateText(textFile, &error);
        if (!records)
            qCDebug(lcCatalogue).noquote() << "no template text:" << error;
        else if (generate(target, *records))
            logFileMade(QStringLiteral("Objektverwaltung: Vorlage %1 mit %2 Festsetzungen angelegt").arg(target).arg(records->size()));
    }
    makeMissingTemplate();
    return winpath::Environment::instance().isFile(target);
}

} // namespace catalogue
