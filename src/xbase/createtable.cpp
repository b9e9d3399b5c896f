/*
 * Creates an empty dBASE/FoxPro table file and, when a field is M, its empty memo file.
 * createTable validates and normalises the rows, builds the header bytes, then locks the folder
 * and resolves the path again. An existing table is replaced in place only on request and only
 * when its open byte can be locked. Otherwise orphaned memo and index files are moved aside, and
 * the memo file and then the table are placed with exclusive creation. Refusals are raised through
 * refuse, and a process-wide reporter hears of each kept file.
 */
#include "xbase/createtable.h"

#include "xbase/dbfheader.h"
#include "xbase/folderlock.h"
#include "xbase/hostfile.h"
#include "xbase/index/newfile.h"
#include "xbase/languagedriver.h"
#include "xbase/lockmap.h"
#include "xbase/memofile.h"
#include "xbase/tablepath.h"
#include "xbase/xbaseerror.h"
#include "xbase/xbasetrace.h"

#include "platform/clock/clock.h"
#include "platform/error/systemerror.h"
#include "platform/text/lettercase.h"
#include "platform/winpath/winpath.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

#include <cerrno>
#include <unistd.h>

namespace xbase {

namespace {

// A function-local static, so the reporter exists before first use; setKeptFileReporter writes it
// and createTable reads it.
KeptFileReporter &keptFileReporter()
{
    static KeptFileReporter reporter;
    return reporter;
}

// At most 255 fields, and a record length, flag byte plus widths, that fits the header's 16-bit
// field.
constexpr int kMaxFields = 255;
constexpr int kMaxRecordLength = 65535;

// Callers rely on it not returning: after a failed check nothing further runs or is written.
[[noreturn]] void refuse(const QString &table, const QString &why)
{
    raiseError(kv::GenCode::Create, QStringLiteral("Die Tabelle %1 lässt sich nicht anlegen: %2").arg(table, why), table);
}

bool isValidName(const QString &name)
{
    // Ten characters fit the descriptor's 11-byte name field with a terminating zero byte.
    if (name.isEmpty() || name.size() > 10)
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        const bool letter = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
        const bool digitOrUnderscore = (c >= u'0' && c <= u'9') || c == u'_';
        // The first character must be an ASCII letter; later ones may also be digits or
        // underscores, so A_1 passes while 1A and Ä fail.
        if (!letter && (i == 0 || !digitOrUnderscore))
            return false;
    }
    return true;
}

QString widthFault(const FieldDef &f)
{
    // Returns an empty string when the width suits the type; otherwise a German message. An
    // unknown type gets a message of its own.
    const QString what = QStringLiteral("Das Feld %1 (%2) hat ").arg(f.name, QString(QChar(f.type)));
    switch (f.type) {
    case 'C':
        if (f.length < 1 || f.length > 254)
            return what + QStringLiteral("die Breite %1; erlaubt sind 1 bis 254.").arg(f.length);
        if (f.decimals != 0)
            return what + QStringLiteral("%1 Dezimalstellen; Textfelder haben keine.").arg(f.decimals);
        return {};
    case 'N':
    case 'F':
        if (f.length < 1 || f.length > 20)
            return what + QStringLiteral("die Breite %1; erlaubt sind 1 bis 20.").arg(f.length);
        // Decimals need room for the point and at least one digit: width 5 allows up to 3, width 1
        // or 2 allows none, and 15 is the ceiling.
        if (f.decimals < 0 || f.decimals > 15 || (f.decimals > 0 && f.decimals > f.length - 2))
            return what + QStringLiteral("%1 Dezimalstellen bei der Breite %2.").arg(f.decimals).arg(f.length);
        return {};
    case 'D':
    case 'L':
    case 'M': {
        // D, L and M have the fixed widths 8, 1 and 10, always with 0 decimals.
        const int width = f.type == 'D' ? 8 : f.type == 'L' ? 1 : 10;
        if (f.length != width || f.decimals != 0)
            return what + QStringLiteral("die Breite %1,%2; vorgeschrieben ist %3,0.").arg(f.length).arg(f.decimals).arg(width);
        return {};
    }
    default:
        return QStringLiteral("Der Feldtyp %1 des Feldes %2 lässt sich nicht anlegen.").arg(QString(QChar(f.type)), f.name);
    }
}

// The rows checked and normalised (upper-case names), or a refusal.
QList<FieldDef> checkedFields(const QString &table, const QList<FieldDef> &rows)
{
    if (rows.isEmpty())
        refuse(table, QStringLiteral("Die Feldliste ist leer."));
    if (rows.size() > kMaxFields)
        refuse(table, QStringLiteral("Mehr als %1 Felder.").arg(kMaxFields));
    QList<FieldDef> fields;
    QSet<QString> names;
    // Starts at 1 for the deletion-flag byte that precedes each record's fields.
    int recordLength = 1;
    for (const FieldDef &row : rows) {
        // Names are trimmed and upper-cased and types upper-cased before any check, so "name "
        // with type c becomes NAME, C, and duplicates are found after this folding.
        FieldDef f(kv::upper(row.name.trimmed()), char(kv::upperChar(QChar(row.type)).unicode()), row.length,
                   row.decimals);
        if (!isValidName(f.name))
            refuse(table, QStringLiteral("Der Feldname \"%1\" ist ungültig (bis zu 10 Buchstaben, Ziffern und _, "
                                         "am Anfang ein Buchstabe).")
                              .arg(row.name));
        if (names.contains(f.name))
            refuse(table, QStringLiteral("Der Feldname %1 kommt doppelt vor.").arg(f.name));
        const QString fault = widthFault(f);
        if (!fault.isEmpty())
            refuse(table, fault);
        names.insert(f.name);
        recordLength += f.length;
        fields.append(f);
    }
    if (recordLength > kMaxRecordLength)
        refuse(table, QStringLiteral("Die Satzlänge %1 ist größer als %2.").arg(recordLength).arg(kMaxRecordLength));
    return fields;
}

// Replaces a file (an existing table that is to be replaced).
void replaceFile(const QString &table, const QString &host, const QByteArray &bytes)
{
    // QSaveFile writes to a temporary file and renames it on commit, so a failed write leaves the
    // old file as it was.
    QSaveFile file(host);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        refuse(table, file.errorString());
}

// Puts a new file in place; false when a file of that name came first.
bool placeNewFile(const QString &table, const QString &host, const QByteArray &bytes)
{
    QString reason;
    // writeNewFile hands the writer a path and reports the outcome; Failed is refused, Created
    // gives true, and any other result, a file that came first, gives false.
    const NewFile result = writeNewFile(
        host,
        [&](const QString &path, QString *why) {
            QSaveFile file(path);
            const bool ok = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
            if (!ok)
                *why = file.errorString();
            return ok;
        },
        &reason);
    if (result == NewFile::Failed)
        refuse(table, reason);
    return result == NewFile::Created;
}

// The host path of a file beside the table with the table's base name and
// another extension, spelled as on disk when it exists; the extension in the
// case of the table's own.
QString companionHost(const QString &table, const QString &tableHost, const QString &upperExtension)
{
    // Keeps the table's base name as spelled on disk; e.g. kunden.dbf with .FPT gives kunden.fpt.
    // A name without a dot uses the whole name as its base.
    const QString name = QFileInfo(tableHost).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    const bool lowerExtension = dot >= 0 && dot + 1 < name.size() && name.at(dot + 1).isLower();
    const QString extension = lowerExtension ? upperExtension.toLower() : upperExtension; // a file-name spelling, not data
    return winpath::resolve(winpath::folderOf(table) + (dot < 0 ? name : name.left(dot)) + extension);
}

QString windowsNameOf(const QString &host)
{
    // Falls back to the host path when there is no Windows form, so messages always name the file.
    const QString windows = winpath::Environment::instance().toWindows(host);
    return windows.isEmpty() ? host : windows;
}

// Moves a file aside to "<name>.BAK", "<name>.BAK2", ... without ever
// replacing one; the new host path.
QString keepAside(const QString &table, const QString &host)
{
    // link followed by unlink moves the file without overwriting, unlike rename; link fails with
    // EEXIST when the name is taken, and the loop tries .BAK2, .BAK3 and so on.
    const QByteArray from = QFile::encodeName(host);
    for (int n = 1;; ++n) {
        const QString kept = host + (n == 1 ? QStringLiteral(".BAK") : QStringLiteral(".BAK%1").arg(n));
        if (::link(from.constData(), QFile::encodeName(kept).constData()) == 0) {
            ::unlink(from.constData());
            return kept;
        }
        // Any error other than a taken name ends the attempt, with the system's text.
        if (errno != EEXIST)
            refuse(table, QStringLiteral("Die Datei %1 lässt sich nicht beiseitelegen: %2")
                              .arg(windowsNameOf(host), kv::systemErrorText(errno)));
    }
}

} // namespace

