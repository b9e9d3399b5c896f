#include "tables/ensuredictionarytables.h"

#include "tables/dictionarytext.h"
#include "tables/server/filetools.h"
#include "tables/tablestrace.h"
#include "tables/valuefromtext.h"

#include "settings/globals.h"

#include "xbase/createtable.h"
#include "xbase/table.h"

#include "platform/error/errorhandler.h"
#include "platform/text/lettercase.h"
#include "platform/winpath/prefix.h"
#include "platform/winpath/winpath.h"

#include <QFileInfo>

#include <array>

namespace tables {

namespace {

const std::array<QString, 3> kTables{QStringLiteral("DATABASE"), QStringLiteral("STRUCTURE"),
                                     QStringLiteral("INDEX")};

// The other tables shipped as text beside the dictionary, which describes them.
const std::array<QString, 1> kShippedTables{QStringLiteral("ZA_CODE")};

// The three texts read together.
struct Texts
{
    DictionaryText database;
    DictionaryText structure;
    DictionaryText index;
};

// The fields and orders the texts give one dictionary table.
struct TableDefinition
{
    QList<xbase::FieldDef> fields;
    QList<xbase::OrderDeclaration> orders;
};

std::optional<TableDefinition> definitionOf(const Texts &texts, const QString &table, QString *error)
{
    QString nr;
    for (const QStringList &row : texts.database.rows) {
        if (kv::upper(texts.database.cell(row, QStringLiteral("DBF_NAME"))) == table)
            nr = texts.database.cell(row, QStringLiteral("NR"));
    }
    TableDefinition definition;
    for (const QStringList &row : texts.structure.rows) {
        if (texts.structure.cell(row, QStringLiteral("NR")) != nr || nr.isEmpty())
            continue;
        const QString type = texts.structure.cell(row, QStringLiteral("TYPE"));
        definition.fields.append(xbase::FieldDef(kv::upper(texts.structure.cell(row, QStringLiteral("NAME"))),
                                                 type.isEmpty() ? 'C' : type.at(0).toLatin1(),
                                                 texts.structure.cell(row, QStringLiteral("LENGTH")).toInt(),
                                                 texts.structure.cell(row, QStringLiteral("DECS")).toInt()));
    }
    for (const QStringList &row : texts.index.rows) {
        if (texts.index.cell(row, QStringLiteral("NR")) != nr || nr.isEmpty())
            continue;
        definition.orders.append({texts.index.cell(row, QStringLiteral("INDEXNAME")),
                                  texts.index.cell(row, QStringLiteral("FILENAME")),
                                  texts.index.cell(row, QStringLiteral("INDEXKEY"))});
    }
    if (definition.fields.isEmpty()) {
        *error = QStringLiteral("das Verzeichnis beschreibt die Tabelle %1 nicht").arg(table);
        return std::nullopt;
    }
    return definition;
}

xbase::OpenOptions withOrders(const TableDefinition &definition)
{
    return xbase::OpenOptions().setIndexDriver(xbase::IndexFormat::Cdx).setOrders(definition.orders);
}

// Creates the table, fills it with the text's rows and builds its orders; a
// table that could not be filled is removed again, so the next start retries.
void generate(const QString &path, const TableDefinition &definition, const DictionaryText &content)
{
    xbase::createTable(path, definition.fields);
    try {
        xbase::Table table;
        table.open(path, withOrders(definition).setShared(false));
        table.setBulkMode(true);
        for (const QStringList &row : content.rows) {
            table.append();
            for (const xbase::FieldDef &field : definition.fields)
                table.setValue(field.name, valueFromText(field, content.cell(row, field.name)));
            table.save();
        }
        table.setBulkMode(false);
        table.close();
    } catch (const kv::Error &) {
        const QString base = path.chopped(4);
        for (const QString &extension : {QStringLiteral(".DBF"), QStringLiteral(".CDX")})
            eraseFile(base + extension);
        throw;
    }
}

} // namespace

QString dictionarySourceFolder()
{
    return kv::Prefix::shareDir() + QStringLiteral("/dictionary");
}

bool ensureDictionaryTables(const QString &workFolder, const QString &sourceFolder)
{
    const QString folder = winpath::withTrailingBackslash(workFolder.isEmpty() ? globals().workFolder : workFolder);
    QString error;
    std::optional<Texts> texts;
    {
        const auto database = DictionaryText::read(sourceFolder + QStringLiteral("/DATABASE.txt"), &error);
        const auto structure = database ? DictionaryText::read(sourceFolder + QStringLiteral("/STRUCTURE.txt"), &error)
                                        : std::nullopt;
        const auto index = structure ? DictionaryText::read(sourceFolder + QStringLiteral("/INDEX.txt"), &error)
                                     : std::nullopt;
        if (index)
            texts = Texts{*database, *structure, *index};
    }
    if (!texts) {
        qCWarning(lcTables).noquote() << "dictionary text not read:" << error;
        return false;
    }

    bool complete = true;
    kv::ErrorHandlerScope quiet{kv::ErrorHandler()};
    for (const QString &name : kTables) {
        const QString path = folder + name + QStringLiteral(".DBF");
        try {
            const std::optional<TableDefinition> definition = definitionOf(*texts, name, &error);
            if (!definition) {
                qCWarning(lcTables).noquote() << path << "not made:" << error;
                complete = false;
                continue;
            }
            if (!isRegularFile(path)) {
                const DictionaryText &content = name == kTables[0]   ? texts->database
                                                : name == kTables[1] ? texts->structure
                                                                     : texts->index;
                generate(path, *definition, content);
            } else if (!isRegularFile(folder + name + QStringLiteral(".CDX"))) {
                xbase::Table table;
                table.open(path, withOrders(*definition));
                table.close();
            }
        } catch (const kv::Error &failure) {
            qCWarning(lcTables).noquote() << path << "not made:" << failure.toString();
            complete = false;
        }
    }
    for (const QString &name : kShippedTables) {
        const QString path = folder + name + QStringLiteral(".DBF");
        const QString source = sourceFolder + u'/' + name + QStringLiteral(".txt");
        if (isRegularFile(path) || !QFileInfo::exists(source))
            continue;
        try {
            const std::optional<DictionaryText> content = DictionaryText::read(source, &error);
            const std::optional<TableDefinition> definition =
                content ? definitionOf(*texts, name, &error) : std::nullopt;
            if (!definition) {
                qCWarning(lcTables).noquote() << path << "not made:" << error;
                complete = false;
                continue;
            }
            generate(path, *definition, *content);
        } catch (const kv::Error &failure) {
            qCWarning(lcTables).noquote() << path << "not made:" << failure.toString();
            complete = false;
        }
    }
    return complete;
}

} // namespace tables
