// Writes the seed corpus of the fuzz target into the folder given: tables in
// each of our write formats made by the table layer itself, one with its
// production index and one with a single-order index, the small real tables
// of tests/data/xbase (the folder given second), each with its memo file or
// else its compound or single-order index, a
// balance table, drawing files with each kind of preview, a line-type file,
// a hatch pattern file and an archive of a table with its memo file as the
// exports write it (a designation exchange file; the profile and project
// exports are alike), and registry files.

#include "xbase/createtable.h"
#include "xbase/index/indexjournal.h"
#include "xbase/table.h"

#include "balances/services/balancetablefile.h"

#include "platform/cadcontrols/dwgpreviewformat.h"
#include "platform/cadcontrols/dwgpreviewwriter.h"
#include "platform/winpath/winpath.h"
#include "platform/zip/zipwriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstdio>

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file beside a table with one of the extensions, whatever their case.
QByteArray fileBeside(const QString &tablePath, const QStringList &extensions)
{
    const QFileInfo info(tablePath);
    const QStringList entries = info.dir().entryList(QDir::Files);
    for (const QString &entry : entries) {
        const QFileInfo other(entry);
        if (other.completeBaseName() == info.completeBaseName() && extensions.contains(other.suffix().toLower()))
            return readFile(info.dir().filePath(entry));
    }
    return {};
}

// The memo file beside a table, or else its index: the target reads the rest
// of its input as each.
QByteArray memoOrIndexBeside(const QString &tablePath)
{
    for (const QStringList &extensions : {QStringList{"fpt", "dbt", "dct"}, QStringList{"cdx", "dcx"}, QStringList{"ntx"}}) {
        const QByteArray bytes = fileBeside(tablePath, extensions);
        if (!bytes.isEmpty())
            return bytes;
    }
    return {};
}

bool writeSeed(const QString &folder, const QString &name, const QByteArray &table, const QByteArray &memo)
{
    QByteArray seed(4, '\0');
    qToLittleEndian<quint32>(quint32(table.size()), reinterpret_cast<uchar *>(seed.data()));
    seed += table + memo;
    QFile file(folder + u'/' + name);
    return file.open(QIODevice::WriteOnly) && file.write(seed) == seed.size();
}

void makeTable(const QString &name, xbase::MemoFormat memo)
{
    QList<xbase::FieldDef> fields{{"NAME", 'C', 12}, {"ZAHL", 'N', 8, 2}, {"DATUM", 'D', 8}, {"OK", 'L', 1}};
    if (memo != xbase::MemoFormat::None)
        fields.append({"NOTIZ", 'M', 10});
    xbase::createTable(name, fields, {memo == xbase::MemoFormat::None ? xbase::MemoFormat::Fpt : memo, true});
    xbase::Table t;
    t.open(name);
    for (int i = 0; i < 3; ++i) {
        t.append();
        t.setValue(1, QStringLiteral("Grünfläche %1").arg(i));
        t.setValue(2, 12.5 * i);
        t.setValue(3, QDate(2026, 12, 14 - i));
        t.setValue(4, i % 2 == 0);
        if (memo != xbase::MemoFormat::None)
            t.setValue(5, QString(70 * i, u'ä'));
    }
    t.save();
    t.deleteRecord();
}

// A table without memos and its index, built as rows are appended: a
// production index of two tags, or a single-order index of the table's name.
void makeIndexedTable(const QString &name, xbase::IndexFormat format)
{
    xbase::createTable(name, {{"NAME", 'C', 12}, {"ZAHL", 'N', 8, 2}});
    const QList<xbase::OrderDeclaration> orders =
        format == xbase::IndexFormat::Cdx
            ? QList<xbase::OrderDeclaration>{{"NAME", {}, "UPPER(NAME)"}, {"ZAHL", {}, "STR(ZAHL,8,2)", "ZAHL>0"}}
            : QList<xbase::OrderDeclaration>{{name, name, "UPPER(NAME)"}};
    xbase::Table t;
    t.open(name, xbase::OpenOptions().setIndexDriver(format).setOrders(orders));
    for (int i = 0; i < 40; ++i) {
        t.append();
        t.setValue(1, QStringLiteral("Fläche %1").arg((i * 7) % 40));
        t.setValue(2, 2.5 * (i % 9));
    }
    t.save();
}

