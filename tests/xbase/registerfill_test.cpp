// A project register filled one project at a time up to tens of thousands,
// by one process and by two at once: after every thousand projects
// PROJEKTE.CDX holds every project in both tags in the order a brute-force
// sort gives, and no write was reported damaged or mended on the way.

#include "index/indexfixtures.h"
#include "registerload.h"
#include "tablefixture.h"

#include "xbase/index/cdxfile.h"
#include "xbase/index/keyorder.h"

#include "platform/text/codepage.h"
#include "platform/text/lettercase.h"
#include "platform/winpath/prefix.h"

#include <QProcess>

#include <algorithm>
#include <deque>
#include <iterator>
#include <memory>

using namespace xbase;

namespace {

constexpr int kRound = 1000;

struct Fill
{
    const char *name;
    int projects;
    int processes; // 1: the test's own handle; 2: two worker processes at once
};

void PrintTo(const Fill &fill, std::ostream *out)
{
    *out << fill.name;
}

// A project's keys as the register's tags make them.
struct Project
{
    quint32 recNo = 0;
    QByteArray nameKey;
    QByteArray numberKey;
};

class RegisterFill : public xbasetest::TableTest, public ::testing::WithParamInterface<Fill>
{
protected:
    // A tag of the register: its name, the key each project gives it, and
    // the projects read so far in its brute-force order.
    struct Tag
    {
        QString name;
        QByteArray Project::*key;
        std::vector<const Project *> sorted;
    };

    void SetUp() override
    {
        createTable(registerload::kTable, registerload::fields());
        Table table;
        table.open(registerload::kTable, registerload::openOptions().setShared(false));
    }

    // Reads the projects the table gained since the last call.
    void readNewProjects()
    {
        Table table;
        table.open(registerload::kTable, OpenOptions().setReadOnly());
        table.orders().setOrder(0);
        const int name = table.fieldPos(u"P_NAME");
        for (qint64 recNo = qint64(mProjects.size()) + 1; recNo <= table.recCount(); ++recNo) {
            table.goTo(recNo);
            mProjects.push_back({quint32(recNo), kv::encode(kv::upper(kv::decode(table.rawValue(name)))),
                                 QByteArray::number(table.value(u"P_NR").toInt()).rightJustified(8, ' ')});
        }
    }

    // Both tags of the file against the brute force: record numbers and keys.
    void expectIndexMatches()
    {
        const IndexContent content =
            CdxFile::read(prefix.host(QStringLiteral("C:\\ZONARA\\DBK\\PROJEKTE.CDX")));
        ASSERT_EQ(content.status, IndexContent::Ok) << content.reason.toStdString();
        for (Tag &tag : mTags) {
            SCOPED_TRACE(tag.name.toStdString());
            sortIn(tag);
            const TagKeys &keys = indexfixtures::tagNamed(content.tags, tag.name);
            ASSERT_EQ(size_t(keys.count()), tag.sorted.size());
            for (size_t i = 0; i < tag.sorted.size(); ++i) {
                ASSERT_EQ(keys.recNos[i], tag.sorted[i]->recNo) << "entry " << i;
                ASSERT_EQ(keys.key(qsizetype(i)), tag.sorted[i]->*tag.key) << "entry " << i;
            }
        }
    }

    // The projects read since the last check sorted by brute force into the
    // ones before: by key in the collation, equal keys by record number.
    void sortIn(Tag &tag) const
    {
        const KeyOrder collation(KeyOrder::Kind::Collation);
        const auto before = [&](const Project *a, const Project *b) {
            return collation.compare(a->*tag.key, a->recNo, b->*tag.key, b->recNo) < 0;
        };
        std::vector<const Project *> added;
        for (size_t i = tag.sorted.size(); i < mProjects.size(); ++i)
            added.push_back(&mProjects[i]);
        std::sort(added.begin(), added.end(), before);
        std::vector<const Project *> merged;
        std::merge(tag.sorted.begin(), tag.sorted.end(), added.begin(), added.end(), std::back_inserter(merged), before);
        tag.sorted = std::move(merged);
    }

