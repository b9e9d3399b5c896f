// Tables and memo files written by other programs (tests/data/xbase, see its
// README): every file opens, and the values the README states read back.

#include "xbase/defaults.h"

#include "platform/winpath/winpath.h"

#include "tablefixture.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>

#include <cmath>
#include <functional>
#include <map>

using namespace xbase;

namespace {

QString canonical(const Table &t, int pos)
{
    const FieldDef &f = t.field(pos);
    const QVariant v = t.value(pos);
    switch (f.type) {
    case 'C':
    case 'M':
        return t.valueTrimmed(pos).toString();
    case 'N':
    case 'F':
        return QString::fromLatin1(t.rawValue(pos).trimmed());
    case 'D':
        return v.toDate().isNull() ? QString() : v.toDate().toString(QStringLiteral("yyyyMMdd"));
    case 'L': {
        if (v.toBool())
            return QStringLiteral("T");
        const char stored = t.rawValue(pos).at(0);
        return stored == 'F' || stored == 'f' || stored == 'N' || stored == 'n' ? QStringLiteral("F") : QString();
    }
    case 'I':
        return QString::number(v.toInt());
    case 'Y':
        return QString::number(v.toDouble(), 'f', 4);
    case 'T': {
        const QDateTime when = v.toDateTime();
        return when.isNull() ? QString() : when.addMSecs(500).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    default:
        return QString::fromLatin1(v.toByteArray().toHex());
    }
}

struct Fact
{
    const char *file;
    qint64 recNo;
    const char *field;
    QString expected;
};

class RealFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        winpath::Environment::instance().mapDrive(u'T', testsupport::testDataDir() + QStringLiteral("/xbase"));
        Defaults::setHideDeleted(false);
    }
    void TearDown() override
    {
        Defaults::setHideDeleted(true);
        winpath::Environment::instance().reset();
    }

    // Opens a file of the corpus read only.
    static void open(Table &t, const char *file, std::optional<kv::CodePage> unmarked = {})
    {
        OpenOptions options = OpenOptions().setReadOnly();
        options.codePage = unmarked;
        t.open(QStringLiteral("T:\\") + QString::fromLatin1(file), options);
    }

    static QString fieldList(const Table &t)
    {
        QStringList rows;
        for (const FieldDef &f : t.structure())
            rows.append(QStringLiteral("%1:%2:%3:%4").arg(f.name, QString(QChar(f.type))).arg(f.length).arg(f.decimals));
        return rows.join(u',');
    }
};

// Every table of the corpus is sound: no damage is reported, and every value
// (memos included) reads.
TEST_F(RealFiles, EveryTableOfTheCorpusOpensAndReadsToTheEnd)
{
    const QString root = testsupport::testDataDir() + QStringLiteral("/xbase");
    QDirIterator it(root, {QStringLiteral("*.dbf"), QStringLiteral("*.DBC")}, QDir::Files, QDirIterator::Subdirectories);
    int tables = 0;
    while (it.hasNext()) {
        const QString relative = QDir(root).relativeFilePath(it.next());
        SCOPED_TRACE(relative.toStdString());
        Table t;
        t.open(QStringLiteral("T:\\") + QString(relative).replace(u'/', u'\\'), OpenOptions().setReadOnly());
        EXPECT_EQ(t.damage(), QString());
        qint64 seen = 0;
        for (t.goTop(); !t.isEof(); t.skip()) {
            for (int pos = 1; pos <= t.fieldCount(); ++pos)
                t.value(pos);
            ++seen;
        }
        EXPECT_EQ(seen, t.recCount());
        ++tables;
    }
    EXPECT_EQ(tables, 18);
}

