// Real index files of other programs opened with their tables.

#include "orderfixture.h"

#include "xbase/index/cdxfile.h"

#include "platform/error/errorhandler.h"

#include <QFile>

using namespace xbase;

namespace {

class RealIndex : public xbasetest::TableTest
{
protected:
    void copyIn(const QString &relative, const QString &name)
    {
        QFile file(testsupport::testDataDir() + QStringLiteral("/xbase/") + relative);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << relative.toStdString();
        writeBytes(name, file.readAll());
    }

    static std::vector<QString> names(Table &table, int count)
    {
        std::vector<QString> result;
        for (int i = 0; i < count && !table.isEof(); ++i, table.skip(1))
            result.push_back(table.valueTrimmed(u"ROOMNAME").toString());
        return result;
    }
};

// The FoxPro compound index of rooms.dbf opens with the table: five orders
// from its catalogue, FOR clauses in force, keys built in our collation.
TEST_F(RealIndex, FoxProCompoundIndexOpensWithItsTable)
{
    copyIn(QStringLiteral("dbd-xbase/rooms.dbf"), QStringLiteral("ROOMS.DBF"));
    copyIn(QStringLiteral("dbd-xbase/rooms.cdx"), QStringLiteral("ROOMS.CDX"));
    const QByteArray before = fileBytes(QStringLiteral("ROOMS.CDX"));

    Table rooms;
    rooms.open(QStringLiteral("ROOMS"), OpenOptions().setIndexDriver(IndexFormat::Cdx));
    EXPECT_EQ(rooms.orders().orderNames(), (QStringList{"ROOMNAME", "FACILITY", "AUDIO", "MAIN", "FILM"}));
    EXPECT_EQ(rooms.orders().orderName(), "ROOMNAME");

    // a seek for Celco, or the absent Celca, and reading on: Celco ... Transfer
    ASSERT_TRUE(rooms.orders().seek(QStringLiteral("Celco")));
    const std::vector<QString> fromCelco = names(rooms, 100);
    EXPECT_EQ(fromCelco.size(), 20u);
    EXPECT_EQ(fromCelco.front(), "Celco");
    EXPECT_EQ(fromCelco.back(), "Transfer");
    EXPECT_FALSE(rooms.orders().seek(QStringLiteral("Celca")));
    EXPECT_TRUE(rooms.isEof());

    // equal keys in record order
    ASSERT_TRUE(rooms.orders().setOrder("facility"));
    ASSERT_TRUE(rooms.orders().seek(QStringLiteral("Film")));
    std::vector<qint64> film;
    for (int i = 0; i < 6; ++i, rooms.skip(1))
        film.push_back(rooms.recNo());
    EXPECT_EQ(film, (std::vector<qint64>{29, 30, 31, 32, 36, 37}));

    // the FOR clauses: only the rooms of one facility
    const std::pair<const char *, int> counts[] = {{"AUDIO", 13}, {"FILM", 6}, {"MAIN", 21}, {"ROOMNAME", 42}};
    for (const auto &[order, count] : counts) {
        ASSERT_TRUE(rooms.orders().setOrder(QString::fromLatin1(order)));
        rooms.goTop();
        EXPECT_EQ(xbasetest::OrderTest::all(rooms).size(), size_t(count)) << order;
    }
    rooms.close();
    EXPECT_EQ(fileBytes(QStringLiteral("ROOMS.CDX")), before) << "reading leaves a foreign index as it is";
}

// A tag whose key names a long field name of a database container that is
// not there cannot be evaluated: it is kept unusable beside the sound one,
// which controls and is maintained; selecting it names it and its key, it is
// traced once, and the handle that may write reports that it goes stale. The
// file keeps the unusable tag's keys.
TEST_F(RealIndex, TagThatCannotBeEvaluatedIsKeptUnusableBesideTheSoundOne)
{
    for (const char *file : {"contacts.dbf", "contacts.FPT", "contacts.CDX"})
        copyIn(QStringLiteral("ruby-dbf/foxprodb/") + QString::fromLatin1(file), QString::fromLatin1(file).toUpper());
    const IndexContent before = CdxFile::read(prefix.host(QStringLiteral("C:\\ZONARA\\DBK\\CONTACTS.CDX")));
    const xbasetest::TraceCapture trace;
    QList<kv::Error> reported;
    Table contacts, second;
    {
        const kv::ErrorHandlerScope handler([&](const kv::Error &error) { reported.append(error); });
        contacts.open(QStringLiteral("CONTACTS"), OpenOptions().setIndexDriver(IndexFormat::Cdx));
        second.open(QStringLiteral("CONTACTS"), OpenOptions().setIndexDriver(IndexFormat::Cdx));
    }
    ASSERT_EQ(reported.size(), 1) << "once, when the file opens";
    EXPECT_EQ(reported[0].subSystem(), QStringLiteral("BASE"));
    EXPECT_TRUE(reported[0].description().contains(u"TYPE_ID")) << reported[0].description().toStdString();
    EXPECT_TRUE(reported[0].description().contains(u"veraltet")) << reported[0].description().toStdString();
    EXPECT_EQ(contacts.orders().orderNames(), (QStringList{"CONTACT_ID", "TYPE_ID"}));
    EXPECT_EQ(contacts.orders().orderName(), "CONTACT_ID");
    EXPECT_EQ(xbasetest::OrderTest::all(contacts), (std::vector<qint64>{1, 2, 3, 4, 5}));
    EXPECT_EQ(trace.text().count(u"TYPE_ID"), 1) << trace.text().toStdString();

    for (const std::function<void()> &select : std::initializer_list<std::function<void()>>{
             [&] { contacts.orders().setOrder(QStringLiteral("type_id")); }, [&] { contacts.orders().setOrder(2); }}) {
        const kv::Error error = xbasetest::errorOf(select);
        EXPECT_EQ(error.subSystem(), QStringLiteral("BASE"));
        EXPECT_TRUE(error.description().contains(u"TYPE_ID")) << error.description().toStdString();
        EXPECT_TRUE(error.description().contains(u"contact_type_id")) << error.description().toStdString();
        EXPECT_EQ(contacts.orders().orderName(), "CONTACT_ID");
    }

    // A new record reaches the sound tag; the other keeps what the file held.
    contacts.append();
    contacts.save();
    contacts.close();
    second.close();
    const IndexContent after = CdxFile::read(prefix.host(QStringLiteral("C:\\ZONARA\\DBK\\CONTACTS.CDX")));
    ASSERT_EQ(after.status, IndexContent::Ok) << after.reason.toStdString();
    ASSERT_EQ(after.tags.size(), 2u);
    EXPECT_EQ(after.tags[0].recNos, (std::vector<quint32>{6, 1, 2, 3, 4, 5})) << "the blank key 0 first";
    EXPECT_EQ(after.tags[1].info.keyExpression, before.tags[1].info.keyExpression);
    EXPECT_EQ(after.tags[1].recNos, before.tags[1].recNos);
    EXPECT_EQ(after.tags[1].keys, before.tags[1].keys);
}

// With its database container beside it, a Visual FoxPro table's tags that
// name fields by their long names are maintained like any other, and its
// integer fields take appends and updates.
TEST_F(RealIndex, ContainerTableTakesAppendsAndUpdates)
{
    for (const char *file : {"contacts.dbf", "contacts.FPT", "contacts.CDX", "FOXPRO-DB-TEST.DBC", "FOXPRO-DB-TEST.DCT",
                             "FOXPRO-DB-TEST.DCX"})
        copyIn(QStringLiteral("ruby-dbf/foxprodb/") + QString::fromLatin1(file), QString::fromLatin1(file).toUpper());
    QList<kv::Error> reported;
    const kv::ErrorHandlerScope handler([&](const kv::Error &error) { reported.append(error); });
    {
        Table contacts;
        contacts.open(QStringLiteral("CONTACTS"), OpenOptions().setIndexDriver(IndexFormat::Cdx));
        ASSERT_TRUE(contacts.orders().setOrder(QStringLiteral("TYPE_ID")));
        EXPECT_EQ(xbasetest::OrderTest::all(contacts), (std::vector<qint64>{2, 4, 5, 1, 3}));
        contacts.append();
        contacts.setValue(u"CONTACT_ID", 6);
        contacts.setValue(u"CONTACT_TY", 1);
        contacts.setValue(u"LAST_NAME", QStringLiteral("Zimmermann"));
        contacts.commit();
        contacts.goTo(5);
        contacts.setValue(u"CONTACT_TY", 3);
        contacts.commit();
        EXPECT_EQ(xbasetest::OrderTest::all(contacts), (std::vector<qint64>{2, 4, 6, 1, 3, 5})) << "equal types by record";
        ASSERT_TRUE(contacts.orders().setOrder(QStringLiteral("CONTACT_ID")));
        EXPECT_TRUE(contacts.orders().seek(6, SeekMode::Exact));
        EXPECT_EQ(contacts.recNo(), 6);
    }
    EXPECT_TRUE(reported.isEmpty()) << reported.value(0).description().toStdString();

    // On disk, as the next reader finds them.
    const IndexContent after = CdxFile::read(prefix.host(QStringLiteral("C:\\ZONARA\\DBK\\CONTACTS.CDX")));
    ASSERT_EQ(after.status, IndexContent::Ok) << after.reason.toStdString();
    ASSERT_EQ(after.tags.size(), 2u);
    EXPECT_EQ(after.tags[0].recNos, (std::vector<quint32>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(after.tags[1].recNos, (std::vector<quint32>{2, 4, 6, 1, 3, 5}));
    Table again;
    again.open(QStringLiteral("CONTACTS"));
    again.goTo(6);
    EXPECT_EQ(again.value(u"CONTACT_ID"), QVariant(6));
    EXPECT_EQ(again.value(u"CONTACT_TY"), QVariant(1));
}

// The container's own index: LOWER() and DELETED() evaluate, and the deleted
// records 52 and 54 are left out as the file leaves them out.
TEST_F(RealIndex, DatabaseContainerIndexEvaluates)
{
    for (const char *file : {"FOXPRO-DB-TEST.DBC", "FOXPRO-DB-TEST.DCT", "FOXPRO-DB-TEST.DCX"})
        copyIn(QStringLiteral("ruby-dbf/foxprodb/") + QString::fromLatin1(file), QString::fromLatin1(file));
    const IndexContent stored = CdxFile::read(prefix.host(QStringLiteral("C:\\ZONARA\\DBK\\FOXPRO-DB-TEST.DCX")));
    ASSERT_EQ(stored.status, IndexContent::Ok);
    Table container;
    container.setHideDeleted(false);
    container.open(QStringLiteral("FOXPRO-DB-TEST.DBC"), OpenOptions().setReadOnly());
    ASSERT_TRUE(container.orders().openIndex(QStringLiteral("FOXPRO-DB-TEST.DCX")));
    ASSERT_EQ(container.orders().orderNames(), (QStringList{"OBJECTNAME", "OBJECTTYPE"}));
    for (const TagKeys &tag : stored.tags) {
        SCOPED_TRACE(tag.info.name.toStdString());
        ASSERT_TRUE(container.orders().setOrder(tag.info.name));
        const std::vector<qint64> records = xbasetest::OrderTest::all(container);
        EXPECT_EQ(records.size(), 56u);
        EXPECT_EQ(std::count(records.begin(), records.end(), 52), 0);
        EXPECT_EQ(std::count(records.begin(), records.end(), 54), 0);
    }
}

// Clipper and Harbour NTX files open as additional indexes.
TEST_F(RealIndex, NtxFilesOpenAsIndexes)
{
    copyIn(QStringLiteral("harbour/test.dbf"), QStringLiteral("TEST.DBF"));
    copyIn(QStringLiteral("harbour/test1.ntx"), QStringLiteral("TEST1.NTX"));
    Table table;
    table.open(QStringLiteral("TEST"), OpenOptions().setIndexDriver(IndexFormat::Ntx));
    ASSERT_TRUE(table.orders().openIndex("TEST1"));
    EXPECT_EQ(table.orders().orderKey(), "FIELD->LAST");
    table.goTop();
    std::vector<qint64> first;
    for (int i = 0; i < 5; ++i, table.skip(1))
        first.push_back(table.recNo());
    EXPECT_EQ(first, (std::vector<qint64>{183, 199, 366, 495, 328}));
    table.goBottom();
    EXPECT_EQ(table.recNo(), 158);
    EXPECT_TRUE(table.orders().seek(QStringLiteral("Acker")));
    EXPECT_EQ(table.recNo(), 199);
}

} // namespace
