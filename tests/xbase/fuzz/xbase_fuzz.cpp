// Fuzz target over opening and reading a table with its memo file, and one
// write into what opened. Input: a little-endian 32-bit length n, n bytes of
// the table, the rest the memo file (written as both FUZZ.FPT and FUZZ.DBT),
// the table's production index FUZZ.CDX, which a second read-only open
// walks and seeks in (with the long field names of a database container
// that a Visual FoxPro table names), and a single-order index FUZZ.NTX,
// which a third read-only open walks and seeks in the same way (and which is
// read whole, keys and all, as the index checks read it).
// The whole input is also read as a drawing file by the preview reader, as a
// hatch pattern file (listed, looked up and its first patterns painted), as a
// line-type file (read where it lies, as the catalogue window reads the
// support folders' files), as a ZIP archive from elsewhere (listed, and extracted
// into a private folder when its entries are small) and as a designation
// exchange file, and the table as a balance table, evaluated against a schema
// and, read as element records, as a schema of its own. The whole input is
// read as a report definition too, as the journal beside an index file
// as the next writer reads it, and as both registry files of a prefix.
// Every failure must be a kv::Error; anything else (a crash, a hang, another
// exception, an unbounded allocation) is a finding.

#include "xbase/index/indexio.h"
#include "xbase/index/indexjournal.h"
#include "xbase/index/ntxfile.h"
#include "xbase/table.h"

#include "balances/services/amounttext.h"
#include "balances/services/balanceruns.h"
#include "balances/services/schemaevaluation.h"

#include "catalogue/services/designationarchive.h"
#include "catalogue/services/linetypefile.h"

#include "platform/cadcontrols/dwgpreviewreader.h"
#include "platform/cadcontrols/hatchpatternfile.h"
#include "platform/cadcontrols/hatchpatternpainter.h"

#include "report/reportdefinition.h"

#include "platform/error/error.h"
#include "platform/registry/registry.h"
#include "platform/text/lettercase.h"
#include "platform/winpath/winpath.h"
#include "platform/zip/zipfolder.h"
#include "platform/zip/zipreader.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// A scratch folder, in memory where the system offers one: every input is
// written to files and opened through the table layer.
QString folder()
{
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/xbase_fuzz-XXXXXX")
                                                                        : QDir::tempPath() + QStringLiteral("/xbase_fuzz-XXXXXX"));
    static const bool mapped = [] {
        winpath::Environment::instance().mapDrive(u'F', dir.path());
        return true;
    }();
    Q_UNUSED(mapped)
    return dir.path();
}

void writeFile(const QString &path, const char *data, size_t size)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(data, qint64(size));
}

void readEverything(xbase::Table &table)
{
    int records = 0;
    for (table.goTop(); !table.isEof() && records < 64; table.skip(), ++records) {
        for (int pos = 1; pos <= table.fieldCount(); ++pos) {
            try {
                table.value(pos);
                table.rawValue(pos);
            } catch (const kv::Error &) {
            }
            // The typed accessors read the same bytes their own way; a field of
            // another kind is refused.
            for (const auto &typed : {+[](xbase::Table &t, int p) { t.textAt(p); },
                                      +[](xbase::Table &t, int p) { t.numberAt(p); },
                                      +[](xbase::Table &t, int p) { t.dateAt(p); },
                                      +[](xbase::Table &t, int p) { t.logicalAt(p); }}) {
                try {
                    typed(table, pos);
                } catch (const kv::Error &) {
                }
            }
        }
    }
    table.goBottom();
    table.skip(-1);
    table.goTo(table.recCount());
}

// Every order of the production index: walked both ways and sought in.
void readOrders(xbase::Table &table)
{
    const QStringList names = table.orders().orderNames();
    for (const QString &name : names) {
        try {
            if (!table.orders().setOrder(name))
                continue;
            int steps = 0;
            for (table.goTop(); !table.isEof() && steps < 64; table.skip(), ++steps) {
            }
            table.goBottom();
            for (steps = 0; !table.isBof() && steps < 64; table.skip(-1), ++steps) {
            }
            table.orders().seek(QStringLiteral("G"), xbase::SeekMode::Partial);
            table.orders().seek(12, xbase::SeekMode::Exact);
        } catch (const kv::Error &) {
        }
    }
}

