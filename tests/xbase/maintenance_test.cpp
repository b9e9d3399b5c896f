// Copies, append-from, pack and bulk mode.

#include "handles.h"
#include "orderfixture.h"

#include "xbase/tablecopy.h"

#include <QSignalSpy>

using namespace xbase;
using Recs = std::vector<qint64>;

namespace {

class Maintenance : public xbasetest::OrderTest
{
protected:
    void SetUp() override
    {
        makeTable({{"c", "1", 1}, {"a", "2", 2, true}, {"b", "3", 1}, {"a", "4", 3}});
        Table table;
        table.open(QStringLiteral("FL_TEST"));
        const char *memos[] = {"Grünfläche", "gelöscht", "", "Mehrere Blöcke: " };
        for (int rec = 1; rec <= 4; ++rec) {
            table.goTo(rec);
            QString memo = QString::fromUtf8(memos[rec - 1]);
            if (rec == 4)
                memo += QString(300, u'ä');
            table.setValue(u"INFO", memo);
            table.save();
        }
    }

    static std::vector<QString> column(Table &table, const char *field)
    {
        std::vector<QString> values;
        for (table.goTop(); !table.isEof(); table.skip(1))
            values.push_back(table.valueTrimmed(QString::fromLatin1(field)).toString());
        return values;
    }
};

TEST_F(Maintenance, CopyTakesVisibleRecordsInOrderWithMemos)
{
    Table source;
    openOrdered(source);
    writeBytes(QStringLiteral("KOPIE.DBF"), "old"); // an existing target is replaced
    copyTable(source, QStringLiteral("KOPIE"));
    EXPECT_EQ(source.recNo(), 4) << "the source keeps its position";

    Table copy;
    copy.open(QStringLiteral("KOPIE"));
    EXPECT_EQ(copy.recCount(), 3);
    EXPECT_EQ(column(copy, "CODE_NR"), (std::vector<QString>{"a", "b", "c"}));
    EXPECT_EQ(column(copy, "INFO"),
              (std::vector<QString>{"Mehrere Blöcke: " + QString(300, u'ä'), "", "Grünfläche"}));
    EXPECT_EQ(copy.memoFormat(), MemoFormat::Fpt);
    copy.close();

    // n records from the current one
    source.orders().seek(QStringLiteral("B"));
    copyTable(source, QStringLiteral("EINER"), 1);
    Table one;
    one.open(QStringLiteral("EINER"));
    EXPECT_EQ(column(one, "OBJ_ID"), (std::vector<QString>{"3"}));
    EXPECT_EQ(xbasetest::errorOf([&] { copyTable(source, QStringLiteral("FL_TEST")); }).genCode(),
              kv::GenCode::Create);
}

TEST_F(Maintenance, AppendFromTakesFieldsByNameAndTheDeletedFlagWhenShown)
{
    createTable(QStringLiteral("ZIEL"), {{"OBJ_ID", 'C', 4}, {"FLAECHE", 'C', 3}, {"INFO", 'M', 10}, {"NEU", 'L', 1}});
    Table target;
    target.open(QStringLiteral("ZIEL"));
    EXPECT_EQ(appendFrom(target, QStringLiteral("FL_TEST")), 3);
    EXPECT_EQ(column(target, "OBJ_ID"), (std::vector<QString>{"1", "3", "4"}));
    EXPECT_EQ(column(target, "FLAECHE"), (std::vector<QString>{"", "", ""})) << "a number does not go into text";
    target.goTop();
    EXPECT_EQ(target.value(u"INFO"), QVariant(QStringLiteral("Grünfläche")));

    target.setHideDeleted(false);
    EXPECT_EQ(appendFrom(target, QStringLiteral("FL_TEST")), 4);
    target.goTo(4);
    EXPECT_FALSE(target.isDeleted());
    target.goTo(5);
    EXPECT_TRUE(target.isDeleted());
    EXPECT_EQ(target.valueTrimmed(u"OBJ_ID"), QVariant(QStringLiteral("2")));
}

TEST_F(Maintenance, PackDropsDeletedRecordsAndKeepsMemos)
{
    Table table;
    openOrdered(table, false);
    table.pack();
    EXPECT_EQ(table.recCount(), 3);
    EXPECT_EQ(all(table), (Recs{3, 2, 1})) << "orders rebuilt over the new record numbers";
    table.setHideDeleted(false);
    table.orders().setOrder(0);
    EXPECT_EQ(column(table, "OBJ_ID"), (std::vector<QString>{"1", "3", "4"}));
    EXPECT_EQ(column(table, "INFO"),
              (std::vector<QString>{"Grünfläche", "", "Mehrere Blöcke: " + QString(300, u'ä')}));

    // a memo rewritten after the pack still lands in the right record
    table.goTo(3);
    table.setValue(u"INFO", QStringLiteral("kurz"));
    table.save();
    table.goTo(1);
    EXPECT_EQ(table.value(u"INFO"), QVariant(QStringLiteral("Grünfläche")));
    table.close();

    // the next handle sees the packed file and its keys
    Table other;
    openOrdered(other);
    EXPECT_EQ(all(other), (Recs{3, 2, 1}));
}

// Records move in a pack, under the feet of every other reader: while
// another handle (of this process or another) has the table open, a shared
// handle's pack is refused, with the file lock or without, and nothing
// changes. Alone on the table, the shared handle packs.
TEST_F(Maintenance, PackNeedsTheTableForItself)
{
    const QByteArray before = fileBytes(QStringLiteral("FL_TEST.DBF"));
    for (const bool otherProcess : {false, true}) {
        for (const bool fileLock : {false, true}) {
            SCOPED_TRACE(std::string(otherProcess ? "another process" : "another window")
                         + (fileLock ? ", with the file lock" : ""));
            Table window;
            xbasetest::HandleInProbe probe;
            if (otherProcess)
                ASSERT_EQ(probe.run(QStringLiteral("open FL_TEST shared")), QStringLiteral("ok"));
            else
                window.open(QStringLiteral("FL_TEST"));
            Table table;
            openOrdered(table);
            if (fileLock)
                ASSERT_TRUE(table.lockFile());
            const kv::Error error = xbasetest::errorOf([&] { table.pack(); });
            EXPECT_EQ(error.subSystem(), QStringLiteral("BASE"));
            EXPECT_EQ(error.genCode(), kv::GenCode::Lock);
            EXPECT_TRUE(error.description().contains(u"exklusiver Zugriff erforderlich"))
                << error.description().toStdString();
            EXPECT_EQ(table.recCount(), 4);
        }
    }
    EXPECT_EQ(fileBytes(QStringLiteral("FL_TEST.DBF")), before);

    Table alone;
    openOrdered(alone);
    alone.pack();
    EXPECT_EQ(alone.recCount(), 3);
    Table next;
    next.open(QStringLiteral("FL_TEST"));
    EXPECT_EQ(next.recCount(), 3) << "shared again after the pack";
}

// Another window's unsaved change names its record by number: a pack asked
// for meanwhile is refused, so the change lands where it belongs.
TEST_F(Maintenance, AnotherWindowsUnsavedChangeKeepsItsRecord)
{
    Table editor;
    editor.open(QStringLiteral("FL_TEST"));
    editor.goTo(3);
    editor.setValue(u"CODE_NR", QStringLiteral("geändert"));
    Table table;
    table.open(QStringLiteral("FL_TEST"));
    EXPECT_EQ(xbasetest::errorOf([&] { table.pack(); }).genCode(), kv::GenCode::Lock);
    EXPECT_EQ(table.recCount(), 4) << "nothing packed";
    editor.save();
    table.goTo(3);
    EXPECT_EQ(table.valueTrimmed(u"OBJ_ID"), QVariant(QStringLiteral("3")));
    EXPECT_EQ(table.valueTrimmed(u"CODE_NR"), QVariant(QStringLiteral("geändert")));
}

// Another workstation waits for its own open while the table is packed: its
// first open comes after the pack and shows the packed table only.
TEST_F(Maintenance, WaitingWorkstationSeesOnlyThePackedTable)
{
    xbasetest::HandleInProbe other;
    ASSERT_TRUE(other.started) << XBASE_LOCKPROBE;
    Table table;
    openOrdered(table, false);
    EXPECT_EQ(other.run(QStringLiteral("openwait FL_TEST")), QStringLiteral("waiting"));
    table.pack();
    table.close();
    EXPECT_EQ(other.answer(), QStringLiteral("ok"));
    EXPECT_EQ(other.run(QStringLiteral("walk")), QStringLiteral("3:a,b,c"));
}

TEST_F(Maintenance, BulkModeKeepsOrdersLiveAndWindowsQuiet)
{
    Table table;
    openOrdered(table, false);
    QSignalSpy spy(&table, &Table::notified);
    table.setBulkMode(true);
    for (int i = 0; i < 50; ++i) {
        table.append();
        table.setValue(u"CODE_NR", QStringLiteral("n%1").arg(i, 3, 10, QChar(u'0')));
        table.setValue(u"OBJ_ID", QStringLiteral("id%1").arg(i));
        table.save();
    }
    // a key appended a moment ago is found at once
    ASSERT_TRUE(table.orders().setOrder("OBJ_ID"));
    EXPECT_TRUE(table.orders().seek(QStringLiteral("ID42"), SeekMode::Exact));
    EXPECT_EQ(table.recNo(), 47);
    EXPECT_EQ(spy.count(), 0);
    // the header's count is written at the end
    auto headerCount = [&] {
        const QByteArray bytes = fileBytes(QStringLiteral("FL_TEST.DBF"));
        return quint8(bytes[4]) | (quint8(bytes[5]) << 8);
    };
    EXPECT_EQ(headerCount(), 4);
    table.setBulkMode(false);
    EXPECT_EQ(headerCount(), 54);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_TRUE(table.orders().seek(QStringLiteral("ID49"), SeekMode::Exact));
}

} // namespace
