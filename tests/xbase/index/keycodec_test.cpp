#include "fakerecord.h"

#include "xbase/expr/expression.h"
#include "xbase/index/keycodec.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace xbase;

namespace {

// Binary number keys must sort by value when compared byte by byte, in both formats.
TEST(KeyCodec, NumberKeysSortByValue)
{
    const std::vector<double> values{-1000.5, -12, -1.25, -0.5, 0, 0.25, 1, 12, 99.75, 1000};
    for (IndexFormat format : {IndexFormat::Cdx, IndexFormat::Ntx}) {
        const KeyShape shape{'N', 8, 2}; // eight bytes: binary in CDX, digits in NTX
        std::vector<QByteArray> keys;
        for (double v : values)
            keys.push_back(encodeKey(v, shape, format));
        for (const QByteArray &key : keys)
            EXPECT_EQ(key.size(), 8);
        EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end())) << int(format);
    }
    EXPECT_EQ(encodeKey(12.5, KeyShape{'N', 8, 2}, IndexFormat::Ntx), "00012.50");
    // A negative number that rounds to zero has the key of zero, as its STR() reads.
    EXPECT_EQ(encodeKey(-0.001, KeyShape{'N', 8, 2}, IndexFormat::Ntx), "00000.00");
    EXPECT_EQ(encodeKey(-0.01, KeyShape{'N', 8, 2}, IndexFormat::Ntx), ",,,,,.,+");
}

TEST(KeyCodec, ShapesFollowTheExpression)
{
    const FakeRecord record({{"NR", {'N', 4, 0}, 7.0},
                             {"NAME", {'C', 10, 0}, QString("Straße").leftJustified(10)},
                             {"DATUM", {'D', 8, 0}, QDate(2020, 2, 29)}});
    struct Case
    {
        const char *expression;
        IndexFormat format;
        char type;
        int length;
        QByteArray key;
    };
    for (const Case &c : {Case{"UPPER(NAME)", IndexFormat::Cdx, 'C', 10, "STRA\xDF" "E    "},
                          Case{"STR(NR)+NAME", IndexFormat::Ntx, 'C', 14, "   7Stra\xDF" "e    "},
                          Case{"NR", IndexFormat::Ntx, 'N', 4, "0007"},
                          Case{"DATUM", IndexFormat::Ntx, 'D', 8, "20200229"},
                          Case{"TRIM(NAME)", IndexFormat::Cdx, 'C', 10, "Stra\xDF" "e    "}}) {
        const Expression expression = Expression::parse(c.expression, record);
        const KeyShape shape = keyShape(expression, c.format);
        EXPECT_EQ(shape.type, c.type) << c.expression;
        EXPECT_EQ(shape.length, c.length) << c.expression;
        EXPECT_EQ(encodeKey(expression.evaluate(record), shape, c.format), c.key) << c.expression;
    }
    const Expression date = Expression::parse("DATUM", record);
    EXPECT_EQ(keyShape(date, IndexFormat::Cdx).ordering(), KeyList::Ordering::Bytes);
}

} // namespace