// The typed accessors of the hot path agree with the QVariant ones on every
// field of every record of the corpus, and refuse a field of another kind.
TEST_F(RealFiles, TypedAccessorsAgreeWithValues)
{
    const QString root = testsupport::testDataDir() + QStringLiteral("/xbase");
    QDirIterator it(root, {QStringLiteral("*.dbf"), QStringLiteral("*.DBC")}, QDir::Files, QDirIterator::Subdirectories);
    std::map<char, int> compared; // by kind: t(ext), n(umber), d(ate), l(ogical), refused
    while (it.hasNext()) {
        const QString relative = QDir(root).relativeFilePath(it.next());
        Table t;
        t.open(QStringLiteral("T:\\") + QString(relative).replace(u'/', u'\\'), OpenOptions().setReadOnly());
        for (t.goTop(); !t.isEof(); t.skip()) {
            for (int pos = 1; pos <= t.fieldCount(); ++pos) {
                SCOPED_TRACE(QStringLiteral("%1 record %2 field %3").arg(relative).arg(t.recNo()).arg(t.fieldName(pos))
                                 .toStdString());
                const QVariant value = t.value(pos);
                switch (value.typeId()) {
                case QMetaType::QString:
                    ASSERT_EQ(t.textAt(pos), t.valueTrimmed(pos).toString());
                    ++compared['t'];
                    break;
                case QMetaType::Double:
                case QMetaType::Int: {
                    const double number = t.numberAt(pos);
                    if (std::isnan(value.toDouble()))
                        ASSERT_TRUE(std::isnan(number));
                    else
                        ASSERT_EQ(number, value.toDouble());
                    ++compared['n'];
                    break;
                }
                case QMetaType::QDate:
                    ASSERT_EQ(t.dateAt(pos), value.toDate());
                    ++compared['d'];
                    break;
                case QMetaType::Bool:
                    ASSERT_EQ(t.logicalAt(pos), value.toBool());
                    ++compared['l'];
                    break;
                default:
                    // Binary memos, time stamps and foreign types have no typed accessor.
                    for (const auto &typed : std::initializer_list<std::function<void()>>{
                             [&] { t.textAt(pos); }, [&] { t.numberAt(pos); }, [&] { t.dateAt(pos); },
                             [&] { t.logicalAt(pos); }}) {
                        ASSERT_EQ(xbasetest::errorOf(typed).genCode(), kv::GenCode::Arg);
                    }
                    ++compared['r'];
                    break;
                }
            }
        }
    }
    for (const char kind : {'t', 'n', 'd', 'l', 'r'})
        EXPECT_GT(compared[kind], 0) << kind;
    EXPECT_GT(compared['t'], 10000) << "every text of every record";
}

