// Changes another handle or process makes are seen by the orders before the
// next navigation: record count, file size and the index file's change counter.

#include "handles.h"
#include "orderfixture.h"

using namespace xbase;

namespace {

const xbasetest::Step kScenario[] = {
    {'A', "openordered FL_TEST", "ok"},
    {'B', "openordered FL_TEST", "ok"},
    {'A', "seek B", "1"},
    // an append of the other side
    {'B', "appendcode Z1", "ok"},
    {'A', "seek Z1", "4"},
    // a changed key of the other side: the old key is gone, the new one found
    {'B', "goto 1", "ok"},
    {'B', "putcode A0", "ok"},
    {'A', "seek B", "eof"},
    {'A', "seek A0", "1"},
    // and the other way round
    {'A', "appendcode Q", "ok"},
    {'B', "seek Q", "5"},
    {'A', "goto 2", "ok"},
    {'A', "putcode ZZZ", "ok"},
    {'B', "seek ZZZ", "2"},
    {'A', "close", "ok"},
    {'B', "close", "ok"},
    // the file written last holds every key
    {'A', "openordered FL_TEST", "ok"},
    {'A', "seek Z1", "4"},
    {'A', "seek A0", "1"},
};

// A handle that holds the file lock keeps the record count to itself while it
// appends; the other side builds the index file anew meanwhile (at an open
// that declares an order the file lacks) and must still find every record
// the file's keys named, or their keys are lost for good.
const xbasetest::Step kBuildUnderFileLock[] = {
    {'B', "openordered FL_TEST", "ok"},
    {'B', "flock", "true"},
    {'B', "appendcode Z1", "ok"},
    {'A', "openadding FL_TEST BYCODE", "ok"},
    {'A', "seek Z1", "4"},
    {'A', "walk", "4:a,b,c,Z1"},
    // B goes on appending into the file built meanwhile
    {'B', "appendcode Z2", "ok"},
    {'A', "seek Z2", "5"},
    {'B', "unlock", "ok"},
    {'B', "close", "ok"},
    {'A', "close", "ok"},
    // the file holds every key
    {'A', "openordered FL_TEST", "ok"},
    {'A', "walk", "5:a,b,c,Z1,Z2"},
};

class OtherProcess : public xbasetest::OrderTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(OtherProcess, ChangesReachTheOrders)
{
    makeTable({{"b", "1", 1}, {"a", "2", 1}, {"c", "3", 1}});
    ASSERT_TRUE(xbasetest::runScenario(kScenario, GetParam())) << XBASE_LOCKPROBE;
}

TEST_P(OtherProcess, AppendsUnderAFileLockSurviveABuildOfTheIndexFile)
{
    makeTable({{"b", "1", 1}, {"a", "2", 1}, {"c", "3", 1}});
    ASSERT_TRUE(xbasetest::runScenario(kBuildUnderFileLock, GetParam())) << XBASE_LOCKPROBE;
}

INSTANTIATE_TEST_SUITE_P(Handles, OtherProcess, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return info.param ? "OtherProcess" : "SameProcess";
                         });

} // namespace
