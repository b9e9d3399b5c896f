// Numbers put into N fields hold their decimal text, with at most the 15
// significant digits a double keeps, the places after them zeros: in the
// field, in the keys of its CDX and NTX orders and in STR() of a key alike.

#include "tablefixture.h"

#include "xbase/expr/value.h"
#include "xbase/fieldvalue.h"
#include "xbase/index/cdxfile.h"
#include "xbase/index/cdxtree.h"
#include "xbase/index/keycodec.h"
#include "xbase/index/ntxfile.h"
#include "xbase/index/pagefile.h"

#include <charconv>
#include <cstring>
#include <string>

using namespace xbase;

namespace {

struct NumberCase
{
    const char *typed; // the number as a user types it
    int width;
    int decimals;
    const char *field; // the bytes the field holds
};

void PrintTo(const NumberCase &c, std::ostream *os)
{
    *os << c.typed << " N(" << c.width << "," << c.decimals << ")";
}

double parsed(const char *text)
{
    double value = 0;
    std::from_chars(text, text + std::strlen(text), value);
    return value;
}

// The typed text has no more decimals than the field: a CDX seek of the typed
// number finds the record (one with more finds only the rounded number).
bool fitsTheDecimals(const NumberCase &c)
{
    const std::string typed(c.typed);
    const size_t point = typed.find('.');
    return typed.find('e') == std::string::npos
           && (point == std::string::npos || int(typed.size() - point - 1) <= c.decimals);
}

struct Format
{
    IndexFormat format;
    const char *valueIndex; // the index file holding the order on the field
    const char *textIndex;  // the one holding the order on STR(field, width, decimals)
};

class Numbers : public xbasetest::TableTest, public ::testing::WithParamInterface<std::tuple<NumberCase, Format>>
{
protected:
    const NumberCase &numberCase() const { return std::get<0>(GetParam()); }
    const Format &format() const { return std::get<1>(GetParam()); }