TEST_F(RealFiles, Headers)
{
    struct Header
    {
        const char *file;
        quint8 version;
        qint64 records;
        MemoFormat memo;
        QDate lastUpdate;
        const char *fields; // empty: not checked
    };
    const Header headers[] = {
        {"dbd-xbase\\test.dbf", 0x83, 3, MemoFormat::DbtIII, QDate(1996, 8, 17),
         "ID:N:5:0,MSG:C:254:0,NOTE:M:10:0,BOOLEAN:L:1:0,DATES:D:8:0"},
        {"dbd-xbase\\rooms.dbf", 0x03, 42, MemoFormat::None, QDate(1997, 8, 19), "ROOMNAME:C:10:0,FACILITY:C:10:0"},
        {"dbd-xbase\\afox5.dbf", 0x30, 2, MemoFormat::Fpt, QDate(1999, 1, 18),
         "ID:C:10:0,PRICE:N:11:0,NAME:C:20:0,DESC:M:4:0,MESSAGE:M:4:0"},
        {"dbd-xbase\\ntx-char.dbf", 0x03, 68, MemoFormat::None, QDate(1997, 12, 18), "V1:C:78:0"},
        {"dbd-xbase\\ndx-char.dbf", 0x03, 28, MemoFormat::None, QDate(1997, 12, 15), "V1:C:78:0"},
        {"dbfread\\memotest.dbf", 0x30, 3, MemoFormat::Fpt, QDate(2014, 8, 2), "NAME:C:16:0,BIRTHDATE:D:8:0,MEMO:M:4:0"},
        {"ruby-dbf\\dbase_03.dbf", 0x03, 14, MemoFormat::None, QDate(), ""},
        {"ruby-dbf\\dbase_83.dbf", 0x83, 67, MemoFormat::DbtIII, QDate(),
         "ID:N:19:0,CATCOUNT:N:19:0,AGRPCOUNT:N:19:0,PGRPCOUNT:N:19:0,ORDER:N:19:0,CODE:C:50:0,NAME:C:100:0,"
         "THUMBNAIL:C:254:0,IMAGE:C:254:0,PRICE:N:13:2,COST:N:13:2,DESC:M:10:0,WEIGHT:N:13:2,TAXABLE:L:1:0,ACTIVE:L:1:0"},
        {"ruby-dbf\\dbase_8b.dbf", 0x8B, 10, MemoFormat::DbtIV, QDate(),
         "CHARACTER:C:100:0,NUMERICAL:N:20:2,DATE:D:8:0,LOGICAL:L:1:0,FLOAT:F:20:18,MEMO:M:10:0"},
        {"ruby-dbf\\dbase_30.dbf", 0x30, 34, MemoFormat::Fpt, QDate(), ""},
        {"ruby-dbf\\dbase_f5.dbf", 0xF5, 975, MemoFormat::Fpt, QDate(), ""},
        {"ruby-dbf\\dbase_31.dbf", 0x31, 77, MemoFormat::None, QDate(),
         "PRODUCTID:I:4:0,PRODUCTNAM:C:40:0,SUPPLIERID:I:4:0,CATEGORYID:I:4:0,QUANTITYPE:C:20:0,UNITPRICE:Y:8:4,"
         "UNITSINSTO:I:4:0,UNITSONORD:I:4:0,REORDERLEV:I:4:0,DISCONTINU:L:1:0,_NullFlags:0:1:0"},
        {"ruby-dbf\\cp1251.dbf", 0x30, 4, MemoFormat::None, QDate(), "RN:N:4:0,NAME:C:100:0"},
        {"ruby-dbf\\foxprodb\\FOXPRO-DB-TEST.DBC", 0x30, 58, MemoFormat::Fpt, QDate(), ""},
        {"ruby-dbf\\foxprodb\\contacts.dbf", 0x30, 5, MemoFormat::Fpt, QDate(2015, 4, 28), ""},
        {"ruby-dbf\\foxprodb\\calls.dbf", 0x30, 16, MemoFormat::Fpt, QDate(2015, 4, 28),
         "CALL_ID:I:4:0,CONTACT_ID:I:4:0,CALL_DATE:T:8:0,CALL_TIME:T:8:0,SUBJECT:C:254:0,NOTES:M:4:0"},
        {"harbour\\test.dbf", 0x03, 500, MemoFormat::None, QDate(1999, 10, 16),
         "FIRST:C:20:0,LAST:C:20:0,STREET:C:30:0,CITY:C:30:0,STATE:C:2:0,ZIP:C:10:0,HIREDATE:D:8:0,MARRIED:L:1:0,"
         "AGE:N:2:0,SALARY:N:6:0,NOTES:C:70:0"},
        {"php-xbase\\cbrf_122019N1.dbf", 0x03, 442, MemoFormat::None, QDate(2020, 2, 13),
         "REGN:N:4:0,NAME_B:C:90:0,PRIZ:N:1:0,PRIZ_P:N:1:0"},
    };
    for (const Header &h : headers) {
        SCOPED_TRACE(h.file);
        Table t;
        open(t, h.file);
        EXPECT_EQ(t.version(), h.version);
        EXPECT_EQ(t.recCount(), h.records);
        EXPECT_EQ(t.memoFormat(), h.memo);
        if (h.lastUpdate.isValid()) {
            EXPECT_EQ(t.lastUpdate(), h.lastUpdate);
        }
        if (*h.fields) {
            EXPECT_EQ(fieldList(t), QString::fromLatin1(h.fields));
        }
    }

    Table t;
    open(t, "ruby-dbf\\dbase_03.dbf");
    EXPECT_EQ(t.fieldCount(), 31);
    EXPECT_EQ(t.field(1).name, QStringLiteral("Point_ID")) << "names keep their case";
    EXPECT_EQ(t.fieldPos(u"POINT_ID"), 1) << "the first of two equal names";
    EXPECT_TRUE(t.field(31).sameStructure(FieldDef("Point_ID", 'N', 9, 0)));
    EXPECT_TRUE(t.field(t.fieldPos(u"Std_Dev")).sameStructure(FieldDef("Std_Dev", 'N', 16, 6)));
    open(t, "dbd-xbase\\rooms.dbf");
    EXPECT_TRUE(t.hasStructuralIndexFlag());
}

