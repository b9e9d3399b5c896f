#include "xbase/createtable.h"

#include "xbase/dbfheader.h"
#include "xbase/hostfile.h"
#include "xbase/languagedriver.h"
#include "xbase/lockmap.h"
#include "xbase/memofile.h"
#include "xbase/tablepath.h"
#include "xbase/xbaseerror.h"

#include "platform/clock/clock.h"
#include "platform/text/lettercase.h"
#include "platform/winpath/winpath.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

namespace xbase {

namespace {

constexpr int kMaxFields = 255;
constexpr int kMaxRecordLength = 65535;

[[noreturn]] void refuse(const QString &table, const QString &why)
{
    raiseError(kv::GenCode::Create, QStringLiteral("Die Tabelle %1 lässt sich nicht anlegen: %2").arg(table, why), table);
}

bool isValidName(const QString &name)
{
    if (name.isEmpty() || name.size() > 10)
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        const bool letter = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
        const bool digitOrUnderscore = (c >= u'0' && c <= u'9') || c == u'_';
        if (!letter && (i == 0 || !digitOrUnderscore))
            return false;
    }
    return true;
}

QString widthFault(const FieldDef &f)
{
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
        if (f.decimals < 0 || f.decimals > 15 || (f.decimals > 0 && f.decimals > f.length - 2))
            return what + QStringLiteral("%1 Dezimalstellen bei der Breite %2.").arg(f.decimals).arg(f.length);
        return {};
    case 'D':
    case 'L':
    case 'M': {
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
    int recordLength = 1;
    for (const FieldDef &row : rows) {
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

void writeFile(const QString &table, const QString &host, const QByteArray &bytes)
{
    QSaveFile file(host);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        refuse(table, file.errorString());
}

} // namespace

void createTable(const QString &path, const QList<FieldDef> &rows, const CreateOptions &options)
{
    const QString table = tablePath(path);
    QString host;
    try {
        host = winpath::resolve(table);
    } catch (const kv::Error &error) {
        refuse(table, error.description());
    }
    if (!QFileInfo(QFileInfo(host).path()).isDir())
        refuse(table, QStringLiteral("Den Ordner %1 gibt es nicht.").arg(winpath::folderOf(table)));

    const QList<FieldDef> fields = checkedFields(table, rows);
    bool hasMemo = false;
    for (const FieldDef &f : fields)
        hasMemo = hasMemo || f.type == 'M';
    if (hasMemo && options.memo != MemoFormat::Fpt && options.memo != MemoFormat::DbtIII)
        refuse(table, QStringLiteral("Memodateien werden als FPT oder dBASE-III-DBT angelegt."));
    const MemoFormat memo = hasMemo ? options.memo : MemoFormat::None;

    // An existing table is replaced only on request and only when nobody has it open.
    HostFile existing;
    if (QFileInfo::exists(host)) {
        if (!options.replace)
            refuse(table, QStringLiteral("Die Datei gibt es schon."));
        QString reason;
        if (!existing.open(host, true, table, &reason))
            refuse(table, reason);
        if (!existing.tryLock(lockmap::kOpenByte, 1, true))
            refuse(table, QStringLiteral("Die Tabelle ist geöffnet."));
    }

    const QDate today = kv::Clock::instance().currentDateTime().date();
    const DbfHeader header = DbfHeader::forNewTable(fields, memo, languageDriverOf(kv::CodePage::Cp1252), today);
    QByteArray bytes = header.toBytes();
    bytes.append(char(0x1A));

    if (memo != MemoFormat::None) {
        const QString tableName = QFileInfo(host).fileName();
        const qsizetype dot = tableName.lastIndexOf(u'.');
        const bool lowerExtension = dot >= 0 && dot + 1 < tableName.size() && tableName.at(dot + 1).isLower();
        QString extension = memo == MemoFormat::Fpt ? QStringLiteral(".FPT") : QStringLiteral(".DBT");
        if (lowerExtension)
            extension = extension.toLower(); // a file-name spelling, not data
        const QString base = dot < 0 ? tableName : tableName.left(dot);
        // Reuse an existing memo file's spelling so the pair stays one name.
        const QString memoWindows = winpath::folderOf(table) + base + extension;
        QString memoHost = winpath::resolve(memoWindows);
        writeFile(table, memoHost, MemoFile::emptyFile(memo));
    }
    writeFile(table, host, bytes);
}

} // namespace xbase
