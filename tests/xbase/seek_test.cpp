// Navigation in an order: seek, scopes, filter, locate, relations.

#include "orderfixture.h"

using namespace xbase;
using Recs = std::vector<qint64>;

namespace {

// FL_TEST has seven records, record 4 of them deleted. CODE_NR orders them by the upper-cased
// code, so records 2, 3 and 5 share the key "A1". OBJ_ID orders them by UPPER(OBJ_ID).
class Seek : public xbasetest::OrderTest
{
protected:
    void SetUp() override
    {
        makeTable({
            {"b12", "1A3", 1},       // 1
            {"A1", "1A", 2},         // 2
            {"a1", "2B", 1},         // 3: same key as 2 once upper-cased
            {"C", "ZZ", 1, true},    // 4: deleted
            {"A1", "1a", 1},         // 5
            {"AB", "3", 1},          // 6
            {"B", "4", 3},           // 7
        });
        // The table opens with both declared orders, and the first one controls.
        openOrdered(table);
    }

    Table table;
};

// In CODE_NR order the keys run A1 (records 2, 3, 5), AB (6), B (7), B12 (1), so the bottom is
// record 1 and one step back from it is record 7.
TEST_F(Seek, FirstDeclaredOrderControlsAfterOpening)
{
    EXPECT_EQ(table.orders().orderName(), "CODE_NR");
    EXPECT_EQ(table.orders().orderNumber(), 1);
    EXPECT_EQ(table.orders().orderNames(), (QStringList{"CODE_NR", "OBJ_ID"}));
    // equal keys in record order; the deleted record is hidden
    EXPECT_EQ(all(table), (Recs{2, 3, 5, 6, 7, 1}));
    table.goBottom();
    EXPECT_EQ(table.recNo(), 1);
    table.skip(-1);
    EXPECT_EQ(table.recNo(), 7);
}

// One seek: in which order, with what text and mode, whether it must be found, and where the table
// must stand afterwards.
struct SeekCase
{
    const char *order;
    const char *value;
    SeekMode mode;
    bool found;
    qint64 recNo; // 0: end of the file
};

class SeekCases : public Seek, public ::testing::WithParamInterface<SeekCase>
{
};

// Every miss in the cases below leaves the table at the end of the file, where the record number
// is one past recCount (8 here).
TEST_P(SeekCases, LandsWhereExpected)
{
    const SeekCase &c = GetParam();
    ASSERT_TRUE(table.orders().setOrder(QString::fromLatin1(c.order)));
    // The seek's return value and the found() flag that follows it must agree.
    EXPECT_EQ(table.orders().seek(QString::fromLatin1(c.value), c.mode), c.found);
    EXPECT_EQ(table.orders().found(), c.found);
    if (c.recNo == 0) {
        EXPECT_TRUE(table.isEof());
        EXPECT_EQ(table.recNo(), table.recCount() + 1);
    } else {
        EXPECT_FALSE(table.isEof());
        EXPECT_EQ(table.recNo(), c.recNo);
    }
}

// In OBJ_ID the keys run 1A (2), 1A (5), 1A3 (1), 2B (3), 3 (6), 4 (7). A partial "1" lands on
// record 2, the first key that begins with 1, while an exact "1" fails because no key is just "1".
// Instances are named by their index.
INSTANTIATE_TEST_SUITE_P(
    Cases, SeekCases,
    ::testing::Values(
        // partial: the first key that begins with the text, ties in record order
        SeekCase{"CODE_NR", "A1", SeekMode::Partial, true, 2},
        SeekCase{"CODE_NR", "A", SeekMode::Partial, true, 2},
        SeekCase{"code_nr", "AB", SeekMode::Partial, true, 6},
        // not found: at the end of the file
        SeekCase{"CODE_NR", "A2", SeekMode::Partial, false, 0},
        SeekCase{"CODE_NR", "ZZZ", SeekMode::Partial, false, 0},
        // the deleted record's key is passed over
        SeekCase{"CODE_NR", "C", SeekMode::Partial, false, 0},
        // exact: "1A" must not find "1A3"; "1A" finds "1a" only by its upper-cased key
        SeekCase{"OBJ_ID", "1A", SeekMode::Exact, true, 2},
        SeekCase{"OBJ_ID", "1A3", SeekMode::Exact, true, 1},
        SeekCase{"OBJ_ID", "1", SeekMode::Exact, false, 0},
        SeekCase{"OBJ_ID", "1", SeekMode::Partial, true, 2},
        SeekCase{"OBJ_ID", "ZZ", SeekMode::Exact, false, 0}),
    [](const ::testing::TestParamInfo<SeekCase> &info) { return std::to_string(info.index); });

// Orders are numbered from 1, so 2 is OBJ_ID. Number 3 and the unknown name are refused, and
// OBJ_ID stays in control. Order 0 is record order, which still hides deleted record 4.
TEST_F(Seek, SetOrderByNumberAndNaturalOrder)
{
    EXPECT_TRUE(table.orders().setOrder(2));
    EXPECT_EQ(table.orders().orderName(), "OBJ_ID");
    EXPECT_EQ(table.orders().orderKey(), "UPPER(OBJ_ID)");
    EXPECT_EQ(all(table), (Recs{2, 5, 1, 3, 6, 7}));
    EXPECT_FALSE(table.orders().setOrder(3));
    EXPECT_FALSE(table.orders().setOrder("NOPE"));
    EXPECT_EQ(table.orders().orderName(), "OBJ_ID");
    EXPECT_TRUE(table.orders().setOrder(0));
    EXPECT_EQ(table.orders().orderName(), "");
    EXPECT_EQ(table.orders().orderNumber(), 0);
    EXPECT_EQ(all(table), (Recs{1, 2, 3, 5, 6, 7}));
    // without an order nothing is found
    EXPECT_FALSE(table.orders().seek(QStringLiteral("A1")));
    EXPECT_TRUE(table.isEof());
}

// The top and bottom scope bounds are matched against the key's start, so "A" to "A\xFF" takes
// records 2, 3, 5 and 6 in CODE_NR order.
TEST_F(Seek, ScopesLimitTheOrder)
{
    // "A" + chr(255) as the bottom takes every key that begins with "A"
    table.orders().setScopeTop(QStringLiteral("A"));
    table.orders().setScopeBottom(QStringLiteral("A\xFF"));
    EXPECT_EQ(all(table), (Recs{2, 3, 5, 6}));
    table.goBottom();
    EXPECT_EQ(table.recNo(), 6);
    EXPECT_EQ(table.orders().scopeTop(), QVariant(QStringLiteral("A")));
    EXPECT_EQ(table.orders().scopeBottom(), QVariant(QStringLiteral("A\xFF")));
    // a seek outside the scope finds nothing
    EXPECT_FALSE(table.orders().seek(QStringLiteral("B")));

    // a key that no record has: the scope is empty
    const QVariant none = QStringLiteral("XXXXXXXXXXXXXXXXXX");
    // Top and bottom set to a key that no record has leave nothing, so goTop ends at the end of
    // the file.
    table.orders().setScopeTop(none);
    table.orders().setScopeBottom(none);
    table.goTop();
    EXPECT_TRUE(table.isEof());

    // exact bounds and restoring
    table.orders().setScopeTop(QStringLiteral("A1"));
    table.orders().setScopeBottom(QStringLiteral("A1"));
    EXPECT_EQ(all(table), (Recs{2, 3, 5}));
    const QVariant top = table.orders().scopeTop();
    const QVariant bottom = table.orders().scopeBottom();
    // Clearing drops both bounds (scopeTop is then invalid), and the saved QVariants restore the
    // same three records.
    table.orders().clearScope();
    EXPECT_FALSE(table.orders().scopeTop().isValid());
    EXPECT_EQ(all(table).size(), 6u);
    table.orders().setScopeTop(top);
    table.orders().setScopeBottom(bottom);
    EXPECT_EQ(all(table), (Recs{2, 3, 5}));
}

// FLAECHE=1 keeps records 1, 3, 5 and 6, shown in CODE_NR order. A seek for "A1" therefore skips
// record 2 and lands on 3, and a locate for '1A' finds record 5 for the same reason.
TEST_F(Seek, FilterAndLocate)
{
    table.orders().setFilter(QStringLiteral("FLAECHE=1"));
    EXPECT_EQ(table.orders().filterText(), "FLAECHE=1");
    EXPECT_EQ(all(table), (Recs{3, 5, 6, 1}));
    EXPECT_TRUE(table.orders().seek(QStringLiteral("A1")));
    EXPECT_EQ(table.recNo(), 3) << "record 2 does not meet the filter";

    EXPECT_TRUE(table.orders().locate(QStringLiteral("UPPER(OBJ_ID) = '1A'")));
    EXPECT_EQ(table.recNo(), 5);
    // Record 7 is the only one with FLAECHE 3, and the filter hides it; after clearFilter it is
    // found.
    EXPECT_FALSE(table.orders().locate(QStringLiteral("FLAECHE = 3")));
    EXPECT_TRUE(table.isEof());

    table.orders().clearFilter();
    EXPECT_TRUE(table.orders().locate(QStringLiteral("FLAECHE = 3")));
    EXPECT_EQ(table.recNo(), 7);

    // A filter over an unknown field throws an error whose text names both the expression and the
    // table.
    const kv::Error error = xbasetest::errorOf([&] { table.orders().setFilter(QStringLiteral("NOFIELD=1")); });
    EXPECT_TRUE(error.description().contains("NOFIELD=1"));
    EXPECT_TRUE(error.description().contains("FL_TEST")) << error.description().toStdString();
}

// KINDS holds kinds 3, 1 and 2 in record order, so the child is found only through its NR order.
TEST_F(Seek, RelatedChildFollowsTheParent)
{
    createTable(QStringLiteral("KINDS"), {{"NR", 'N', 3}, {"NAME", 'C', 10}});
    {
        Table kinds;
        kinds.open(QStringLiteral("KINDS"));
        for (const auto &[nr, name] : {std::pair{3, "Punkt"}, std::pair{1, "Fläche"}, std::pair{2, "Linie"}}) {
            kinds.append();
            kinds.setValue(u"NR", nr);
            kinds.setValue(u"NAME", QString::fromUtf8(name));
        }
    }
    Table kinds;
    kinds.open(QStringLiteral("KINDS"), OpenOptions().setIndexDriver(IndexFormat::Cdx)
                                            .setOrders({{"NR", {}, "STR(NR)"}}));
    // Each move of the parent seeks the child by STR(FLAECHE). Record 2 (kind 2) gives Linie, 7
    // (kind 3) gives Punkt, 1 (kind 1) gives Fläche. When the parent runs past its end, the child
    // stands at its end too.
    table.orders().setRelation(&kinds, QStringLiteral("STR(FLAECHE)"));
    table.goTop(); // record 2, kind 2
    EXPECT_EQ(kinds.valueTrimmed(u"NAME"), QVariant(QStringLiteral("Linie")));
    table.orders().seek(QStringLiteral("B"));
    EXPECT_EQ(kinds.valueTrimmed(u"NAME"), QVariant(QStringLiteral("Punkt")));
    table.skip(1);
    EXPECT_EQ(kinds.valueTrimmed(u"NAME"), QVariant(QStringLiteral("Fläche")));
    table.skip(1);
    EXPECT_TRUE(table.isEof());
    EXPECT_TRUE(kinds.isEof());
}

} // namespace