// The table as balance rows: evaluated against a small schema and against the
// schema its own rows make when read as element records (any names, parents,
// cycles), with the runs and number texts of the lists.
void readAsBalance(xbase::Table &table)
{
    const balances::BalanceRows read = balances::readBalanceRows(table);
    static const QList<balances::SchemaElement> schema{
        {QStringLiteral("Summe"), 0, {}, QStringLiteral("ROOT")},
        {QStringLiteral("Bau"), 0, {}, QStringLiteral("SUMME")},
        {QStringLiteral("1 Wohnen"), 1, QStringLiteral("1"), QStringLiteral("BAU")},
        {QStringLiteral("A Frei"), 1, QStringLiteral("A"), QStringLiteral("SUMME")},
    };
    balances::evaluateSchema(read.rows, schema, read.amountDecimals);
    QList<balances::SchemaElement> own;
    for (const balances::BalanceRow &row : read.rows)
        own.append({row.name, row.value1, row.code, row.objectId});
    balances::evaluateSchema(read.rows, own, read.amountDecimals);
    for (const balances::BalanceRun &run : balances::balanceRuns(read.rows)) {
        balances::amountText(run.amount, read.amountDecimals);
        balances::shiftedAmountText(run.amount, read.amountDecimals, balances::kHectareShift);
    }
}

// The input as an archive that came from another computer (a profile or
// project export): its entries listed and, up to a bound on what a run
// writes, extracted into a private folder, which goes again. As the profile
// import does, the later entry whose name contains ".DBF" is then read as a
// table where it was extracted.
void readAsArchive(const QString &dir, const char *data, size_t size)
{
    writeFile(dir + QStringLiteral("/FUZZ.ZIP"), data, size);
    kv::ZipReader archive(QStringLiteral("F:\\FUZZ.ZIP"));
    QStringList names;
    QString table;
    qint64 stated = 0;
    for (const kv::ZipEntry &entry : archive.entries()) {
        names.append(entry.name);
        if (kv::upper(entry.name).contains(u".DBF"))
            table = entry.name;
        stated += entry.size;
    }
    if (!archive.isReadable() || stated > 1 << 20)
        return;
    const std::unique_ptr<kv::ZipFolder> extracted = archive.extract(names, QStringLiteral("F:\\"));
    if (!extracted || table.isEmpty())
        return;
    try {
        xbase::Table read;
        read.open(extracted->filePath(table), xbase::OpenOptions().setReadOnly());
        readEverything(read);
    } catch (const kv::Error &) {
    }
}

// The input as a designation exchange file: its two entries extracted into a
// private folder, which goes again, and its table read. Archives whose entries
// claim more than a run may write are only listed.
void readAsDesignationArchive(const QString &dir, const char *data, size_t size)
{
    writeFile(dir + QStringLiteral("/FUZZ.FED"), data, size);
    const kv::ZipReader listing(QStringLiteral("F:\\FUZZ.FED"));
    qint64 stated = 0;
    for (const kv::ZipEntry &entry : listing.entries())
        stated += entry.size;
    if (stated > 1 << 20)
        return;
    const catalogue::DesignationArchive archive(QStringLiteral("F:\\FUZZ.FED"), QStringLiteral("F:\\"));
    if (archive.table())
        readEverything(*archive.table());
}

// The input as a hatch pattern file, read where it lies as the pattern list
// does: listed, a pattern looked up, and the first patterns painted into a
// small picture as the preview control draws them.
void readAsPatternFile(const QString &dir, const char *data, size_t size)
{
    writeFile(dir + QStringLiteral("/FUZZ.PAT"), data, size);
    try {
        const QList<cadcontrols::HatchPattern> patterns = cadcontrols::readHatchPatternFile(QStringLiteral("F:\\FUZZ.PAT"));
        cadcontrols::hatchPatternEntries(patterns);
        cadcontrols::findHatchPattern(patterns, u" solid ");
        QImage picture(48, 40, QImage::Format_RGB32);
        QPainter painter(&picture);
        for (const cadcontrols::HatchPattern &pattern : patterns.first(std::min<qsizetype>(patterns.size(), 2))) {
            if (const std::optional<cadcontrols::HatchPattern> found = cadcontrols::findHatchPattern(patterns, pattern.name))
                cadcontrols::paintHatchPattern(painter, picture.rect(), *found);
        }
    } catch (const kv::Error &) {
    }
}

// The input as a line-type file on the support path, read where it lies.
void readAsLineTypeFile(const QString &dir, const char *data, size_t size)
{
    writeFile(dir + QStringLiteral("/FUZZ.LIN"), data, size);
    catalogue::readLineTypeFile(QStringLiteral("F:\\FUZZ.LIN"));
}