TEST_F(RealFiles, StatedValues)
{
    const Fact facts[] = {
        {"dbd-xbase\\test.dbf", 1, "ID", "1"},
        {"dbd-xbase\\test.dbf", 1, "MSG", "Record no 1"},
        {"dbd-xbase\\test.dbf", 1, "NOTE", "This is a memo for record no one"},
        {"dbd-xbase\\test.dbf", 1, "BOOLEAN", ""},
        {"dbd-xbase\\test.dbf", 1, "DATES", "19960813"},
        {"dbd-xbase\\test.dbf", 2, "MSG", "No 2"},
        {"dbd-xbase\\test.dbf", 2, "NOTE", "This is a memo for record 2"},
        {"dbd-xbase\\test.dbf", 2, "BOOLEAN", "T"},
        {"dbd-xbase\\test.dbf", 3, "MSG", "Message no 3"},
        {"dbd-xbase\\test.dbf", 3, "NOTE", "This is a memo for record 3"},
        {"dbd-xbase\\test.dbf", 3, "BOOLEAN", "F"},
        {"dbd-xbase\\test.dbf", 3, "DATES", "19960102"},
        {"dbd-xbase\\rooms.dbf", 1, "ROOMNAME", " None"},
        {"dbd-xbase\\rooms.dbf", 1, "FACILITY", ""},
        {"dbd-xbase\\rooms.dbf", 2, "ROOMNAME", "Bay  1"},
        {"dbd-xbase\\rooms.dbf", 2, "FACILITY", "Main"},
        {"dbd-xbase\\rooms.dbf", 23, "ROOMNAME", "ADR-Foley"},
        {"dbd-xbase\\rooms.dbf", 41, "ROOMNAME", "BAY 7"},
        {"dbd-xbase\\rooms.dbf", 42, "ROOMNAME", ""},
        {"dbd-xbase\\afox5.dbf", 1, "ID", "b20"},
        {"dbd-xbase\\afox5.dbf", 1, "PRICE", "10"},
        {"dbd-xbase\\afox5.dbf", 1, "NAME", "John"},
        {"dbd-xbase\\afox5.dbf", 1, "DESC", "first desc."},
        {"dbd-xbase\\afox5.dbf", 1, "MESSAGE", "first mess."},
        {"dbd-xbase\\afox5.dbf", 2, "ID", "c21"},
        {"dbd-xbase\\afox5.dbf", 2, "PRICE", "5"},
        {"dbd-xbase\\afox5.dbf", 2, "DESC", "second desc."},
        {"dbd-xbase\\afox5.dbf", 2, "MESSAGE", "second mess."},
        {"dbfread\\memotest.dbf", 1, "NAME", "Alice"},
        {"dbfread\\memotest.dbf", 1, "BIRTHDATE", "19870301"},
        {"dbfread\\memotest.dbf", 1, "MEMO", "Alice memo"},
        {"dbfread\\memotest.dbf", 2, "MEMO", "Bob memo"},
        {"dbfread\\memotest.dbf", 3, "NAME", "Deleted Guy"},
        {"dbfread\\memotest.dbf", 3, "BIRTHDATE", "19791222"},
        {"dbfread\\memotest.dbf", 3, "MEMO", "Deleted Guy memo"},
        {"ruby-dbf\\dbase_83.dbf", 1, "ID", "87"},
        {"ruby-dbf\\dbase_83.dbf", 1, "CATCOUNT", "2"},
        {"ruby-dbf\\dbase_83.dbf", 1, "ORDER", "87"},
        {"ruby-dbf\\dbase_83.dbf", 1, "CODE", "1"},
        {"ruby-dbf\\dbase_83.dbf", 1, "NAME", "Assorted Petits Fours"},
        {"ruby-dbf\\dbase_83.dbf", 1, "THUMBNAIL", "graphics/00000001/t_1.jpg"},
        {"ruby-dbf\\dbase_83.dbf", 1, "IMAGE", "graphics/00000001/1.jpg"},
        {"ruby-dbf\\dbase_83.dbf", 1, "PRICE", "0.00"},
        {"ruby-dbf\\dbase_83.dbf", 1, "WEIGHT", "5.51"},
        {"ruby-dbf\\dbase_83.dbf", 1, "TAXABLE", "T"},
        {"ruby-dbf\\dbase_83.dbf", 10, "ID", "34"},
        {"ruby-dbf\\dbase_83.dbf", 10, "CODE", "AB01"},
        {"ruby-dbf\\dbase_83.dbf", 10, "NAME", "Apricot Brandy Fruitcake"},
        {"ruby-dbf\\dbase_83.dbf", 10, "PRICE", "37.95"},
        {"ruby-dbf\\dbase_83.dbf", 10, "COST", "37.95"},
        {"ruby-dbf\\dbase_83.dbf", 10, "WEIGHT", "0.00"},
        {"ruby-dbf\\dbase_83.dbf", 10, "TAXABLE", "F"},
        {"ruby-dbf\\dbase_83.dbf", 10, "ACTIVE", "T"},
        {"ruby-dbf\\dbase_8b.dbf", 1, "CHARACTER", "One"},
        {"ruby-dbf\\dbase_8b.dbf", 1, "NUMERICAL", "1.00"},
        {"ruby-dbf\\dbase_8b.dbf", 1, "DATE", "19700101"},
        {"ruby-dbf\\dbase_8b.dbf", 1, "LOGICAL", "T"},
        {"ruby-dbf\\dbase_8b.dbf", 1, "FLOAT", "1.234567890123460000"},
        {"ruby-dbf\\dbase_8b.dbf", 1, "MEMO", "First memo\r\n"},
        {"ruby-dbf\\dbase_8b.dbf", 2, "MEMO", "Second memo"},
        {"ruby-dbf\\dbase_8b.dbf", 10, "CHARACTER", "Ten records stored in this database"},
        {"ruby-dbf\\dbase_8b.dbf", 10, "DATE", ""},
        {"ruby-dbf\\dbase_8b.dbf", 10, "MEMO", ""},
        {"ruby-dbf\\dbase_30.dbf", 1, "UPDATED", "2006-04-20 17:13:05"},
        {"ruby-dbf\\dbase_30.dbf", 1, "FLAGDATE", ""},
        {"ruby-dbf\\dbase_30.dbf", 1, "ACCESSNO", "1999.1"},
        {"ruby-dbf\\dbase_30.dbf", 4, "ACCESSNO", "1999.1"},
        {"ruby-dbf\\dbase_30.dbf", 1, "OBJECTID", "1999.1.1"},
        {"ruby-dbf\\dbase_30.dbf", 4, "CLASSES", "Agriculture\r\nFarms & Farming\r\n"},
        {"ruby-dbf\\dbase_f5.dbf", 4, "DATN", "18700630"},
        {"ruby-dbf\\dbase_31.dbf", 1, "PRODUCTID", "1"},
        {"ruby-dbf\\dbase_31.dbf", 1, "PRODUCTNAM", "Chai"},
        {"ruby-dbf\\dbase_31.dbf", 1, "SUPPLIERID", "1"},
        {"ruby-dbf\\dbase_31.dbf", 1, "QUANTITYPE", "10 boxes x 20 bags"},
        {"ruby-dbf\\dbase_31.dbf", 1, "UNITPRICE", "18.0000"},
        {"ruby-dbf\\dbase_31.dbf", 1, "UNITSINSTO", "39"},
        {"ruby-dbf\\dbase_31.dbf", 1, "UNITSONORD", "0"},
        {"ruby-dbf\\dbase_31.dbf", 1, "REORDERLEV", "10"},
        {"ruby-dbf\\dbase_31.dbf", 1, "DISCONTINU", "F"},
        {"ruby-dbf\\dbase_31.dbf", 22, "PRODUCTNAM", QStringLiteral("Gustaf's Knäckebröd")},
        {"ruby-dbf\\cp1251.dbf", 1, "NAME", QStringLiteral("амбулаторно-поликлиническое")},
        {"ruby-dbf\\cp1251.dbf", 2, "NAME", QStringLiteral("больничное")},
        {"ruby-dbf\\cp1251.dbf", 3, "NAME", QStringLiteral("НИИ")},
        {"ruby-dbf\\cp1251.dbf", 4, "NAME", QStringLiteral("образовательное медицинское учреждение")},
        {"ruby-dbf\\foxprodb\\contacts.dbf", 1, "CONTACT_ID", "1"},
        {"ruby-dbf\\foxprodb\\contacts.dbf", 1, "FIRST_NAME", "Nancy"},
        {"ruby-dbf\\foxprodb\\contacts.dbf", 1, "LAST_NAME", "Davolio"},
        {"ruby-dbf\\foxprodb\\contacts.dbf", 1, "BIRTHDATE", "19630408"},
        {"ruby-dbf\\foxprodb\\contacts.dbf", 1, "CONTACT_TY", "2"},
        {"ruby-dbf\\foxprodb\\contacts.dbf", 2, "LAST_NAME", "Leverling"},
        {"ruby-dbf\\foxprodb\\contacts.dbf", 2, "BIRTHDATE", "19641114"},
        {"ruby-dbf\\foxprodb\\contacts.dbf", 2, "SPOUSES_IN", "Tennis, golf"},
        {"ruby-dbf\\foxprodb\\calls.dbf", 1, "CALL_ID", "1"},
        {"ruby-dbf\\foxprodb\\calls.dbf", 1, "CALL_DATE", "1994-11-21 13:35:39"},
        {"ruby-dbf\\foxprodb\\calls.dbf", 1, "CALL_TIME", "1899-12-30 13:35:39"},
        {"ruby-dbf\\foxprodb\\calls.dbf", 1, "SUBJECT", "Buy flavored coffees."},
        {"ruby-dbf\\foxprodb\\calls.dbf", 16, "CONTACT_ID", "5"},
        {"ruby-dbf\\foxprodb\\calls.dbf", 16, "CALL_DATE", "1995-01-01 13:00:00"},
        {"ruby-dbf\\foxprodb\\calls.dbf", 16, "SUBJECT", "Shipment went to wrong address."},
        {"ruby-dbf\\foxprodb\\calls.dbf", 16, "NOTES", "Margaret's shipment went to Steven, oops."},
        {"ruby-dbf\\foxprodb\\FOXPRO-DB-TEST.DBC", 12, "OBJECTTYPE", "Table"},
        {"ruby-dbf\\foxprodb\\FOXPRO-DB-TEST.DBC", 12, "OBJECTNAME", "contacts"},
        {"ruby-dbf\\foxprodb\\FOXPRO-DB-TEST.DBC", 42, "OBJECTNAME", "calls"},
        {"harbour\\test.dbf", 1, "FIRST", "Homer"},
        {"harbour\\test.dbf", 1, "LAST", "Simpson"},
        {"harbour\\test.dbf", 1, "STREET", "32179 Maiden Lane"},
        {"harbour\\test.dbf", 1, "ZIP", "20503-8202"},
        {"harbour\\test.dbf", 1, "HIREDATE", "19920918"},
        {"harbour\\test.dbf", 1, "MARRIED", "T"},
        {"harbour\\test.dbf", 1, "AGE", "6"},
        {"harbour\\test.dbf", 1, "SALARY", "5900"},
        {"harbour\\test.dbf", 1, "NOTES", "This is a test for record 1"},
        {"harbour\\test.dbf", 500, "FIRST", "Kenny"},
        {"harbour\\test.dbf", 500, "CITY", "Santee"},
        {"harbour\\test.dbf", 500, "HIREDATE", "19840409"},
        {"harbour\\test.dbf", 500, "MARRIED", "F"},
        {"harbour\\test.dbf", 500, "AGE", "73"},
        {"harbour\\test.dbf", 500, "SALARY", "99700"},
    };
    Table t;
    QString openFile;
    for (const Fact &fact : facts) {
        SCOPED_TRACE(std::string(fact.file) + " " + std::to_string(fact.recNo) + " " + fact.field);
        if (openFile != QLatin1String(fact.file)) {
            open(t, fact.file);
            openFile = QLatin1String(fact.file);
        }
        t.goTo(fact.recNo);
        ASSERT_FALSE(t.isEof());
        const int pos = t.fieldPos(QString::fromLatin1(fact.field));
        ASSERT_GT(pos, 0);
        EXPECT_EQ(canonical(t, pos), fact.expected);
        const char type = t.field(pos).type;
        if (type == 'N' || type == 'F') {
            EXPECT_DOUBLE_EQ(t.value(pos).toDouble(), fact.expected.toDouble());
        }
    }
}

