// Tables our code writes, compared byte for byte with the formats' layout.

#include "xbase/fielddef.h"

#include "tablefixture.h"

using namespace xbase;
using xbasetest::hex;

namespace {

// A byte string of a literal, embedded zeros included.
template<size_t N>
QByteArray B(const char (&text)[N])
{
    return QByteArray(text, N - 1);
}

QByteArray zeros(int count)
{
    return QByteArray(count, '\0');
}

// A 32-byte field descriptor: name (11 bytes, zero padded), type, 4 bytes of
// field address (we write zeros), width, decimals, 14 reserved zeros.
QByteArray descriptor(const char *name, char type, int width, int decimals)
{
    QByteArray d(name);
    d.append(zeros(11 - int(d.size())));
    d.append(type);
    d.append(zeros(4));
    d.append(char(width));
    d.append(char(decimals));
    d.append(zeros(14));
    return d;
}

class GoldenBytes : public xbasetest::TableTest
{
};

TEST_F(GoldenBytes, DbaseIIIWithoutMemo)
{
    createTable(QStringLiteral("GOLD03"), {{"name", 'C', 10}, {"Flaeche", 'N', 8, 2}, {"DATUM", 'D', 8}, {"AKTIV", 'L', 1}});
    {
        Table t;
        t.open(QStringLiteral("GOLD03"));
        t.append();
        t.setValue(u"NAME", QStringLiteral("Wohnen"));
        t.setValue(u"FLAECHE", 1234.5);
        t.setValue(u"DATUM", QDate(2026, 12, 14));
        t.setValue(u"AKTIV", true);
        t.append();
        t.setValue(u"NAME", QStringLiteral("Gewerbe"));
        t.setValue(u"FLAECHE", -7.25);
        t.setValue(u"AKTIV", false);
        t.save();
        t.deleteRecord();
        t.close();
    }

    QByteArray expected;
    expected += B("\x03");             // version: dBASE III, no memo
    expected += B("\x7E\x0C\x0E");     // last update 2026-12-14 (years since 1900, month, day)
    expected += B("\x02\x00\x00\x00"); // 2 records
    expected += B("\xA1\x00");         // header length 161 = 32 + 4 * 32 + 1
    expected += B("\x1C\x00");         // record length 28 = 1 + 10 + 8 + 8 + 1
    expected += zeros(16);             // reserved
    expected += B("\x00");             // table flags: no structural index
    expected += B("\x03");             // language driver: Windows-1252
    expected += zeros(2);              // reserved
    expected += descriptor("NAME", 'C', 10, 0);    // stored upper case
    expected += descriptor("FLAECHE", 'N', 8, 2);
    expected += descriptor("DATUM", 'D', 8, 0);
    expected += descriptor("AKTIV", 'L', 1, 0);
    expected += B("\x0D");             // end of the descriptors
    expected += B(" ");                // record 1: not deleted
    expected += B("Wohnen    ");       //   NAME, padded with blanks
    expected += B(" 1234.50");         //   FLAECHE, right-aligned, 2 decimals
    expected += B("20261214");         //   DATUM as YYYYMMDD
    expected += B("T");                //   AKTIV
    expected += B("*");                // record 2: deleted
    expected += B("Gewerbe   ");       //   NAME
    expected += B("   -7.25");         //   FLAECHE
    expected += B("        ");         //   DATUM empty: 8 blanks
    expected += B("F");                //   AKTIV
    expected += B("\x1A");             // end of file

    const QByteArray written = fileBytes(QStringLiteral("C:\\ZONARA\\DBK\\GOLD03.DBF"));
    EXPECT_EQ(hex(written), hex(expected));

    Table t;
    t.setHideDeleted(false);
    t.open(QStringLiteral("GOLD03"));
    EXPECT_EQ(t.version(), 0x03);
    EXPECT_EQ(t.lastUpdate(), QDate(2026, 12, 14));
    EXPECT_EQ(t.recCount(), 2);
    EXPECT_EQ(t.value(1), QVariant(QStringLiteral("Wohnen    ")));
    EXPECT_EQ(t.valueTrimmed(u"name"), QVariant(QStringLiteral("Wohnen")));
    EXPECT_EQ(t.value(2).toDouble(), 1234.5);
    EXPECT_EQ(t.value(3).toDate(), QDate(2026, 12, 14));
    EXPECT_EQ(t.value(4), QVariant(true));
    EXPECT_FALSE(t.isDeleted());
    t.skip();
    EXPECT_TRUE(t.isDeleted());
    EXPECT_EQ(t.value(2).toDouble(), -7.25);
    EXPECT_TRUE(t.value(3).toDate().isNull());
    EXPECT_EQ(t.value(4), QVariant(false));
}

TEST_F(GoldenBytes, FoxProWithFptMemo)
{
    const QString shortText = QStringLiteral("Kurz: Grünfläche");
    const QString longText = QStringLiteral("Maß der baulichen Nutzung: Grundflächenzahl 0,4; "
                                            "Geschossflächenzahl 1,2; offene Bauweise, Dachneigung 30 bis 45 Grad.");
    createTable(QStringLiteral("GOLDF5"), {{"CODE", 'C', 5}, {"INFO", 'M', 10}});
    {
        Table t;
        t.open(QStringLiteral("GOLDF5"));
        t.append();
        t.setValue(u"CODE", QStringLiteral("1010"));
        t.setValue(u"INFO", shortText);
        t.append();
        t.setValue(u"CODE", QStringLiteral("2000"));
        t.setValue(u"INFO", longText);
        t.close();
    }

    QByteArray table;
    table += B("\xF5");                // version: FoxPro 2 with FPT memo
    table += B("\x7E\x0C\x0E");        // last update 2026-12-14
    table += B("\x02\x00\x00\x00");    // 2 records
    table += B("\x61\x00");            // header length 97 = 32 + 2 * 32 + 1
    table += B("\x10\x00");            // record length 16 = 1 + 5 + 10
    table += zeros(16);
    table += B("\x00");                // table flags
    table += B("\x03");                // language driver: Windows-1252
    table += zeros(2);
    table += descriptor("CODE", 'C', 5, 0);
    table += descriptor("INFO", 'M', 10, 0);
    table += B("\x0D");
    table += B(" 1010 ");              // record 1: flag, CODE
    table += B("         8");          //   INFO: memo block 8, ten ASCII digits right-aligned
    table += B(" 2000 ");              // record 2
    table += B("         9");          //   INFO: memo block 9
    table += B("\x1A");
    EXPECT_EQ(hex(fileBytes(QStringLiteral("C:\\ZONARA\\DBK\\GOLDF5.DBF"))), hex(table));

    QByteArray memo;
    memo += B("\x00\x00\x00\x0B");     // next free block 11 (big-endian)
    memo += zeros(2);
    memo += B("\x00\x40");             // block size 64 (big-endian)
    memo += zeros(504);                // rest of the 512-byte header
    memo += B("\x00\x00\x00\x01");     // block 8: type 1 (text)
    memo += B("\x00\x00\x00\x10");     //   length 16
    memo += B("Kurz: Gr\xFC" "nfl\xE4" "che"); //   the text in Windows-1252
    memo += zeros(64 - 8 - 16);        //   block padded to 64 bytes
    memo += B("\x00\x00\x00\x01");     // blocks 9-10: type 1
    memo += B("\x00\x00\x00\x76");     //   length 118
    memo += B("Ma\xDF der baulichen Nutzung: Grundfl\xE4" "chenzahl 0,4; Geschossfl\xE4"
              "chenzahl 1,2; offene Bauweise, Dachneigung 30 bis 45 Grad.");
    memo += zeros(128 - 8 - 118);      //   two blocks
    EXPECT_EQ(hex(fileBytes(QStringLiteral("C:\\ZONARA\\DBK\\GOLDF5.FPT"))), hex(memo));

    Table t;
    t.open(QStringLiteral("GOLDF5"));
    EXPECT_EQ(t.memoFormat(), MemoFormat::Fpt);
    EXPECT_EQ(t.value(u"INFO").toString(), shortText);
    t.skip();
    EXPECT_EQ(t.value(u"INFO").toString(), longText);
    EXPECT_EQ(t.valueTrimmed(u"CODE").toString(), QStringLiteral("2000"));
}

TEST_F(GoldenBytes, DbaseIIIWithDbtMemo)
{
    createTable(QStringLiteral("GOLD83"), {{"NAME", 'C', 8}, {"NOTIZ", 'M', 10}}, {MemoFormat::DbtIII});
    {
        Table t;
        t.open(QStringLiteral("GOLD83"));
        t.append();
        t.setValue(u"NAME", QStringLiteral("Alpha"));
        t.setValue(u"NOTIZ", QStringLiteral("Erste Notiz äöü"));
        t.append(); // a record with an empty memo
        t.setValue(u"NAME", QStringLiteral("Beta"));
        t.commit();
    }

    QByteArray table;
    table += B("\x83");                // version: dBASE III with DBT memo
    table += B("\x7E\x0C\x0E");        // last update 2026-12-14
    table += B("\x02\x00\x00\x00");    // 2 records
    table += B("\x61\x00");            // header length 97
    table += B("\x13\x00");            // record length 19 = 1 + 8 + 10
    table += zeros(16);
    table += B("\x00");
    table += B("\x03");                // language driver: Windows-1252
    table += zeros(2);
    table += descriptor("NAME", 'C', 8, 0);
    table += descriptor("NOTIZ", 'M', 10, 0);
    table += B("\x0D");
    table += B(" Alpha   ");           // record 1
    table += B("         1");          //   NOTIZ: block 1
    table += B(" Beta    ");           // record 2
    table += B("          ");          //   NOTIZ empty: blank pointer
    table += B("\x1A");
    EXPECT_EQ(hex(fileBytes(QStringLiteral("C:\\ZONARA\\DBK\\GOLD83.DBF"))), hex(table));

    QByteArray memo;
    memo += B("\x02\x00\x00\x00");     // next free block 2 (little-endian)
    memo += zeros(12);
    memo += B("\x03");                 // dBASE III
    memo += zeros(512 - 17);
    memo += B("Erste Notiz \xE4\xF6\xFC"); // block 1: the text
    memo += B("\x1A\x1A");             //   ended by two 0x1A
    memo += zeros(512 - 15 - 2);       //   padded to the 512-byte block
    EXPECT_EQ(hex(fileBytes(QStringLiteral("C:\\ZONARA\\DBK\\GOLD83.DBT"))), hex(memo));

    Table t;
    t.open(QStringLiteral("GOLD83"));
    EXPECT_EQ(t.memoFormat(), MemoFormat::DbtIII);
    EXPECT_EQ(t.value(u"NOTIZ").toString(), QStringLiteral("Erste Notiz äöü"));
    t.skip();
    EXPECT_EQ(t.value(u"NOTIZ").toString(), QString());
}

} // namespace