// A balance table whose rows, read as element records (WERT1 the kind, OBJ_ID
// the parent), also make a schema: the sum node, a group, areas.
void makeBalanceTable(const QString &name)
{
    balances::createBalanceTable(QString(), name.left(2), name.mid(3), QStringLiteral("2"));
    xbase::Table t;
    t.open(name + QStringLiteral(".DBF"));
    const struct
    {
        const char *code;
        const char *name;
        int kind;
        const char *parent;
        double amount;
    } rows[] = {{"", "Summe", 0, "ROOT", 0},          {"", "Bau", 0, "SUMME", 0},
                {"1", "1 Wohnen", 1, "BAU", 1200.5},  {"1", "Wohngebiet", 1, "BAU", 800},
                {"A", "A Frei", 1, "SUMME", 25000}, {"ab", "Weg", 1, "KREIS", 3.25}};
    for (const auto &row : rows) {
        t.append();
        t.setValue(u"CODE_NR", QString::fromLatin1(row.code));
        t.setValue(u"BEZEICHN", QString::fromLatin1(row.name));
        t.setValue(u"WERT1", row.kind);
        t.setValue(u"OBJ_ID", QString::fromLatin1(row.parent));
        t.setValue(u"FLAECHE", row.amount);
    }
    t.save();
}

// Drawing files with a small preview of each kind the reader knows.
int writeDrawingSeeds(const QString &folder)
{
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(qRgb(40, 160, 90));
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    using namespace cadcontrols;
    const struct
    {
        const char *name;
        QList<DwgPreviewImage> images;
    } drawings[] = {
        {"dwg_bmp24", {{dwgformat::HeaderData, QByteArray(80, '\1')}, {dwgformat::Bmp, dibOf(picture)}}},
        {"dwg_bmp8", {{dwgformat::Bmp, dibOf(picture.convertToFormat(QImage::Format_Indexed8))}}},
        {"dwg_png", {{dwgformat::Png, pngOf(picture)}}},
        {"dwg_wmf", {{dwgformat::Wmf, QByteArray(32, 'w')}}},
    };
    int seeds = 0;
    for (const auto &drawing : drawings) {
        QFile file(folder + u'/' + QString::fromLatin1(drawing.name));
        const QByteArray bytes = encodeDwgFile("AC1015", drawing.images);
        seeds += file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }
    return seeds;
}