TEST_F(RealFiles, LongMemosDeletedRecordsAndCounts)
{
    Table t;
    open(t, "dbd-xbase\\test.dbf");
    t.goTo(2);
    EXPECT_TRUE(t.isDeleted());
    t.goTo(4);
    EXPECT_TRUE(t.isEof()) << "only 3 records";
    t.setHideDeleted(true);
    QList<qint64> visible;
    for (t.goTop(); !t.isEof(); t.skip())
        visible.append(t.recNo());
    EXPECT_EQ(visible, (QList<qint64>{1, 3}));
    t.resetHideDeleted();

    open(t, "dbfread\\memotest.dbf");
    t.goTo(3);
    EXPECT_TRUE(t.isDeleted());

    open(t, "ruby-dbf\\foxprodb\\FOXPRO-DB-TEST.DBC");
    QList<qint64> deleted;
    for (t.goTop(); !t.isEof(); t.skip()) {
        if (t.isDeleted())
            deleted.append(t.recNo());
    }
    EXPECT_EQ(deleted, (QList<qint64>{52, 54}));

    open(t, "ruby-dbf\\dbase_83.dbf");
    t.goTo(1);
    QString memo = t.value(u"DESC").toString();
    EXPECT_TRUE(memo.startsWith(QStringLiteral("Our Original assortment...a little taste of heaven for everyone.  Let us\r\n"
                                               "select a special assortment")));
    EXPECT_TRUE(memo.endsWith(QStringLiteral("and Raspberry Blanc."))) << memo.right(40).toStdString();
    t.goTo(10);
    memo = t.value(u"DESC").toString();
    EXPECT_TRUE(memo.startsWith(QStringLiteral("Once tasted you will understand why we won The\r\n"
                                               "Boston Herald's Fruitcake Taste-off.")));
    EXPECT_TRUE(memo.endsWith(QStringLiteral("Presented in a gift tin.  (3lbs. 4oz)")));
    int zeroWeight = 0;
    qint64 firstC = 0;
    for (t.goTop(); !t.isEof(); t.skip()) {
        zeroWeight += t.value(u"WEIGHT").toDouble() == 0.0;
        if (firstC == 0 && t.valueTrimmed(u"CODE").toString() == u"C")
            firstC = t.recNo();
    }
    EXPECT_EQ(zeroWeight, 66);
    EXPECT_EQ(firstC, 6);

    open(t, "ruby-dbf\\foxprodb\\contacts.dbf");
    EXPECT_TRUE(t.value(u"NOTES").toString().startsWith(QStringLiteral("Education includes a B.A. in Psychology")));
    open(t, "ruby-dbf\\foxprodb\\calls.dbf");
    EXPECT_TRUE(t.value(u"NOTES").toString().startsWith(QStringLiteral("Nancy told me about their blends.")));
}