// The input as user.reg and system.reg, which a user may edit or bring from
// elsewhere: each root's keys below SOFTWARE listed with their values, and one
// value written into the user's file, which saves the whole tree the input
// made (both files are saved alike). What the store saved must read again: a
// failure there is a finding.
void readAsRegistry(const QString &dir, const char *data, size_t size)
{
    const QString prefix = dir + QStringLiteral("/registry");
    QDir().mkpath(prefix);
    writeFile(prefix + QStringLiteral("/user.reg"), data, size);
    writeFile(prefix + QStringLiteral("/system.reg"), data, size);
    kv::Registry registry(prefix);
    for (const kv::RegRoot root : {kv::RegRoot::CurrentUser, kv::RegRoot::LocalMachine, kv::RegRoot::ClassesRoot}) {
        try {
            for (const QString &key : registry.subKeys(root, QStringLiteral("SOFTWARE"))) {
                const QString path = QStringLiteral("SOFTWARE\\") + key;
                for (const QString &name : registry.valueNames(root, path))
                    registry.value(root, path, name);
            }
        } catch (const kv::Error &) {
        }
    }
    const QString written = QStringLiteral("SOFTWARE\\Fuzz");
    bool saved = false;
    try {
        saved = registry.setValue(kv::RegRoot::CurrentUser, written, QStringLiteral("Wert"), QStringLiteral("Grünfläche"));
    } catch (const kv::Error &) {
    }
    if (!saved)
        return;
    try {
        if (kv::Registry(prefix).value(kv::RegRoot::CurrentUser, written, QStringLiteral("wert"))
            != QVariant(QStringLiteral("Grünfläche")))
            std::abort();
    } catch (const kv::Error &error) {
        std::fprintf(stderr, "the saved registry does not read again: %s\n", qPrintable(error.description()));
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    {
        QBuffer drawing;
        drawing.setData(reinterpret_cast<const char *>(data), qsizetype(size));
        drawing.open(QIODevice::ReadOnly);
        cadcontrols::readDwgPreview(drawing, QStringLiteral("FUZZ.DWG"));
    }
    report::readReportDefinition(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));

    const QString dir = folder();
    readAsPatternFile(dir, reinterpret_cast<const char *>(data), size);
    readAsLineTypeFile(dir, reinterpret_cast<const char *>(data), size);
    readAsArchive(dir, reinterpret_cast<const char *>(data), size);
    readAsDesignationArchive(dir, reinterpret_cast<const char *>(data), size);
    readAsRegistry(dir, reinterpret_cast<const char *>(data), size);
    writeFile(dir + QStringLiteral("/JOURNAL.CDX.jnl"), reinterpret_cast<const char *>(data), size);
    try {
        xbase::IndexJournal(dir + QStringLiteral("/JOURNAL.CDX")).pending();
    } catch (const xbase::indexio::Damage &) {
    }

    uint32_t tableSize = 0;
    if (size >= 4)
        std::memcpy(&tableSize, data, 4);
    const size_t payload = size >= 4 ? size - 4 : 0;
    const char *bytes = reinterpret_cast<const char *>(data) + (size >= 4 ? 4 : size);
    tableSize = uint32_t(std::min<size_t>(tableSize, payload));
    writeFile(dir + QStringLiteral("/FUZZ.DBF"), bytes, tableSize);
    writeFile(dir + QStringLiteral("/FUZZ.FPT"), bytes + tableSize, payload - tableSize);
    writeFile(dir + QStringLiteral("/FUZZ.DBT"), bytes + tableSize, payload - tableSize);
    writeFile(dir + QStringLiteral("/FUZZ.CDX"), bytes + tableSize, payload - tableSize);
    writeFile(dir + QStringLiteral("/FUZZ.NTX"), bytes + tableSize, payload - tableSize);

    try {
        xbase::Table table;
        table.open(QStringLiteral("F:\\FUZZ.DBF"), xbase::OpenOptions().setReadOnly());
        readEverything(table);
        readAsBalance(table);
    } catch (const kv::Error &) {
        return 0;
    }
    try {
        xbase::Table table;
        table.open(QStringLiteral("F:\\FUZZ.DBF"),
                   xbase::OpenOptions().setReadOnly().setIndexDriver(xbase::IndexFormat::Cdx));
        readOrders(table);
    } catch (const kv::Error &) {
    }
    try {
        xbase::Table table;
        table.open(QStringLiteral("F:\\FUZZ.DBF"),
                   xbase::OpenOptions().setReadOnly().setIndexDriver(xbase::IndexFormat::Ntx));
        if (table.orders().openIndex(QStringLiteral("FUZZ.NTX")))
            readOrders(table);
    } catch (const kv::Error &) {
    }
    xbase::NtxFile::read(dir + QStringLiteral("/FUZZ.NTX"));
    // The write below keeps to the table and its memo.
    QFile::remove(dir + QStringLiteral("/FUZZ.CDX"));
    QFile::remove(dir + QStringLiteral("/FUZZ.NTX"));
    try {
        xbase::Table table;
        table.open(QStringLiteral("F:\\FUZZ.DBF"), xbase::OpenOptions().setShared(false));
        table.append();
        for (int pos = 1; pos <= table.fieldCount(); ++pos) {
            try {
                const char type = table.field(pos).type;
                if (type == 'M')
                    table.setValue(pos, QStringLiteral("Grünfläche"));
                else if (type == 'C')
                    table.setValue(pos, QStringLiteral("x"));
            } catch (const kv::Error &) {
            }
        }
        table.save();
        table.goTop();
        table.setValue(1, table.value(1));
        table.save();
        readEverything(table);
    } catch (const kv::Error &) {
    }
    return 0;
}
