// An independent reader and writer agrees with us: Debian's Perl module XBase
// reads the tables and memo files we write, and we read the ones it writes.

#include "tablefixture.h"

using namespace xbase;

namespace {

// One record of the exchanged data set; memo is only used by tables with memo.
struct Row
{
    bool deleted;
    QString name;
    double number;
    QDate date;
    std::optional<bool> flag; // none: left blank
    QString memo;
};

QList<Row> dataSet()
{
    QString longMemo;
    for (int i = 0; i < 40; ++i)
        longMemo += QStringLiteral("Zeile %1 – Straßenbegleitgrün, Flächennutzung ÄÖÜäöüß\r\n").arg(i);
    return {
        {false, QStringLiteral("Grünfläche"), 1234.5, QDate(2026, 12, 14), true, QStringLiteral("Kurz: Maß 0,4")},
        {true, QStringLiteral("Straße"), -0.25, QDate(), false, longMemo},
        {false, QString(), 0, QDate(1999, 1, 1), std::nullopt, QString()},
    };
}

struct Format
{
    const char *name;
    MemoFormat memo;
    const char *perlMemo; // the memo kind the script is told to write
    quint8 version;
};

void PrintTo(const Format &format, std::ostream *out)
{
    *out << format.name;
}

const Format kFormats[] = {
    {"DbaseIII", MemoFormat::None, "none", 0x03},
    {"FoxProFpt", MemoFormat::Fpt, "fpt", 0xF5},
    {"DbaseIIIDbt", MemoFormat::DbtIII, "dbt", 0x83},
};

QList<FieldDef> fieldsOf(const Format &format)
{
    QList<FieldDef> fields{{"NAME", 'C', 12}, {"ZAHL", 'N', 10, 2}, {"DATUM", 'D', 8}, {"OK", 'L', 1}};
    if (format.memo != MemoFormat::None)
        fields.append({"NOTIZ", 'M', 10});
    return fields;
}

class PerlReader : public xbasetest::TableTest, public ::testing::WithParamInterface<Format>
{
protected:
    QString host(const QString &name) const { return prefix.host(QStringLiteral("C:\\ZONARA\\DBK\\") + name); }
};

TEST_P(PerlReader, ReadsWhatWeWrite)
{
    const Format &format = GetParam();
    createTable(QStringLiteral("OURS"), fieldsOf(format), {format.memo});
    {
        Table t;
        t.open(QStringLiteral("OURS"));
        for (const Row &row : dataSet()) {
            t.append();
            t.setValue(u"NAME", row.name);
            t.setValue(u"ZAHL", row.number);
            t.setValue(u"DATUM", row.date);
            if (row.flag)
                t.setValue(u"OK", *row.flag);
            if (format.memo != MemoFormat::None)
                t.setValue(u"NOTIZ", row.memo);
            t.save();
            if (row.deleted)
                t.deleteRecord();
        }
    }

    const QList<QByteArray> lines = xbasetest::runPerl({QStringLiteral("read"), host(QStringLiteral("OURS.DBF"))}).split('\n');
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines[0], QByteArray("version=0x") + QByteArray::number(format.version, 16).rightJustified(2, '0')
                            + " records=3");
    EXPECT_EQ(lines[1], format.memo == MemoFormat::None ? QByteArray("NAME:C:12:0,ZAHL:N:10:2,DATUM:D:8:0,OK:L:1:0")
                                                        : QByteArray("NAME:C:12:0,ZAHL:N:10:2,DATUM:D:8:0,OK:L:1:0,NOTIZ:M:10:0"));
    const QList<Row> rows = dataSet();
    for (int i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const Row &row = rows[i];
        const QList<QByteArray> values = lines[2 + i].split('\t');
        ASSERT_EQ(values.size(), format.memo == MemoFormat::None ? 5 : 6);
        auto text = [&](int at) { return values[at] == "-" ? QByteArray("-") : QByteArray::fromHex(values[at]); };
        EXPECT_EQ(values[0], row.deleted ? "1" : "0");
        EXPECT_EQ(kv::decode(text(1)), row.name) << "the module cuts trailing blanks";
        EXPECT_DOUBLE_EQ(text(2).toDouble(), row.number);
        EXPECT_EQ(text(3), row.date.isNull() ? QByteArray("-") : row.date.toString(QStringLiteral("yyyyMMdd")).toLatin1());
        EXPECT_EQ(text(4), !row.flag ? QByteArray("-") : *row.flag ? QByteArray("1") : QByteArray("0"));
        if (format.memo != MemoFormat::None) {
            EXPECT_EQ(kv::decode(row.memo.isEmpty() && text(5) == "-" ? QByteArray() : text(5)), row.memo);
        }
    }
}

TEST_P(PerlReader, WeReadWhatItWrites)
{
    const Format &format = GetParam();
    QByteArray input = QByteArray("memo=") + format.perlMemo + '\n';
    QStringList layout;
    for (const FieldDef &f : fieldsOf(format))
        layout.append(QStringLiteral("%1:%2:%3:%4").arg(f.name, QString(QChar(f.type))).arg(f.length).arg(f.decimals));
    input += layout.join(u',').toLatin1() + '\n';
    for (const Row &row : dataSet()) {
        QList<QByteArray> values{row.deleted ? "1" : "0", kv::encode(row.name).toHex(),
                                 QByteArray::number(row.number).toHex(),
                                 row.date.isNull() ? QByteArray("-") : row.date.toString(QStringLiteral("yyyyMMdd")).toLatin1().toHex(),
                                 !row.flag ? QByteArray("-") : QByteArray(*row.flag ? "1" : "0").toHex()};
        if (format.memo != MemoFormat::None)
            values.append(row.memo.isEmpty() ? QByteArray("-") : kv::encode(row.memo).toHex());
        input += values.join('\t') + '\n';
    }
    xbasetest::runPerl({QStringLiteral("write"), host(QStringLiteral("theirs.dbf"))}, input);

    Table t;
    t.setHideDeleted(false);
    t.open(QStringLiteral("THEIRS"), OpenOptions().setReadOnly());
    EXPECT_EQ(t.version(), format.version);
    EXPECT_EQ(t.memoFormat(), format.memo == MemoFormat::DbtIII ? MemoFormat::DbtIII : format.memo);
    EXPECT_EQ(t.recCount(), 3);
    const QList<Row> rows = dataSet();
    for (const Row &row : rows) {
        SCOPED_TRACE(t.recNo());
        EXPECT_EQ(t.isDeleted(), row.deleted);
        EXPECT_EQ(t.value(u"NAME").toString(), row.name.leftJustified(12, u' '));
        EXPECT_DOUBLE_EQ(t.value(u"ZAHL").toDouble(), row.number);
        EXPECT_EQ(t.value(u"DATUM").toDate(), row.date);
        EXPECT_EQ(t.value(u"OK").toBool(), row.flag.value_or(false));
        if (format.memo != MemoFormat::None) {
            EXPECT_EQ(t.value(u"NOTIZ").toString(), row.memo);
        }
        t.skip();
    }
    EXPECT_TRUE(t.isEof());
}

INSTANTIATE_TEST_SUITE_P(Formats, PerlReader, ::testing::ValuesIn(kFormats),
                         [](const ::testing::TestParamInfo<Format> &info) { return std::string(info.param.name); });

} // namespace