    static void expectNoDamageReported(const QString &traces)
    {
        for (const char *report : {"damaged", "mended", "beschädigt"})
            EXPECT_FALSE(traces.contains(QString::fromUtf8(report))) << traces.toStdString();
    }

    std::deque<Project> mProjects; // a deque: the sorted tags point into it
    std::vector<Tag> mTags{{QStringLiteral("PROJEKTE"), &Project::nameKey, {}},
                           {QStringLiteral("PROJ_NR"), &Project::numberKey, {}}};
};

TEST_P(RegisterFill, EveryThousandTheIndexIsTheSortedTable)
{
    const Fill &fill = GetParam();
    const xbasetest::TraceCapture trace;
    std::unique_ptr<Table> own;
    std::vector<std::unique_ptr<QProcess>> workers;
    if (fill.processes == 1) {
        own = std::make_unique<Table>();
        own->open(registerload::kTable, registerload::openOptions());
    }
    for (int i = 0; i < fill.processes && fill.processes > 1; ++i) {
        auto worker = std::make_unique<QProcess>();
        worker->start(QStringLiteral(XBASE_REGISTERWORKER), {kv::Prefix::driveC()});
        ASSERT_TRUE(worker->waitForStarted());
        workers.push_back(std::move(worker));
    }

    for (int done = 0; done < fill.projects; done += kRound) {
        SCOPED_TRACE("after " + std::to_string(done + kRound));
        if (own) {
            registerload::append(*own, done + 1, kRound);
        } else {
            // Each worker its share of the round, both at once.
            const int share = kRound / fill.processes;
            for (size_t i = 0; i < workers.size(); ++i)
                workers[i]->write(QByteArray::number(done + 1 + int(i) * share) + ' ' + QByteArray::number(share) + '\n');
            for (const auto &worker : workers) {
                while (!worker->canReadLine())
                    ASSERT_TRUE(worker->waitForReadyRead(120000)) << worker->readAllStandardError().toStdString();
                ASSERT_EQ(worker->readLine(), "ok\n");
            }
        }
        readNewProjects();
        ASSERT_EQ(mProjects.size(), size_t(done + kRound));
        expectIndexMatches();
        if (HasFailure())
            break;
    }

    own.reset();
    for (const auto &worker : workers) {
        worker->closeWriteChannel();
        ASSERT_TRUE(worker->waitForFinished(120000));
        EXPECT_EQ(worker->exitCode(), 0);
        expectNoDamageReported(QString::fromUtf8(worker->readAllStandardError()));
    }
    expectNoDamageReported(trace.text());

    // Through the table: every 97th project is found by its name and by its number.
    Table table;
    table.open(registerload::kTable, registerload::openOptions());
    for (int number = 1; number <= fill.projects; number += 97) {
        ASSERT_TRUE(table.orders().setOrder(QStringLiteral("PROJEKTE")));
        EXPECT_TRUE(table.orders().seek(kv::upper(registerload::name(number)), SeekMode::Exact)) << number;
        EXPECT_EQ(table.value(u"P_NR").toInt(), number);
        ASSERT_TRUE(table.orders().setOrder(QStringLiteral("PROJ_NR")));
        EXPECT_TRUE(table.orders().seek(QString::number(number).rightJustified(8, u' '), SeekMode::Exact)) << number;
        EXPECT_EQ(kv::upper(table.valueTrimmed(u"P_NAME").toString()), kv::upper(registerload::name(number)));
    }
}

INSTANTIATE_TEST_SUITE_P(Register, RegisterFill,
                         // Past the fill where the name tag's tree once grew too deep, and five
                         // times that by two writers at once (the costliest shape).
                         ::testing::Values(Fill{"TenThousandOneProcess", 10000, 1},
                                           Fill{"TenThousandTwoProcesses", 10000, 2},
                                           Fill{"FiftyThousandTwoProcesses", 50000, 2}),
                         [](const ::testing::TestParamInfo<Fill> &info) { return std::string(info.param.name); });

} // namespace