TEST_F(RealFiles, UnmarkedAndMixedCodePages)
{
    Table t;
    open(t, "ruby-dbf\\dbase_f5.dbf", kv::CodePage::Cp850);
    EXPECT_EQ(t.codePage(), kv::CodePage::Cp850) << "byte 29 is 0: the caller's choice";
    t.goTo(4);
    const QByteArray stored("jos\x82 vicente salvador\r\ncapell\x85: salvador vidal\r\n"
                            "en n\x82ixer, les castellers li van fer un pilar i el van entregar al seu pare.");
    EXPECT_EQ(t.memoBytes(t.fieldPos(u"OBSE")), stored);
    EXPECT_EQ(t.value(u"OBSE").toString(),
              QStringLiteral("josé vicente salvador\r\ncapellà: salvador vidal\r\n"
                             "en néixer, les castellers li van fer un pilar i el van entregar al seu pare."));

    open(t, "php-xbase\\cbrf_122019N1.dbf", kv::CodePage::Cp866);
    const struct
    {
        qint64 recNo;
        double regn;
        QString name;
    } banks[] = {{1, 1, QStringLiteral("АО ЮниКредит Банк")},
                 {2, 1000, QStringLiteral("Банк ВТБ (ПАО)")},
                 {442, 990, QStringLiteral("ООО КБ \"Дружба\"")}};
    for (const auto &bank : banks) {
        t.goTo(bank.recNo);
        EXPECT_EQ(t.value(u"REGN").toDouble(), bank.regn);
        EXPECT_EQ(t.valueTrimmed(u"NAME_B").toString(), bank.name);
        EXPECT_EQ(t.value(u"PRIZ").toDouble(), 1);
        EXPECT_EQ(t.value(u"PRIZ_P").toDouble(), 1);
    }

    open(t, "ruby-dbf\\dbase_31.dbf", kv::CodePage::Cp850);
    EXPECT_EQ(t.codePage(), kv::CodePage::Cp1252) << "the header's mark wins over the caller's choice";
    t.goTo(24);
    EXPECT_EQ(t.rawValue(t.fieldPos(u"PRODUCTNAM")).trimmed(), QByteArray("Guaran\xA0 Fant\xA0stica"));
    t.goTo(77);
    EXPECT_EQ(t.rawValue(t.fieldPos(u"PRODUCTNAM")).trimmed(), QByteArray("Original Frankfurter gr\xFC" "ne So\xE1" "e"));
}

} // namespace
