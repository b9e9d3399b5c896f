// The designation table's defaults of a new record and its key look-up.

#include "catalogue/services/designationtable.h"

#include "tables/createfromdic.h"
#include "tables/ensuredictionarytables.h"
#include "catalogue/services/dbfestsetz.h"

#include "../../frame/framefixture.h"

namespace {

const QString kTable = QStringLiteral("C:\\ZONARA\\DBK\\ZANT0003.DBF");

class DesignationTableTest : public FrameTest
{
protected:
    DesignationTableTest()
    {
        tables::ensureDictionaryTables();
        // Each test builds the table from the dictionary's ZANT structure with the DBFCDX
        // argument, and the test fails if that call returns false.
        EXPECT_TRUE(CREATEFROMDIC(kTable, QStringLiteral("DBFCDX"), QStringLiteral("ZANT")));
    }
};

TEST_F(DesignationTableTest, ANewRecordGetsItsDefaultsInTheirOrder)
{
    QStringList order;
    // Only the names of the name and value pairs are collected, to check the order the defaults
    // are given in.
    for (const auto &[name, value] : catalogue::newRecordDefaults())
        order.append(name.toString());
    // Positions 0 to 3 must hold the four NAM fields, positions 12 to 15 the four FAR fields, and
    // ST_ANPASS must come last.
    EXPECT_EQ(order.mid(0, 4), (QStringList{"L_N_NAM", "L_S_NAM", "L_F_NAM", "L_G_NAM"}));
    EXPECT_EQ(order.mid(12, 4), (QStringList{"L_N_FAR", "L_S_FAR", "L_F_FAR", "L_G_FAR"}));
    EXPECT_EQ(order.last(), QStringLiteral("ST_ANPASS"));

    dbFestsetz table(kTable, true);
    table.append();
    catalogue::putNewRecordDefaults(table);
    table.save();
    const struct
    {
        QStringView field;
        QVariant value;
    } expected[] = {
        {catalogue::field::L_S_FAR, QStringLiteral("  7")},     {catalogue::field::L_G_NAM, QStringLiteral("bg-")},
        {catalogue::field::L_N_LTP, QStringLiteral("continuous")}, {catalogue::field::LTSCALE_N, QStringLiteral("1")},
        {catalogue::field::S_WIN, QStringLiteral("0")},        {catalogue::field::RS_EINH_F, QStringLiteral("2")},
        {catalogue::field::HPSCALE, QStringLiteral("1.0")},    {catalogue::field::MODE, QStringLiteral("MARKI")},
        {catalogue::field::ST_MINBR, 2.3},                     {catalogue::field::ST_MAXBR, 2.5},
        {catalogue::field::ST_IDLBR, 2.5},                     {catalogue::field::ST_ANPASS, QStringLiteral("1")},
        {catalogue::field::FLAECHE, 0.0},                      {catalogue::field::USERMOD, false},
    };
    for (const auto &e : expected) {
        // Text defaults are compared through valueTrimmed, and the expected "  7" shows that
        // leading blanks must survive it. Numbers and logicals are compared as stored, so 2.3
        // compares as a double and false as a bool.
        const QVariant stored = e.value.typeId() == QMetaType::QString ? table.valueTrimmed(e.field) : table.value(e.field);
        EXPECT_EQ(stored, e.value)
            << qPrintable(e.field.toString());
    }
    EXPECT_EQ(table.value(catalogue::field::L_S_FAR).toString(), QStringLiteral("  7")) << "three wide, not \"7\"";
}

TEST_F(DesignationTableTest, KeysAreFoundTrimmedUpperCasedAndWhole)
{
    dbFestsetz table(kTable, true);
    // The keys are appended out of key order, with one key in lower case and "0111" being a prefix
    // of "01110".
    for (const char *key : {"01110", "wa1", "0111", "02000"}) {
        table.append();
        table.setValue(catalogue::field::CODE_NR, QString::fromLatin1(key));
        table.save();
    }
    // Order 0 is set before any seek, so the order-name check in each case shows that seekKey
    // itself leaves CODE_NR active.
    table.orders().setOrder(0);
    // Blanks around the sought key do not count and neither does case ("WA1" finds "wa1"). A key
    // must match whole: "0111" finds "0111" and not "01110", while "011", "01110x" and the empty
    // key find nothing.
    const struct
    {
        const char *sought;
        const char *found; // null: not found
    } cases[] = {
        {"01110", "01110"}, {" 01110 ", "01110"}, {"WA1", "wa1"}, {"wa1", "wa1"}, {"0111", "0111"},
        {"011", nullptr},   {"01110x", nullptr},  {"", nullptr},
    };
    for (const auto &c : cases) {
        const bool found = catalogue::seekKey(table, QString::fromLatin1(c.sought));
        EXPECT_EQ(found, c.found != nullptr) << c.sought;
        // A miss must leave the table at end of file, not on some nearby record.
        if (c.found)
            EXPECT_EQ(table.valueTrimmed(catalogue::field::CODE_NR).toString(), QString::fromLatin1(c.found)) << c.sought;
        else
            EXPECT_TRUE(table.isEof()) << c.sought;
        EXPECT_EQ(table.orders().orderName(), QStringLiteral("CODE_NR"));
    }
    // isGroupKey judges characters 3 to 5 of the trimmed key. " 01000 " has "000" there and is a
    // group; "01100" has "100" and is not.
    EXPECT_TRUE(catalogue::isGroupKey(QStringLiteral(" 01000 ")));
    EXPECT_FALSE(catalogue::isGroupKey(QStringLiteral("01100")));
    EXPECT_TRUE(catalogue::isGroupKey(QStringLiteral("010000"))) << "characters 3 to 5, whatever follows";
}

} // namespace
