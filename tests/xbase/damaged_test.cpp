// Damaged tables and memo files: a header that cannot be read is refused with
// the file and the fault; other damage is reported while what is sound stays
// readable, a damaged value reads as an error, and a shared open rewrites
// nothing. An exclusive open mends a count and refuses a broken layout.

#include "tablefixture.h"

#include "platform/error/errorhandler.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QtEndian>

using namespace xbase;
using xbasetest::errorOf;

namespace {

constexpr int kHeaderLength = 32 + 2 * 32 + 1;
constexpr int kRecordLength = 1 + 6 + 10;
const QString kTable = QStringLiteral("C:\\ZONARA\\DBK\\SCHADEN.DBF");

void setLe16(QByteArray &bytes, int at, quint16 value)
{
    qToLittleEndian<quint16>(value, reinterpret_cast<uchar *>(bytes.data() + at));
}

void setLe32(QByteArray &bytes, int at, quint32 value)
{
    qToLittleEndian<quint32>(value, reinterpret_cast<uchar *>(bytes.data() + at));
}

void setBe32(QByteArray &bytes, int at, quint32 value)
{
    qToBigEndian<quint32>(value, reinterpret_cast<uchar *>(bytes.data() + at));
}

const QStringList kNames{QStringLiteral("eins"), QStringLiteral("zwei"), QStringLiteral("drei")};

// The memo text of record n.
QString memoOf(int recNo)
{
    return QStringLiteral("Memo von Satz %1").arg(recNo);
}

class Damaged : public xbasetest::TableTest
{
protected:
    // SCHADEN.DBF (NAME C 6, TEXT M 10) with three records and their memos in
    // the memo file of the format, and the order NAME in SCHADEN.CDX.
    void makeTable(MemoFormat memo)
    {
        createTable(kTable, {{"NAME", 'C', 6}, {"TEXT", 'M', 10}}, {memo});
        Table t;
        t.open(kTable, OpenOptions().setShared(false).setOrders({order()}));
        for (int i = 1; i <= 3; ++i) {
            t.append();
            t.setValue(1, kNames[i - 1]);
            t.setValue(2, memoOf(i));
        }
    }

    static OrderDeclaration order() { return {QStringLiteral("NAME"), {}, QStringLiteral("UPPER(NAME)")}; }