    // The key the order on file holds for record 1. A CDX key is read through
    // the tag's tree, told the key type: the whole-file reader knows none and
    // gives the trailing zero bytes of a binary key as blanks.
    QByteArray keyOnFile(const char *indexFile, const QString &order, char keyType) const
    {
        const QString path = prefix.host(QStringLiteral("C:\\ZONARA\\DBK\\") + QLatin1String(indexFile));
        if (format().format == IndexFormat::Ntx) {
            const IndexContent content = NtxFile::read(path);
            EXPECT_EQ(content.status, IndexContent::Ok) << content.reason.toStdString();
            if (content.tags.size() == 1 && content.tags.front().count() == 1)
                return content.tags.front().key(0).toByteArray();
        } else {
            PageFile file(path, CdxFile::kPageSize, CdxFile::kHeaderSize, CdxFile::counterField());
            EXPECT_TRUE(file.open(false));
            for (CdxFile::CdxTag tag : CdxFile::catalogue(file)) {
                if (tag.info.name.compare(order, Qt::CaseInsensitive) != 0)
                    continue;
                tag.info.keyType = keyType;
                CdxTree tree(file, tag.headerOffset, tag.info, KeyOrder(KeyOrder::Kind::Bytes));
                TagTree::Cursor at = tree.first();
                if (at.isValid() && tree.recNo(at) == 1 && !tree.next(at))
                    return tree.key(tree.first()).toByteArray();
            }
        }
        ADD_FAILURE() << "no key of record 1 alone in " << indexFile << " " << order.toStdString();
        return {};
    }
};

TEST_P(Numbers, FieldAndKeysHoldTheTypedText)
{
    const NumberCase &c = numberCase();
    const bool cdx = format().format == IndexFormat::Cdx;
    const QString strKey = QStringLiteral("STR(WERT,%1,%2)").arg(c.width).arg(c.decimals);
    createTable(QStringLiteral("ZAHLEN"), {{"WERT", 'N', c.width, c.decimals}});
    Table table;
    table.open(QStringLiteral("ZAHLEN"),
               OpenOptions().setIndexDriver(format().format).setOrders({
                   {"WERT", cdx ? QString() : QStringLiteral("WERT"), "WERT"},
                   {"TEXT", cdx ? QString() : QStringLiteral("TEXT"), strKey},
               }));
    table.append();
    table.setValue(u"WERT", parsed(c.typed));
    table.save();

    const QByteArray field(c.field);
    const double held = numberFromBytes(c.field, c.width);
    EXPECT_EQ(table.rawValue(1), field);
    EXPECT_EQ(table.value(u"WERT").toDouble(), held);

    // The key equals the key of the number the field's text reads as.
    KeyShape shape{'N', cdx ? 8 : c.width, c.decimals};
    EXPECT_EQ(keyOnFile(format().valueIndex, "WERT", 'N'), encodeKey(held, shape, format().format));
    EXPECT_EQ(keyOnFile(format().textIndex, "TEXT", 'C'), field);
    if (!cdx) {
        QByteArray digits = field; // Clipper's number key: the field's digits, blanks as zeros
        digits.replace(' ', '0');
        if (held >= 0)
            EXPECT_EQ(keyOnFile(format().valueIndex, "WERT", 'N'), digits);
    }

    // Seeks find the record by the number read back, by its text, and by the
    // number as typed where the field takes all its decimals.
    ASSERT_TRUE(table.orders().setOrder(QStringLiteral("WERT")));
    for (const double sought : {held, parsed(c.typed)}) {
        if (sought != held && cdx && !fitsTheDecimals(c))
            continue;
        table.goTop();
        EXPECT_TRUE(table.orders().seek(sought, SeekMode::Exact)) << sought;
        EXPECT_EQ(table.recNo(), 1);
    }
    ASSERT_TRUE(table.orders().setOrder(QStringLiteral("TEXT")));
    table.goTop();
    EXPECT_TRUE(table.orders().seek(QString::fromLatin1(field), SeekMode::Exact));
    EXPECT_EQ(table.recNo(), 1);
}

const NumberCase kCases[] = {
    // Up to 15 significant digits: the text as typed, the places after it zeros.
    {"123456789.123", 20, 10, "123456789.1230000000"},
    {"-12345678.123", 20, 10, "-12345678.1230000000"},
    {"1234567.891", 20, 10, "  1234567.8910000000"},
    {"-1234567.891", 20, 10, " -1234567.8910000000"},
    {"987654321.987654", 20, 10, "987654321.9876540000"},
    {"1234.1", 20, 15, "1234.100000000000000"},
    {"12345.1234567891", 20, 10, "    12345.1234567891"},
    {"12345678901.2345", 19, 4, "   12345678901.2345"},
    {"12345678901234.5", 19, 4, "12345678901234.5000"},
    {"0.1", 20, 10, "        0.1000000000"},
    {"0.1", 20, 15, "   0.100000000000000"},
    {"12345678.5", 20, 10, " 12345678.5000000000"},
    {"1018", 8, 0, "    1018"},
    {"1234.5", 12, 2, "     1234.50"},
    // 16 and 17 significant digits: the first 15, rounded half away from zero.
    {"1234567.123456789", 20, 10, "  1234567.1234567900"},
    {"1234567890123456", 16, 0, "1234567890123460"},
    {"-98765.43210987654", 20, 10, "   -98765.4321098765"},
    {"123456789012345.6", 20, 4, "123456789012346.0000"},
    {"12.300000000000001", 20, 15, "  12.300000000000000"},
    {"-12.300000000000001", 20, 15, " -12.300000000000000"},
    {"123456789.12345678", 20, 8, "  123456789.12345700"},
    {"99999999999999.99", 20, 4, "100000000000000.0000"},
    // Rounding at the last decimal, half away from zero as the text reads.
    {"2.675", 5, 2, " 2.68"},
    {"-2.675", 6, 2, " -2.68"},
    {"1.005", 6, 2, "  1.01"},
    {"123456789012.3456", 19, 3, "   123456789012.346"},
    {"0.1234567890123456", 20, 15, "   0.123456789012346"},
    {"0.30000000000000004", 20, 15, "   0.300000000000000"},
    {"5e-11", 20, 10, "        0.0000000001"},
    {"-0.001", 10, 2, "      0.00"},
    {"1.4999999999999998", 5, 0, "    1"},
};

INSTANTIATE_TEST_SUITE_P(
    Cases, Numbers,
    ::testing::Combine(::testing::ValuesIn(kCases),
                       ::testing::Values(Format{IndexFormat::Cdx, "ZAHLEN.CDX", "ZAHLEN.CDX"},
                                         Format{IndexFormat::Ntx, "WERT.NTX", "TEXT.NTX"})),
    [](const ::testing::TestParamInfo<std::tuple<NumberCase, Format>> &info) {
        return std::to_string(info.index / 2) + (std::get<1>(info.param).format == IndexFormat::Cdx ? "_Cdx" : "_Ntx");
    });

} // namespace
