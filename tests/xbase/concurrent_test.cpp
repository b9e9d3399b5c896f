// Four processes append to one table, rewrite their own records and commit,
// all at once: every append is there exactly once, at the number its writer
// was told, the header's count matches the file, every memo holds its text,
// and Debian's Perl reader reads the same rows as we do.

#include "appendload.h"
#include "tablefixture.h"

#include "platform/text/codepage.h"
#include "platform/winpath/prefix.h"

#include <QHash>
#include <QProcess>
#include <QtEndian>

#include <memory>

using namespace xbase;

namespace {

constexpr int kWorkers = 4;
constexpr int kOperations = 600;

// One record as a reader sees it.
struct Row
{
    QString key;
    int worker = 0;
    int seq = 0;
    int version = 0;
    QString text;
    bool operator==(const Row &) const = default;
};

void PrintTo(const Row &row, std::ostream *out)
{
    *out << row.key.toStdString() << " v" << row.version;
}

class ConcurrentAppends : public xbasetest::TableTest
{
protected:
    QList<Row> ourRows()
    {
        QList<Row> rows;
        Table table;
        table.setHideDeleted(false);
        table.open(appendload::kTable, OpenOptions().setReadOnly());
        for (table.goTop(); !table.isEof(); table.skip())
            rows.append({table.valueTrimmed(u"KEY").toString(), table.value(u"WORKER").toInt(),
                         table.value(u"SEQ").toInt(), table.value(u"VERSION").toInt(), table.value(u"TEXT").toString()});
        return rows;
    }

    QList<Row> perlRows()
    {
        QList<Row> rows;
        const QList<QByteArray> lines =
            xbasetest::runPerl({QStringLiteral("read"), prefix.host(QStringLiteral("C:\\ZONARA\\DBK\\LAST.DBF"))})
                .split('\n');
        for (qsizetype i = 2; i < lines.size(); ++i) {
            const QList<QByteArray> values = lines[i].split('\t');
            if (values.size() != 6)
                continue;
            const auto text = [&](int at) { return kv::decode(QByteArray::fromHex(values[at])); };
            rows.append({text(1).trimmed(), text(2).toInt(), text(3).toInt(), text(4).toInt(), text(5)});
        }
        return rows;
    }
};

TEST_F(ConcurrentAppends, EveryAppendLandsOnceWithItsMemo)
{
    createTable(appendload::kTable, appendload::fields());
    {
        Table table;
        table.open(appendload::kTable, OpenOptions().setShared(false));
        const OrderDeclaration order = appendload::order();
        table.orders().createOrder(order.name, order.file, order.key);
    }

    std::vector<std::unique_ptr<QProcess>> workers;
    for (int worker = 1; worker <= kWorkers; ++worker) {
        auto process = std::make_unique<QProcess>();
        process->start(QStringLiteral(XBASE_APPENDWORKER),
                       {kv::Prefix::driveC(), QString::number(worker),
                        QString::number(kOperations), QString::number(worker * 7919)});
        workers.push_back(std::move(process));
    }
    // What each worker appended: key -> {record number, last version}.
    QHash<QString, std::pair<qint64, int>> appended;
    for (int worker = 1; worker <= kWorkers; ++worker) {
        QProcess &process = *workers[size_t(worker - 1)];
        ASSERT_TRUE(process.waitForFinished(120000));
        ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> parts = line.split(' ');
            if (parts.size() == 3)
                appended.insert(appendload::key(worker, parts[0].toInt()), {parts[1].toLongLong(), parts[2].toInt()});
        }
    }
    ASSERT_GT(appended.size(), kWorkers * kOperations / 2);

    // The header's count is what the file holds, the end mark behind the last record.
    const QByteArray file = fileBytes(QStringLiteral("LAST.DBF"));
    const auto *u = reinterpret_cast<const uchar *>(file.constData());
    const qint64 count = qFromLittleEndian<quint32>(u + 4);
    const int headerLength = qFromLittleEndian<quint16>(u + 8);
    const int recordLength = qFromLittleEndian<quint16>(u + 10);
    EXPECT_EQ(count, appended.size());
    EXPECT_EQ(file.size(), headerLength + count * recordLength + 1);
    EXPECT_EQ(file.back(), '\x1A');

    // Every append once, where its writer saw it land, with its last version and memo.
    const QList<Row> rows = ourRows();
    ASSERT_EQ(rows.size(), count);
    QHash<QString, int> seen;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const Row &row = rows[i];
        SCOPED_TRACE(row.key.toStdString());
        ++seen[row.key];
        ASSERT_TRUE(appended.contains(row.key));
        EXPECT_EQ(appended.value(row.key).first, i + 1);
        EXPECT_EQ(row.version, appended.value(row.key).second);
        EXPECT_EQ(row.text, appendload::memoText(row.worker, row.seq, row.version));
    }
    EXPECT_EQ(seen.size(), appended.size()) << "records written twice or lost";

    // The order holds every record once.
    Table ordered;
    ordered.open(appendload::kTable, OpenOptions().setOrders({appendload::order()}));
    qint64 inOrder = 0;
    QString previous;
    for (ordered.goTop(); !ordered.isEof(); ordered.skip(), ++inOrder) {
        EXPECT_LT(previous, ordered.valueTrimmed(u"KEY").toString());
        previous = ordered.valueTrimmed(u"KEY").toString();
    }
    EXPECT_EQ(inOrder, count);

    EXPECT_EQ(perlRows(), rows);
}

} // namespace
