#include "registerfixture.h"

#include "tables/ensuredictionarytables.h"

#include "settings/globals.h"
#include "settings/initglobals.h"

#include "xbase/createtable.h"
#include "xbase/table.h"

#include "platform/text/codepage.h"
#include "platform/winpath/prefix.h"
#include "platform/winpath/winpath.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace registertest {

void makeTable(const QString &path, const QList<xbase::FieldDef> &fields, const QList<Row> &rows,
               xbase::MemoFormat memo)
{
    xbase::CreateOptions options;
    options.memo = memo;
    xbase::createTable(path, fields, options);
    xbase::Table table;
    table.open(path, xbase::OpenOptions().setShared(false));
    for (const Row &row : rows) {
        table.append();
        for (auto it = row.values.cbegin(); it != row.values.cend(); ++it)
            table.setValue(it.key(), it.value());
        table.save();
        if (row.deleted)
            table.deleteRecord();
    }
    table.close();
}

QByteArray fileBytes(const QString &path)
{
    QFile file(winpath::resolve(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool fileExists(const QString &path)
{
    return winpath::Environment::instance().isFile(path);
}

QMap<QString, QByteArray> driveSnapshot()
{
    QMap<QString, QByteArray> files;
    const QString root = kv::Prefix::driveC();
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            files.insert(QDir(root).relativeFilePath(file.fileName()), file.readAll());
    }
    return files;
}

void writeDictionary(const QString &folder, const QString &database, const QString &structure, const QString &index)
{
    for (const auto &[name, text] : {std::pair{QStringLiteral("DATABASE"), database},
                                     std::pair{QStringLiteral("STRUCTURE"), structure},
                                     std::pair{QStringLiteral("INDEX"), index}}) {
        QFile file(folder + u'/' + name + QStringLiteral(".txt"));
        if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
            throw std::runtime_error("dictionary text not written");
    }
    if (!tables::ensureDictionaryTables(kWork, folder))
        throw std::runtime_error("dictionary tables not generated");
}

void writeTestDictionary(const QString &folder, const QString &databaseRows, const QString &structureRows,
                         const QString &indexRows)
{
    writeDictionary(folder,
                    QStringLiteral("NR|DBF_NAME\n1|DATABASE\n2|STRUCTURE\n3|INDEX\n") + databaseRows,
                    QStringLiteral("NR|NAME|TYPE|LENGTH|DECS|DEFAULT\n"
                                   "1|NR|N|4|0|\n1|DBF_NAME|C|12|0|\n"
                                   "2|NR|N|4|0|\n2|NAME|C|10|0|\n2|TYPE|C|1|0|\n2|LENGTH|N|3|0|\n2|DECS|N|2|0|\n"
                                   "2|DEFAULT|C|60|0|\n"
                                   "3|NR|N|4|0|\n3|FILENAME|C|12|0|\n3|INDEXNAME|C|10|0|\n3|INDEXKEY|C|120|0|\n")
                        + structureRows,
                    QStringLiteral("NR|FILENAME|INDEXNAME|INDEXKEY\n1|DATABASE|NR|STR(NR)\n"
                                   "1|DATABASE|NAME|UPPER(DBF_NAME)\n2|STRUCTURE|NR|STR(NR)+UPPER(NAME)\n"
                                   "3|INDEX|NR|STR(NR)\n")
                        + indexRows);
}

} // namespace registertest

namespace {

void resetGlobals()
{
    DESTROYGLOBALS();
    Globals &g = globals();
    g.workFolder = registertest::kWork;
    for (QString *text : {&g.gcDBKPath, &g.gcComputerName, &g.gcStartDrive, &g.gcStartDir})
        text->clear();
}

} // namespace

RegisterTest::RegisterTest()
{
    resetGlobals();
    ui.setUnscriptedHandler([](const QString &call) { ADD_FAILURE() << "unscripted dialog: " << call.toStdString(); });
    INITGLOBALS();
}

RegisterTest::~RegisterTest()
{
    resetGlobals();
}

void RegisterTest::enableLogging()
{
    prefix.writeFile(registertest::kWork + QStringLiteral("Zonara.INI"), "[System]\r\nLogging=1\r\n");
    resetGlobals();
    INITGLOBALS();
}

QString RegisterTest::logText() const
{
    return kv::decode(registertest::fileBytes(registertest::kWork + globals().gcComputerName + QStringLiteral(".LOG")));
}
