#include "tables/dbstructure.h"

#include "tables/server/filetools.h"
#include "tables/structurerows.h"

#include "settings/globals.h"

#include "platform/ui/uiservices.h"

namespace {

xbase::OpenOptions dictionaryOptions(const QString &order, const QString &file, const QString &key)
{
    return xbase::OpenOptions()
        .setIndexDriver(xbase::IndexFormat::Cdx)
        .setOrders({{order, file, key}});
}

} // namespace

DBSTRUCTURE::DBSTRUCTURE(QObject *parent)
    : xbase::Table(parent)
{
    const QString folder = globals().gcDBKPath;
    if (!tables::isRegularFile(folder + QStringLiteral("DATABASE.DBF"))) {
        kv::ui().messages->show({.text = QStringLiteral("Ich konnte die Datenbanken nicht initialisieren!\r\n"
                                                        "Bitte installieren Sie das Programm neu!"),
                                 .caption = QStringLiteral("Dateninkonsistenz"),
                                 .icon = kv::MessageIcon::Warning});
        return;
    }
    xbase::OpenOptions database = dictionaryOptions(QStringLiteral("NR"), QStringLiteral("DATABASE"),
                                                    QStringLiteral("STR(NR)"));
    database.orders.append({QStringLiteral("NAME"), QStringLiteral("DATABASE"), QStringLiteral("UPPER(DBF_NAME)")});
    open(folder + QStringLiteral("DATABASE"), database);
    orders().setOrder(QStringLiteral("NR"));

    mStructure = std::make_unique<xbase::Table>();
    mStructure->open(folder + QStringLiteral("STRUCTURE"),
                     dictionaryOptions(QStringLiteral("NR"), QStringLiteral("STRUCTURE"),
                                       QStringLiteral("STR(NR)+UPPER(NAME)")));
    mIndex = std::make_unique<xbase::Table>();
    mIndex->open(folder + QStringLiteral("INDEX"),
                 dictionaryOptions(QStringLiteral("NR"), QStringLiteral("INDEX"), QStringLiteral("STR(NR)")));

    orders().setRelation(mStructure.get(), QStringLiteral("STR(NR)"));
    orders().setRelation(mIndex.get(), QStringLiteral("STR(NR)"));
}

DBSTRUCTURE::~DBSTRUCTURE()
{
    CLOSE();
}

bool DBSTRUCTURE::seekTable(const QString &table)
{
    if (!isOpen())
        return false;
    orders().setOrder(QStringLiteral("NAME"));
    return orders().seek(tables::matchName(table), xbase::SeekMode::Exact);
}

template<typename Row, typename MakeRow>
QList<Row> DBSTRUCTURE::rowsOf(const QString &table, xbase::Table &child, MakeRow makeRow)
{
    QList<Row> rows;
    if (seekTable(table)) {
        // The relation has put the child on the first row of the table's number.
        const double nr = value(u"NR").toDouble();
        for (; !child.isEof() && child.value(u"NR").toDouble() == nr; child.skip(1))
            rows.append(makeRow(child));
    }
    orders().setOrder(QStringLiteral("NR"));
    return rows;
}

QList<xbase::FieldDef> DBSTRUCTURE::GETSTRUCTURE(const QString &table)
{
    if (!isOpen())
        return {};
    return rowsOf<xbase::FieldDef>(table, *mStructure, [](const xbase::Table &row) {
        const QString type = row.valueTrimmed(u"TYPE").toString();
        return xbase::FieldDef(row.value(u"NAME").toString(), type.isEmpty() ? ' ' : type.at(0).toLatin1(),
                               int(row.value(u"LENGTH").toDouble()), int(row.value(u"DECS").toDouble()));
    });
}

QList<xbase::OrderDeclaration> DBSTRUCTURE::GETINDEX(const QString &table)
{
    if (!isOpen())
        return {};
    return rowsOf<xbase::OrderDeclaration>(table, *mIndex, [](const xbase::Table &row) {
        return xbase::OrderDeclaration{row.value(u"INDEXNAME").toString(), row.value(u"FILENAME").toString(),
                                       row.value(u"INDEXKEY").toString()};
    });
}

QString DBSTRUCTURE::GETDEFAULTVALUE(const QString &table, const QString &field)
{
    // The table's rows are walked and the name compared whole: a seek would
    // take "NAME2" for "NAME".
    const QString wanted = tables::matchName(field);
    QString result;
    if (seekTable(table)) {
        const double nr = value(u"NR").toDouble();
        for (; !mStructure->isEof() && mStructure->value(u"NR").toDouble() == nr; mStructure->skip(1)) {
            if (tables::matchName(mStructure->value(u"NAME").toString()) == wanted) {
                result = mStructure->valueTrimmed(u"DEFAULT").toString();
                break;
            }
        }
    }
    return result;
}

void DBSTRUCTURE::CLOSE()
{
    if (mIndex)
        mIndex->close();
    if (mStructure)
        mStructure->close();
    if (isOpen()) {
        orders().clearRelations();
        close();
    }
}
