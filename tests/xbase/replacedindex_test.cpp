// Another workstation erases a table's index file (as a reorganisation does)
// while a process has the table open, and the next process to open the
// table builds the file anew. The process that still had the old file takes
// the new one at its next index lock: its write lands in the file everybody
// reads, and both processes' orders find every record.

#include "handles.h"
#include "orderfixture.h"

#include <QFile>

using namespace xbase;

namespace {

struct Replacement
{
    const char *name;
    bool holderHere;  // the process that keeps the old file open is this one; else the probe
    bool readsFirst;  // it first seeks, then writes; else the other way round
};

void PrintTo(const Replacement &replacement, std::ostream *out)
{
    *out << replacement.name;
}

class ReplacedIndex : public xbasetest::OrderTest, public ::testing::WithParamInterface<Replacement>
{
protected:
    xbasetest::Side &holder() { return GetParam().holderHere ? static_cast<xbasetest::Side &>(here) : probe; }
    xbasetest::Side &builder() { return GetParam().holderHere ? static_cast<xbasetest::Side &>(probe) : here; }

    // Erased as a reorganisation erases it; the builder's open makes it anew from the table.
    void eraseTheIndexAndBuildItAnew()
    {
        ASSERT_TRUE(QFile::remove(prefix.host(QStringLiteral("C:\\ZONARA\\DBK\\FL_TEST.CDX"))));
        ASSERT_EQ(builder().run(QStringLiteral("openordered FL_TEST")), "ok");
    }

    xbasetest::HandleHere here;
    xbasetest::HandleInProbe probe;
};

TEST_P(ReplacedIndex, TheHandleTakesTheNewFile)
{
    makeTable({{"b", "1", 1}, {"a", "2", 1}, {"c", "3", 1}});
    ASSERT_TRUE(probe.started) << XBASE_LOCKPROBE;
    xbasetest::Side &holder = this->holder();
    xbasetest::Side &builder = this->builder();

    ASSERT_EQ(holder.run(QStringLiteral("openordered FL_TEST")), "ok");
    eraseTheIndexAndBuildItAnew();
    EXPECT_EQ(builder.run(QStringLiteral("appendcode Z1")), "ok");

    const auto holderSeeks = [&] { EXPECT_EQ(holder.run(QStringLiteral("seek Z1")).toStdString(), "4") << "the holder reads the old file"; };
    if (GetParam().readsFirst)
        holderSeeks();
    EXPECT_EQ(holder.run(QStringLiteral("appendcode Q")), "ok");
    if (!GetParam().readsFirst)
        holderSeeks();
    EXPECT_EQ(builder.run(QStringLiteral("seek Q")).toStdString(), "5") << "the holder wrote into the old file";

    for (xbasetest::Side *side : {&holder, &builder})
        EXPECT_EQ(side->run(QStringLiteral("walk")).toStdString(), "5:a,b,c,Q,Z1");
    EXPECT_EQ(holder.run(QStringLiteral("close")), "ok");
    EXPECT_EQ(builder.run(QStringLiteral("close")), "ok");

    // The one file on disk holds every record.
    Table table;
    openOrdered(table);
    ASSERT_TRUE(table.orders().setOrder(QStringLiteral("CODE_NR")));
    EXPECT_EQ(all(table), (std::vector<qint64>{2, 1, 3, 5, 4}));
}

// Setting the order in control again starts the walk anew from the file as it
// now stands: the next step finds what the new file holds.
TEST_P(ReplacedIndex, SettingTheOrderAgainWalksTheNewFile)
{
    makeTable({{"b", "1", 1}, {"a", "2", 1}, {"c", "3", 1}});
    ASSERT_TRUE(probe.started) << XBASE_LOCKPROBE;

    ASSERT_EQ(holder().run(QStringLiteral("openordered FL_TEST")), "ok");
    ASSERT_EQ(holder().run(QStringLiteral("top")).toStdString(), "a");
    eraseTheIndexAndBuildItAnew();
    ASSERT_EQ(builder().run(QStringLiteral("appendcode ab")), "ok");

    EXPECT_EQ(holder().run(QStringLiteral("order CODE_NR")).toStdString(), "a");
    EXPECT_EQ(holder().run(QStringLiteral("skip")).toStdString(), "ab") << "the step went on in the erased file";
    EXPECT_EQ(holder().run(QStringLiteral("close")), "ok");
    EXPECT_EQ(builder().run(QStringLiteral("close")), "ok");
}

INSTANTIATE_TEST_SUITE_P(Reorganised, ReplacedIndex,
                         ::testing::Values(Replacement{"HolderHereWritesFirst", true, false},
                                           Replacement{"HolderHereReadsFirst", true, true},
                                           Replacement{"HolderInProbeWritesFirst", false, false},
                                           Replacement{"HolderInProbeReadsFirst", false, true}),
                         [](const ::testing::TestParamInfo<Replacement> &info) { return std::string(info.param.name); });

} // namespace