QList<KeptFile> createTable(const QString &path, const QList<FieldDef> &rows, const CreateOptions &options)
{
    const QString table = tablePath(path);
    QString host;
    // A path that cannot be resolved is refused with the resolver's description, so the message
    // still names the table.
    try {
        host = winpath::resolve(table);
    } catch (const kv::Error &error) {
        refuse(table, error.description());
    }
    const QString folder = QFileInfo(host).path();
    if (!QFileInfo(folder).isDir())
        refuse(table, QStringLiteral("Den Ordner %1 gibt es nicht.").arg(winpath::folderOf(table)));

    // Validation comes before any lock or file access, so invalid rows leave the disk unchanged.
    const QList<FieldDef> fields = checkedFields(table, rows);
    bool hasMemo = false;
    for (const FieldDef &f : fields)
        hasMemo = hasMemo || f.type == 'M';
    // Only FPT and dBASE III DBT memo files can be created; without M fields options.memo is
    // ignored and the table has no memo.
    if (hasMemo && options.memo != MemoFormat::Fpt && options.memo != MemoFormat::DbtIII)
        refuse(table, QStringLiteral("Memodateien werden als FPT oder dBASE-III-DBT angelegt."));
    const MemoFormat memo = hasMemo ? options.memo : MemoFormat::None;

    const QDate today = kv::Clock::instance().currentDateTime().date();
    const DbfHeader header = DbfHeader::forNewTable(fields, memo, languageDriverOf(kv::CodePage::Cp1252), today);
    QByteArray bytes = header.toBytes();
    // An end-of-file mark directly after the header, since the new table has no records.
    bytes.append(char(0x1A));
    const QString memoExtension = memo == MemoFormat::Fpt ? QStringLiteral(".FPT") : QStringLiteral(".DBT");

    // Held until the function returns, so the existence check and the writes below take turns with
    // other creations in this folder.
    const FolderLock creating(folder);
    host = winpath::resolve(table); // another process may have made it meanwhile, in another spelling

    // An existing table is replaced only on request and only when nobody has it open.
    if (QFileInfo::exists(host)) {
        if (!options.replace)
            refuse(table, QStringLiteral("Die Datei gibt es schon."));
        HostFile existing;
        QString reason;
        // The existing table must open, and its open byte must lock, before anything is replaced;
        // a table open elsewhere fails the lock and stays untouched.
        if (!existing.open(host, true, table, &reason))
            refuse(table, reason);
        if (!existing.tryLock(lockmap::kOpenByte, 1, true))
            refuse(table, QStringLiteral("Die Tabelle ist geöffnet."));
        if (memo != MemoFormat::None)
            replaceFile(table, companionHost(table, host, memoExtension), MemoFile::emptyFile(memo));
        // Its production index (and that index's journal) names records that go
        // with it; while the folder and the table are held, nobody can have made
        // one for the new table yet.
        const QString production = companionHost(table, host, QStringLiteral(".CDX"));
        if (QFileInfo(production).isFile() && !QFile::remove(production))
            refuse(table, QStringLiteral("Die Indexdatei %1 lässt sich nicht entfernen.").arg(windowsNameOf(production)));
        QFile::remove(production + QStringLiteral(".jnl"));
        replaceFile(table, host, bytes);
        // Nothing is moved aside when replacing, so the returned list is empty.
        return {};
    }

    // Files of this name without their table belong to no one: the new table
    // must neither take them over nor destroy them.
    QStringList extensions{QStringLiteral(".CDX"), QStringLiteral(".NTX")};
    // The memo extension goes first, then .CDX and .NTX.
    if (memo != MemoFormat::None)
        extensions.prepend(memoExtension);
    QList<KeptFile> kept;
    for (const QString &extension : std::as_const(extensions)) {
        const QString orphan = companionHost(table, host, extension);
        // Only regular files are moved aside; a folder of that name is left where it is.
        if (QFileInfo(orphan).isFile()) {
            const QString keptAs = keepAside(table, orphan);
            kept.append({windowsNameOf(orphan), windowsNameOf(keptAs)});
            qCWarning(lcXbase).noquote() << "creating" << table << ":" << kept.last().file << "had no table and is kept as"
                                         << kept.last().keptAs;
            // Called only when a reporter is installed, once for each file, right after it is
            // moved.
            if (keptFileReporter())
                keptFileReporter()(table, kept.last());
        }
    }

    const QString memoHost = memo != MemoFormat::None ? companionHost(table, host, memoExtension) : QString();
    // Memo file first: when another process has placed it already, the table file is not written
    // at all.
    if (!memoHost.isEmpty() && !placeNewFile(table, memoHost, MemoFile::emptyFile(memo)))
        refuse(table, QStringLiteral("Die Memodatei %1 gibt es schon.").arg(windowsNameOf(memoHost)));
    if (!placeNewFile(table, host, bytes)) {
        if (!memoHost.isEmpty())
            QFile::remove(memoHost); // ours, made a moment ago
        refuse(table, QStringLiteral("Die Datei gibt es schon."));
    }
    return kept;
}

void setKeptFileReporter(KeptFileReporter reporter)
{
    // Replaces any earlier reporter; an empty function makes creation skip reporting.
    keptFileReporter() = std::move(reporter);
}

} // namespace xbase
