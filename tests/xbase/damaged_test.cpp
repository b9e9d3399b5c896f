// Damaged and truncated tables and memo files open with a clear error that
// names the file, or read what is sound and report the rest.

#include "tablefixture.h"

#include <QtEndian>

using namespace xbase;
using xbasetest::errorOf;

namespace {

constexpr int kHeaderLength = 32 + 2 * 32 + 1;

enum class Fails { OnOpen, OnMemoRead, Never };

struct Damage
{
    const char *what;
    const char *file; // the file that is damaged ("DBF" or "FPT")
    std::function<void(QByteArray &)> damage;
    Fails fails;
    const char *mentioned; // a word the description contains
};

void setLe16(QByteArray &bytes, int at, quint16 value)
{
    qToLittleEndian<quint16>(value, reinterpret_cast<uchar *>(bytes.data() + at));
}

void setBe32(QByteArray &bytes, int at, quint32 value)
{
    qToBigEndian<quint32>(value, reinterpret_cast<uchar *>(bytes.data() + at));
}

class Damaged : public xbasetest::TableTest
{
protected:
    // SCHADEN.DBF (NAME C 6, TEXT M 10) with one record whose memo is in block 8.
    void SetUp() override
    {
        createTable(QStringLiteral("SCHADEN"), {{"NAME", 'C', 6}, {"TEXT", 'M', 10}});
        Table t;
        t.open(QStringLiteral("SCHADEN"));
        t.append();
        t.setValue(1, QStringLiteral("heil"));
        t.setValue(2, QStringLiteral("ein Memo"));
    }
};

TEST_F(Damaged, ReportsTheFileAndTheFault)
{
    const Damage cases[] = {
        {"shorter than a header", "DBF", [](QByteArray &b) { b.truncate(20); }, Fails::OnOpen, "kürzer"},
        {"unknown version", "DBF", [](QByteArray &b) { b[0] = 0x04; }, Fails::OnOpen, "0x04"},
        {"header length too small", "DBF", [](QByteArray &b) { setLe16(b, 8, 40); }, Fails::OnOpen, "Kopflänge"},
        {"header length past the end", "DBF", [](QByteArray &b) { setLe16(b, 8, 5000); }, Fails::OnOpen, "Dateiende"},
        {"descriptors without terminator", "DBF",
         [](QByteArray &b) {
             b[kHeaderLength - 1] = ' ';
             setLe16(b, 8, kHeaderLength + 16);
         },
         Fails::OnOpen, "0x0D"},
        {"descriptor of zeros", "DBF", [](QByteArray &b) { b.replace(64, 32, QByteArray(32, '\0')); }, Fails::OnOpen,
         "Feldes 2"},
        {"no fields", "DBF", [](QByteArray &b) { b[32] = 0x0D; }, Fails::OnOpen, "keine Felder"},
        {"record length below the fields", "DBF", [](QByteArray &b) { setLe16(b, 10, 8); }, Fails::OnOpen, "Satzlänge"},
        {"record length 0", "DBF", [](QByteArray &b) { setLe16(b, 10, 0); }, Fails::OnOpen, "Satzlänge"},
        {"record count past the end", "DBF", [](QByteArray &b) { b[4] = char(200); }, Fails::Never, ""},
        {"truncated inside the record", "DBF", [](QByteArray &b) { b.truncate(kHeaderLength + 5); }, Fails::Never, ""},
        {"memo pointer past the end", "DBF", [](QByteArray &b) { b.replace(kHeaderLength + 7, 10, "      9999"); },
         Fails::OnMemoRead, "9999"},
        {"memo pointer into the header", "DBF", [](QByteArray &b) { b.replace(kHeaderLength + 7, 10, "         1"); },
         Fails::OnMemoRead, "Dateikopf"},
        {"memo pointer not a number", "DBF", [](QByteArray &b) { b.replace(kHeaderLength + 7, 10, "     12abc"); },
         Fails::OnMemoRead, "Memo-Zeiger"},
        {"memo file shorter than its header", "FPT", [](QByteArray &b) { b.truncate(100); }, Fails::OnOpen, "kürzer"},
        {"block size 0", "FPT", [](QByteArray &b) { b[6] = 0; b[7] = 0; }, Fails::OnOpen, "Blockgröße"},
        {"memo length past the end", "FPT", [](QByteArray &b) { setBe32(b, 512 + 4, 0x7FFFFFFF); }, Fails::OnMemoRead,
         "Dateiende"},
        {"memo block cut off", "FPT", [](QByteArray &b) { b.truncate(512 + 4); }, Fails::OnMemoRead, "Dateiende"},
    };
    const QByteArray dbf = fileBytes(QStringLiteral("SCHADEN.DBF"));
    const QByteArray fpt = fileBytes(QStringLiteral("SCHADEN.FPT"));
    for (const Damage &c : cases) {
        SCOPED_TRACE(c.what);
        const bool inTable = QByteArrayView(c.file) == "DBF";
        QByteArray damaged = inTable ? dbf : fpt;
        c.damage(damaged);
        writeBytes(QStringLiteral("SCHADEN.DBF"), inTable ? damaged : dbf);
        writeBytes(QStringLiteral("SCHADEN.FPT"), inTable ? fpt : damaged);
        const QString expectedFile = inTable ? QStringLiteral("C:\\ZONARA\\DBK\\SCHADEN.DBF")
                                             : QStringLiteral("C:\\ZONARA\\DBK\\SCHADEN.FPT");
        Table t;
        if (c.fails == Fails::OnOpen) {
            const kv::Error error = errorOf([&] { t.open(QStringLiteral("SCHADEN"), OpenOptions().setReadOnly()); });
            EXPECT_EQ(error.subSystem(), QStringLiteral("BASE"));
            EXPECT_EQ(error.fileName(), expectedFile);
            EXPECT_TRUE(error.description().contains(expectedFile)) << error.description().toStdString();
            EXPECT_TRUE(error.description().contains(QString::fromUtf8(c.mentioned))) << error.description().toStdString();
            EXPECT_FALSE(t.isOpen());
            continue;
        }
        t.open(QStringLiteral("SCHADEN"), OpenOptions().setReadOnly());
        if (c.fails == Fails::Never) {
            // What is sound reads; a record cut short is not there.
            for (t.goTop(); !t.isEof(); t.skip())
                EXPECT_EQ(t.valueTrimmed(1), QVariant(QStringLiteral("heil")));
            EXPECT_LE(t.recCount(), 1);
            continue;
        }
        EXPECT_EQ(t.valueTrimmed(1), QVariant(QStringLiteral("heil"))) << "the other fields read";
        const kv::Error error = errorOf([&] { t.value(2); });
        EXPECT_EQ(error.genCode(), kv::GenCode::Data);
        EXPECT_TRUE(error.description().contains(QString::fromUtf8(c.mentioned))) << error.description().toStdString();
        EXPECT_FALSE(error.fileName().isEmpty());
    }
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