// A line-type file as the CAD system ships them: headers, patterns, a comment.
int writeLineTypeSeed(const QString &folder)
{
    QFile file(folder + QStringLiteral("/lin_acad"));
    const QByteArray bytes = ";; Linientypen\r\n*DASHED,__ __ __\r\nA,.5,-.25\r\n*Mein Typ,x\n*OHNEKOMMA\r\n";
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A hatch pattern file of our own: lines, a cross, dashes and dots, a header
// without a comma, an umlaut, comments, and no line break at its end.
int writePatternSeed(const QString &folder)
{
    QFile file(folder + QStringLiteral("/pat_eigen"));
    const QByteArray bytes = ";; Muster des Planungsamts\r\n"
                             "*SCHRAEG,Linien unter 45 Grad\r\n45, 0,0, 0,.125\r\n"
                             "*Kreuz ,Gitter, eng\r\n0, 0,0, 0,.25\r\n90, 0,0, 0,.25 ; quer\r\n"
                             "*STRICH\r\n0, 0,0, .5,.5, .25,-.125, 0,-.125\r\n"
                             "*SOLID, Vollfl\xe4" "che\n45, 0,0, 0,.125\n"
                             "*Gr\xfc" "nfl\xe4" "che\n30, 1e-1,-.5, .2,1E0, 0,-.1";
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Registry files as regedit exports them and an editor leaves them: a user
// file and a system file with the classes root, every value type, comments,
// hex data continued over lines, and one file with a UTF-8 byte-order mark.
int writeRegistrySeeds(const QString &folder)
{
    const QByteArray seeds[][2] = {
        {"reg_user",
         "REGEDIT4\r\n\r\n; Einstellungen\r\n[HKEY_CURRENT_USER\\Software\\Meridal\\Zonara\\Korvanel5\\Projekte]\r\n"
         "\"1\"=\"Hafen \\\"S\xfc" "d\\\"\"\r\n\"2\"=\"C:\\\\ZONARA\\\\\"\r\n@=\"Standard\"\r\n"
         "\"Breite\"=dword:00000320\r\n\"Bin\"=hex:01,02,ff,\\\r\n  03,04\r\n\"Mehrzeilig\"=hex(1):41,0d,0a,42,00\r\n"
         "\"Liste\"=hex(7):41,00,42,00,00\r\n# von Wine\r\n\r\n[HKEY_CURRENT_USER\\Software\\Meridal\\Zonara\\Korvanel5\\Fenster]\r\n"
         "\"Zeile\\nUmbruch\"=\"x\"\r\n\"Nul\"=\"a\\0b\"\r\n"},
        {"reg_system",
         "\xef\xbb\xbfREGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Meridal\\Zonara\\Korvanel5]\n\"Wartungscode\"=\"4711\"\n"
         "\"FTPIP\"=\"\"\n\n[HKEY_CLASSES_ROOT\\Korvanel2000.Application]\n@=\"Zonara Korvanel\"\n\n"
         "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\korvanel2000.application\\CLSID]\n@=\"{0}\"\n"},
    };
    int written = 0;
    for (const auto &[name, bytes] : seeds) {
        QFile file(folder + u'/' + QString::fromLatin1(name));
        written += file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }
    return written;
}

// An index journal as a writer that died after its page images left it.
bool writeJournalSeed(const QString &folder, const QString &work)
{
    const QString index = work + QStringLiteral("/SEED.CDX");
    {
        xbase::IndexJournal journal(index);
        if (!journal.noteRecord(3, QByteArray(24, 'a')) || !journal.noteRecord(9, {})
            || !journal.commitPages({{1024, QByteArray(512, 'p')}}))
            return false;
    }
    return QFile::copy(index + QStringLiteral(".jnl"), folder + QStringLiteral("/index_journal"));
}

// A report definition as the work folder's report files are written.
bool writeReportSeed(const QString &folder)
{
    QFile file(folder + QStringLiteral("/report_definition"));
    const QByteArray bytes = R"json({"title": "Flächenbilanz", "orientation": "landscape",
 "tables": [{"alias": "fl_bi", "order": "CODE_NR", "key": "UPPER(CODE_NR)"}],
 "columns": [{"field": "CODE_NR", "caption": "Schlüssel", "width": 11},
             {"field": "FLAECHE", "divisor": 10000, "caption": "ha", "align": "right", "decimals": 4, "sum": true},
             {"field": "F", "indent": true}],
 "group": {"field": "CODE_NR", "heading": "{value}", "sum": "Summe {value}"}, "total": "Gesamtsumme"}
)json";
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString corpus = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(out);

    QTemporaryDir work;
    winpath::Environment::instance().mapDrive(u'W', work.path());
    winpath::Environment::instance().setCurrentDir(QStringLiteral("W:\\"));
    int seeds = 0;
    const struct
    {
        const char *name;
        xbase::MemoFormat memo;
        const char *memoFile;
    } ours[] = {{"OURS03", xbase::MemoFormat::None, ""},
                {"OURSF5", xbase::MemoFormat::Fpt, "OURSF5.FPT"},
                {"OURS83", xbase::MemoFormat::DbtIII, "OURS83.DBT"}};
    for (const auto &table : ours) {
        makeTable(QString::fromLatin1(table.name), table.memo);
        const QByteArray memo = *table.memoFile ? readFile(work.filePath(QString::fromLatin1(table.memoFile))) : QByteArray();
        seeds += writeSeed(out, QString::fromLatin1(table.name), readFile(work.filePath(QString::fromLatin1(table.name) + ".DBF")), memo);
    }

    makeIndexedTable(QStringLiteral("OURSIX"), xbase::IndexFormat::Cdx);
    seeds += writeSeed(out, QStringLiteral("OURSIX"), readFile(work.filePath(QStringLiteral("OURSIX.DBF"))),
                       readFile(work.filePath(QStringLiteral("OURSIX.CDX"))));
    makeIndexedTable(QStringLiteral("OURSNX"), xbase::IndexFormat::Ntx);
    seeds += writeSeed(out, QStringLiteral("OURSNX"), readFile(work.filePath(QStringLiteral("OURSNX.DBF"))),
                       readFile(work.filePath(QStringLiteral("OURSNX.NTX"))));

    makeBalanceTable(QStringLiteral("FL_SEED"));
    seeds += writeSeed(out, QStringLiteral("FL_SEED"), readFile(work.filePath(QStringLiteral("FL_SEED.DBF"))), {});

    // Small real tables: larger ones only slow the fuzzer down.
    QDirIterator it(corpus, {QStringLiteral("*.dbf"), QStringLiteral("*.DBC")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QByteArray table = readFile(path);
        const QByteArray memo = memoOrIndexBeside(path);
        if (table.size() + memo.size() > 16 * 1024)
            continue;
        seeds += writeSeed(out, QStringLiteral("real_") + QFileInfo(path).completeBaseName(), table, memo);
    }
    seeds += writeDrawingSeeds(out);
    seeds += kv::writeZip(QStringLiteral("W:\\SEED.FED"), {QStringLiteral("W:\\OURSF5.DBF"), QStringLiteral("W:\\OURSF5.FPT")})
             && QFile::copy(work.filePath(QStringLiteral("SEED.FED")), out + QStringLiteral("/zip_export"));
    seeds += writeLineTypeSeed(out);
    seeds += writePatternSeed(out);
    seeds += writeReportSeed(out);
    seeds += writeRegistrySeeds(out);
    seeds += writeJournalSeed(out, work.path());
    std::printf("%d seeds written\n", seeds);
    return seeds > 0 ? 0 : 1;
}
