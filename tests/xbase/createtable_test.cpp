// Creating tables: refused structures and files, replacing on request.

#include "tablefixture.h"

#include <QFile>

using namespace xbase;
using xbasetest::errorOf;

namespace {

class CreateTable : public xbasetest::TableTest
{
};

TEST_F(CreateTable, RefusesInvalidStructuresWithAClearReason)
{
    struct Case
    {
        const char *what;
        QList<FieldDef> fields;
        const char *mentioned;
    };
    const Case cases[] = {
        {"no fields", {}, "leer"},
        {"empty name", {{"", 'C', 5}}, "Feldname"},
        {"name too long", {{"ABCDEFGHIJK", 'C', 5}}, "ABCDEFGHIJK"},
        {"name starting with a digit", {{"1NAME", 'C', 5}}, "1NAME"},
        {"name with an umlaut", {{"FLÄCHE", 'N', 5}}, "FLÄCHE"},
        {"name with a blank", {{"P NR", 'N', 5}}, "P NR"},
        {"duplicate without regard to case", {{"NAME", 'C', 5}, {"name", 'C', 6}}, "doppelt"},
        {"text of width 0", {{"NAME", 'C', 0}}, "Breite 0"},
        {"text of width 255", {{"NAME", 'C', 255}}, "Breite 255"},
        {"text with decimals", {{"NAME", 'C', 10, 2}}, "Dezimalstellen"},
        {"number of width 21", {{"ZAHL", 'N', 21}}, "Breite 21"},
        {"more decimals than fit", {{"ZAHL", 'N', 4, 3}}, "Dezimalstellen"},
        {"date of width 10", {{"DATUM", 'D', 10}}, "vorgeschrieben ist 8"},
        {"logical of width 2", {{"OK", 'L', 2}}, "vorgeschrieben ist 1"},
        {"memo of width 4", {{"TEXT", 'M', 4}}, "vorgeschrieben ist 10"},
        {"read-only type", {{"ID", 'I', 4}}, "Feldtyp I"},
        {"record too long", QList<FieldDef>(258, FieldDef("X", 'C', 254)), "Felder"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const kv::Error error = errorOf([&] { createTable(QStringLiteral("NEU"), c.fields); });
        EXPECT_EQ(error.subSystem(), QStringLiteral("BASE"));
        EXPECT_EQ(error.genCode(), kv::GenCode::Create);
        EXPECT_EQ(error.fileName(), QStringLiteral("C:\\ZONARA\\DBK\\NEU.DBF"));
        EXPECT_TRUE(error.description().contains(QString::fromUtf8(c.mentioned))) << error.description().toStdString();
        EXPECT_FALSE(QFile::exists(prefix.host(QStringLiteral("NEU.DBF"))));
    }
}

TEST_F(CreateTable, NamesAreStoredUpperCaseAndTheMemoFileComesAlong)
{
    createTable(QStringLiteral("neu"), {{"p_nr", 'n', 8}, {"Info", 'M', 10}, {"FIRSTWRITE", 'D', 8}});
    EXPECT_TRUE(QFile::exists(prefix.host(QStringLiteral("NEU.FPT"))));
    Table t;
    t.open(QStringLiteral("NEU"));
    EXPECT_EQ(t.fieldName(1), QStringLiteral("P_NR"));
    EXPECT_EQ(t.field(1).type, 'N');
    EXPECT_EQ(t.fieldName(2), QStringLiteral("INFO"));
    EXPECT_EQ(t.recCount(), 0);
    EXPECT_TRUE(t.isEof() && t.isBof());
    EXPECT_FALSE(t.hasStructuralIndexFlag());
}

// Memo and index files of the new table's name without their table are no
// one's: they are kept under a new name (numbered when that is taken), never
// taken over or overwritten, and traced.
TEST_F(CreateTable, OrphanedMemoAndIndexFilesAreKeptUnderANewName)
{
    writeBytes(QStringLiteral("PROJ.FPT"), "alte Memotexte");
    writeBytes(QStringLiteral("PROJ.FPT.BAK"), "noch ältere");
    writeBytes(QStringLiteral("proj.cdx"), "alter Index");
    const xbasetest::TraceCapture trace;
    const QList<KeptFile> kept = createTable(QStringLiteral("PROJ"), {{"NAME", 'C', 10}, {"INFO", 'M', 10}});
    ASSERT_EQ(kept.size(), 2);
    EXPECT_EQ(kept[0].file, QStringLiteral("C:\\ZONARA\\DBK\\PROJ.FPT"));
    EXPECT_EQ(kept[0].keptAs, QStringLiteral("C:\\ZONARA\\DBK\\PROJ.FPT.BAK2"));
    EXPECT_EQ(kept[1].file, QStringLiteral("C:\\ZONARA\\DBK\\proj.cdx"));
    EXPECT_EQ(kept[1].keptAs, QStringLiteral("C:\\ZONARA\\DBK\\proj.cdx.BAK"));
    EXPECT_EQ(fileBytes(QStringLiteral("PROJ.FPT.BAK2")), "alte Memotexte");
    EXPECT_EQ(fileBytes(QStringLiteral("PROJ.FPT.BAK")), "noch ältere");
    EXPECT_EQ(fileBytes(QStringLiteral("proj.cdx.BAK")), "alter Index");
    EXPECT_FALSE(QFile::exists(prefix.host(QStringLiteral("C:\\ZONARA\\DBK\\PROJ.CDX"))));
    EXPECT_TRUE(trace.text().contains(u"PROJ.FPT.BAK2")) << trace.text().toStdString();

    Table t;
    t.open(QStringLiteral("PROJ"));
    t.append();
    t.setValue(u"INFO", QStringLiteral("neu"));
    t.save();
    EXPECT_EQ(t.value(u"INFO"), QVariant(QStringLiteral("neu")));
}

// New files are made as any new file of the user is (the umask decides), so
// that the other workstations' users can open them.
TEST_F(CreateTable, NewFilesGetTheUsualPermissions)
{
    QFile plain(prefix.host(QStringLiteral("C:\\ZONARA\\DBK\\PLAIN.TXT")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    createTable(QStringLiteral("RECHTE"), {{"INFO", 'M', 10}});
    for (const char *file : {"RECHTE.DBF", "RECHTE.FPT"}) {
        SCOPED_TRACE(file);
        EXPECT_EQ(QFile::permissions(prefix.host(QStringLiteral("C:\\ZONARA\\DBK\\") + QString::fromLatin1(file))),
                  plain.permissions());
    }
}

TEST_F(CreateTable, ReplacesOnlyWhenAskedAndNotWhileOpen)
{
    createTable(QStringLiteral("FL_PLAN1"), {{"CODE_NR", 'C', 20}});
    const kv::Error exists = errorOf([&] { createTable(QStringLiteral("FL_PLAN1"), {{"CODE_NR", 'C', 10}}); });
    EXPECT_TRUE(exists.description().contains(u"gibt es schon"));

    {
        Table viewer; // a window holding the balance table open
        viewer.open(QStringLiteral("FL_PLAN1"), OpenOptions().setReadOnly());
        const kv::Error open = errorOf([&] {
            createTable(QStringLiteral("FL_PLAN1"), {{"CODE_NR", 'C', 10}}, {MemoFormat::Fpt, true});
        });
        EXPECT_TRUE(open.description().contains(u"geöffnet"));
    }
    {
        Table indexed; // a production index of the old table, with records of the old table
        indexed.open(QStringLiteral("FL_PLAN1"), OpenOptions().setOrders({{"CODE_NR", {}, "CODE_NR"}}));
        indexed.append();
        indexed.setValue(1, QStringLiteral("1000"));
        indexed.commit();
    }
    ASSERT_TRUE(QFile::exists(prefix.host(QStringLiteral("C:\\ZONARA\\DBK\\FL_PLAN1.CDX"))));
    createTable(QStringLiteral("FL_PLAN1"), {{"CODE_NR", 'C', 10}}, {MemoFormat::Fpt, true});
    EXPECT_FALSE(QFile::exists(prefix.host(QStringLiteral("C:\\ZONARA\\DBK\\FL_PLAN1.CDX"))))
        << "the old table's production index goes with it";
    Table t;
    t.open(QStringLiteral("FL_PLAN1"));
    EXPECT_EQ(t.field(1).length, 10);

    const kv::Error folder = errorOf([&] { createTable(QStringLiteral("C:\\FEHLT\\X"), {{"A", 'C', 1}}); });
    EXPECT_TRUE(folder.description().contains(u"Ordner"));
}

} // namespace