    // Every file of the work folder with its bytes.
    QMap<QString, QByteArray> folder() const
    {
        QMap<QString, QByteArray> files;
        const QDir dir(prefix.host(QStringLiteral("C:\\ZONARA\\DBK")));
        for (const QString &name : dir.entryList(QDir::Files))
            files.insert(name, fileBytes(QStringLiteral("C:\\ZONARA\\DBK\\") + name));
        return files;
    }
};

// A header that cannot be read keeps the table from opening.
TEST_F(Damaged, UnreadableHeaderIsRefusedNamingTheFault)
{
    struct Case
    {
        const char *what;
        const char *file; // the file that is damaged ("DBF" or "FPT")
        std::function<void(QByteArray &)> damage;
        const char *mentioned; // a word the description contains
    };
    const Case cases[] = {
        {"shorter than a header", "DBF", [](QByteArray &b) { b.truncate(20); }, "kürzer"},
        {"unknown version", "DBF", [](QByteArray &b) { b[0] = 0x04; }, "0x04"},
        {"header length too small", "DBF", [](QByteArray &b) { setLe16(b, 8, 40); }, "Kopflänge"},
        {"header length past the end", "DBF", [](QByteArray &b) { setLe16(b, 8, 5000); }, "Dateiende"},
        {"descriptors without terminator", "DBF",
         [](QByteArray &b) {
             b[kHeaderLength - 1] = ' ';
             setLe16(b, 8, kHeaderLength + 16);
         },
         "0x0D"},
        {"descriptor of zeros", "DBF", [](QByteArray &b) { b.replace(64, 32, QByteArray(32, '\0')); }, "Feldes 2"},
        {"no fields", "DBF", [](QByteArray &b) { b[32] = 0x0D; }, "keine Felder"},
        {"memo file shorter than its header", "FPT", [](QByteArray &b) { b.truncate(100); }, "kürzer"},
        {"block size 0", "FPT", [](QByteArray &b) { b[6] = 0; b[7] = 0; }, "Blockgröße"},
    };
    makeTable(MemoFormat::Fpt);
    const QByteArray dbf = fileBytes(QStringLiteral("SCHADEN.DBF"));
    const QByteArray fpt = fileBytes(QStringLiteral("SCHADEN.FPT"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const bool inTable = QByteArrayView(c.file) == "DBF";
        QByteArray damaged = inTable ? dbf : fpt;
        c.damage(damaged);
        writeBytes(QStringLiteral("SCHADEN.DBF"), inTable ? damaged : dbf);
        writeBytes(QStringLiteral("SCHADEN.FPT"), inTable ? fpt : damaged);
        const QString expectedFile = inTable ? kTable : QStringLiteral("C:\\ZONARA\\DBK\\SCHADEN.FPT");
        Table t;
        const kv::Error error = errorOf([&] { t.open(kTable, OpenOptions().setReadOnly()); });
        EXPECT_EQ(error.subSystem(), QStringLiteral("BASE"));
        EXPECT_EQ(error.fileName(), expectedFile);
        EXPECT_TRUE(error.description().contains(expectedFile)) << error.description().toStdString();
        EXPECT_TRUE(error.description().contains(QString::fromUtf8(c.mentioned))) << error.description().toStdString();
        EXPECT_FALSE(t.isOpen());
    }
}

// One kind of damage: what it does to which file, what the open reports (or
// nothing when only a value is damaged), the records that stay readable, and
// the record whose memo reads as an error (0: none).
struct Damage
{
    const char *what;
    MemoFormat memo;
    bool inTable; // else in the memo file
    std::function<void(QByteArray &)> damage;
    const char *reported; // words of the open's report; empty: the open reports nothing
    int readable;         // records 1..readable read
    int badMemo;          // the record whose memo is damaged
    const char *memoFault = "";
};

void PrintTo(const Damage &damage, std::ostream *out)
{
    *out << damage.what;
}

const Damage kDamages[] = {
    {"record length with a flipped high byte", MemoFormat::Fpt, true,
     [](QByteArray &b) { setLe16(b, 10, kRecordLength + 0x0100); }, "Satzlänge 273", 3, 0},
    {"record length one short", MemoFormat::Fpt, true, [](QByteArray &b) { setLe16(b, 10, kRecordLength - 1); },
     "Satzlänge 16", 3, 0},
    {"record count beyond the end", MemoFormat::Fpt, true, [](QByteArray &b) { setLe32(b, 4, 200); },
     "nennt 200 Sätze, die Datei enthält nur 3", 3, 0},
    {"file cut after two records", MemoFormat::Fpt, true,
     [](QByteArray &b) { b.truncate(kHeaderLength + 2 * kRecordLength); }, "nennt 3 Sätze, die Datei enthält nur 2", 2,
     0},
    {"file cut inside the last record", MemoFormat::Fpt, true,
     [](QByteArray &b) { b.truncate(kHeaderLength + 2 * kRecordLength + 5); }, "mitten in Satz 3", 2, 0},
    {"memo longer than its file", MemoFormat::Fpt, false,
     [](QByteArray &b) { setBe32(b, 512 + 64 + 4, 0x7FFFFFFF); }, "", 3, 2, "Dateiende"},
    {"memo pointer past the end", MemoFormat::Fpt, true,
     [](QByteArray &b) { b.replace(kHeaderLength + kRecordLength + 7, 10, "      9999"); }, "", 3, 2, "9999"},
    {"memo pointer not a number", MemoFormat::Fpt, true,
     [](QByteArray &b) { b.replace(kHeaderLength + kRecordLength + 7, 10, "     12abc"); }, "", 3, 2, "Memo-Zeiger"},
    {"memo without its end mark", MemoFormat::DbtIII, false, [](QByteArray &b) { b.truncate(b.indexOf('\x1A', 3 * 512)); },
     "", 3, 3, "Endezeichen"},
    {"memo cut inside its text", MemoFormat::DbtIII, false, [](QByteArray &b) { b.truncate(3 * 512 + 5); }, "", 3, 3,
     "Endezeichen"},
};

class SharedOpen : public Damaged, public ::testing::WithParamInterface<Damage>
{
};

TEST_P(SharedOpen, ReportsTheDamageReadsTheSoundPartAndRewritesNothing)
{
    const Damage &c = GetParam();
    makeTable(c.memo);
    const QString damagedFile = c.inTable ? QStringLiteral("SCHADEN.DBF")
                                          : c.memo == MemoFormat::Fpt ? QStringLiteral("SCHADEN.FPT")
                                                                      : QStringLiteral("SCHADEN.DBT");
    QByteArray bytes = fileBytes(damagedFile);
    c.damage(bytes);
    writeBytes(damagedFile, bytes);
    const QMap<QString, QByteArray> before = folder();

    QList<kv::Error> reported;
    const kv::ErrorHandlerScope handler([&](const kv::Error &error) { reported.append(error); });
    {
        Table t;
        t.open(kTable, OpenOptions().setOrders({order()}));
        if (QByteArrayView(c.reported).isEmpty()) {
            EXPECT_TRUE(reported.isEmpty());
            EXPECT_EQ(t.damage(), QString());
        } else {
            ASSERT_EQ(reported.size(), 1);
            EXPECT_EQ(reported[0].subSystem(), QStringLiteral("BASE"));
            EXPECT_EQ(reported[0].genCode(), kv::GenCode::Data);
            EXPECT_EQ(reported[0].fileName(), kTable);
            EXPECT_TRUE(reported[0].description().contains(kTable)) << reported[0].description().toStdString();
            EXPECT_TRUE(t.damage().contains(QString::fromUtf8(c.reported))) << t.damage().toStdString();
            EXPECT_TRUE(t.isReadOnly());
            const kv::Error refused = errorOf([&] { t.setValue(1, QStringLiteral("neu")); });
            EXPECT_TRUE(refused.description().contains(u"beschädigt")) << refused.description().toStdString();
        }
        reported.clear();

        // The sound records read, in the natural order and in the order of the index.
        for (const int orderNumber : {0, 1}) {
            ASSERT_TRUE(t.orders().setOrder(orderNumber));
            QStringList names;
            for (t.goTop(); !t.isEof(); t.skip())
                names.append(t.valueTrimmed(1).toString());
            QStringList expected = kNames.mid(0, c.readable);
            if (orderNumber == 1)
                expected.sort();
            EXPECT_EQ(names, expected);
        }
        for (int recNo = 1; recNo <= c.readable; ++recNo) {
            SCOPED_TRACE(recNo);
            t.goTo(recNo);
            if (recNo != c.badMemo) {
                EXPECT_EQ(t.value(2), QVariant(memoOf(recNo)));
                continue;
            }
            const kv::Error error = errorOf([&] { t.value(2); });
            EXPECT_EQ(error.subSystem(), QStringLiteral("BASE"));
            EXPECT_EQ(error.genCode(), kv::GenCode::Data);
            EXPECT_TRUE(error.description().contains(QString::fromUtf8(c.memoFault))) << error.description().toStdString();
            EXPECT_FALSE(error.fileName().isEmpty());
        }
        t.close();
    }
    EXPECT_EQ(folder(), before) << "a shared open rewrites nothing";
}

INSTANTIATE_TEST_SUITE_P(Damages, SharedOpen, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<Damage> &info) {
                             QString name = QString::fromLatin1(info.param.what);
                             name.replace(u' ', u'_');
                             return name.toStdString();
                         });

TEST_F(Damaged, ExclusiveOpenMendsTheCountAndLogsIt)
{
    const std::pair<std::function<void(QByteArray &)>, qint64> cases[] = {
        {[](QByteArray &b) { setLe32(b, 4, 200); }, 3},
        {[](QByteArray &b) { b.truncate(kHeaderLength + 2 * kRecordLength + 5); }, 2},
    };
    for (const auto &[damage, kept] : cases) {
        makeTable(MemoFormat::Fpt);
        QByteArray bytes = fileBytes(QStringLiteral("SCHADEN.DBF"));
        damage(bytes);
        writeBytes(QStringLiteral("SCHADEN.DBF"), bytes);
        const xbasetest::TraceCapture trace;
        {
            Table t;
            t.open(kTable, OpenOptions().setShared(false));
            EXPECT_EQ(t.damage(), QString());
            EXPECT_EQ(t.recCount(), kept);
            EXPECT_FALSE(t.isReadOnly());
        }
        const QByteArray mended = fileBytes(QStringLiteral("SCHADEN.DBF"));
        EXPECT_EQ(qFromLittleEndian<quint32>(mended.constData() + 4), kept);
        EXPECT_EQ(mended.size(), kHeaderLength + kept * kRecordLength + 1);
        EXPECT_TRUE(trace.text().contains(u"SCHADEN.DBF repaired")) << trace.text().toStdString();
        QFile::remove(prefix.host(kTable));
        QFile::remove(prefix.host(QStringLiteral("C:\\ZONARA\\DBK\\SCHADEN.FPT")));
        QFile::remove(prefix.host(QStringLiteral("C:\\ZONARA\\DBK\\SCHADEN.CDX")));
    }
}

TEST_F(Damaged, ExclusiveOpenRefusesABrokenLayoutAndWritesNothing)
{
    makeTable(MemoFormat::Fpt);
    QByteArray bytes = fileBytes(QStringLiteral("SCHADEN.DBF"));
    setLe16(bytes, 10, kRecordLength + 0x0100);
    writeBytes(QStringLiteral("SCHADEN.DBF"), bytes);
    const QMap<QString, QByteArray> before = folder();
    Table t;
    const kv::Error error =
        errorOf([&] { t.open(kTable, OpenOptions().setShared(false).setOrders({order()})); });
    EXPECT_EQ(error.genCode(), kv::GenCode::Data);
    EXPECT_TRUE(error.description().contains(u"Satzlänge")) << error.description().toStdString();
    EXPECT_FALSE(t.isOpen());
    EXPECT_EQ(folder(), before);
}

TEST_F(Damaged, TableThatIsNoFileOrMissing)
{
    Table t;
    const kv::Error missing = errorOf([&] { t.open(QStringLiteral("FEHLT")); });
    EXPECT_EQ(missing.genCode(), kv::GenCode::Open);
    EXPECT_EQ(missing.fileName(), QStringLiteral("C:\\ZONARA\\DBK\\FEHLT.DBF"));

    const kv::Error unmapped = errorOf([&] { t.open(QStringLiteral("Q:\\DATEN\\X.DBF")); });
    EXPECT_EQ(unmapped.subSystem(), QStringLiteral("BASE"));
    EXPECT_EQ(unmapped.genCode(), kv::GenCode::Open);
}

} // namespace
