// The automation members of the application object that open tables: the
// key-code tables of outside data sets, and the tables a client creates and
// opens for itself.

#include "frame/start/kor2000.h"

#include "gui/strarr.h"
#include "tables/dbnutzzuord.h"
#include "tables/dbstadtbau.h"
#include "tables/dbwslc.h"
#include "tables/server/mycomdbserver.h"
#include "tables/server/serveropen.h"
#include "tables/tablestrace.h"

#include "platform/automation/clientheld.h"
#include "platform/error/errorhandler.h"
#include "platform/text/controlchars.h"
#include "platform/text/numbertext.h"
#include "platform/winpath/winpath.h"
#include "xbase/createtable.h"
#include "xbase/tablefile.h"
#include "xbase/xbaseerror.h"

#include <climits>

namespace {

QString flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// A field definition "NAME-TYPE-LENGTH-DECIMALS" as a structure row; length and
// decimals read as numbers (0 when there is none). A definition without a type
// letter gives a row the table layer refuses.
xbase::FieldDef fieldOf(const QString &definition)
{
    const QStringList parts = StrArr(definition, QStringLiteral("-")).AStrings();
    auto number = [&parts](int index) { return int(kv::parseNumber(parts.value(index).trimmed()).value_or(0)); };
    const QString type = parts.value(1).trimmed();
    return xbase::FieldDef(parts.value(0).trimmed(), type.isEmpty() ? '\0' : type.at(0).toLatin1(), number(2),
                           number(3));
}

} // namespace

bool KOR2000::openKeyTable(KeyTable table)
{
    if (mKeyTables[size_t(table)])
        return false;
    keyTable(table);
    return true;
}

bool KOR2000::closeKeyTable(KeyTable table)
{
    std::unique_ptr<tables::KeyCodeTable> open = std::move(mKeyTables[size_t(table)]);
    if (!open)
        return false;
    open->Close();
    return true;
}

tables::KeyCodeTable &KOR2000::keyTable(KeyTable table)
{
    std::unique_ptr<tables::KeyCodeTable> &open = mKeyTables[size_t(table)];
    if (!open) {
        switch (table) {
        case KeyTable::ArcInfo: open = std::make_unique<dbNutzZuOrd>(); break;
        case KeyTable::Stadtbau: open = std::make_unique<dbStadtbau>(); break;
        case KeyTable::Wslc: open = std::make_unique<dbWSLC>(); break;
        }
    }
    return *open;
}

QString KOR2000::keyNumberOf(KeyTable table, const QVariant &code)
{
    tables::KeyCodeTable &codes = keyTable(table);
    return codes.SeekCode(code.toString()) ? codes.fieldText(QStringLiteral("CODE_NR")) : QString();
}

QString KOR2000::wslcText(const QString &field, const QVariant &code)
{
    tables::KeyCodeTable &codes = keyTable(KeyTable::Wslc);
    return codes.SeekCode(code.toString()) ? codes.fieldText(field) : QString();
}

QString KOR2000::OPENARCINFODB()
{
    logRequest(QStringLiteral("OpenArcInfoDB()"));
    return flag(openKeyTable(KeyTable::ArcInfo));
}

QString KOR2000::CLOSEARCINFODB()
{
    logRequest(QStringLiteral("CloseArcInfoDB()"));
    return flag(closeKeyTable(KeyTable::ArcInfo));
}

QString KOR2000::CODEARCINFOTOKOR(const QVariant &code)
{
    logRequest(QStringLiteral("CodeArcInfoToKor "), {code.toString()});
    return keyNumberOf(KeyTable::ArcInfo, code);
}

QString KOR2000::OPENSTADTBAUDB()
{
    logRequest(QStringLiteral("OpenStadtbauDB"));
    return flag(openKeyTable(KeyTable::Stadtbau));
}

QString KOR2000::CLOSESTADTBAUDB()
{
    logRequest(QStringLiteral("CloseStadtbauDB"));
    return flag(closeKeyTable(KeyTable::Stadtbau));
}

QString KOR2000::CODESTADTBAUTOKOR(const QVariant &code)
{
    logRequest(QStringLiteral("CodeStadtbauToKor "), {code.toString()});
    return keyNumberOf(KeyTable::Stadtbau, code);
}

QString KOR2000::OPENWSLCDB()
{
    logRequest(QStringLiteral("OpenWSLCDB"));
    return flag(openKeyTable(KeyTable::Wslc));
}

QString KOR2000::CLOSEWSLCDB()
{
    logRequest(QStringLiteral("CloseWSLCDB"));
    return flag(closeKeyTable(KeyTable::Wslc));
}

QString KOR2000::CODEWSLCTOKOR(const QVariant &code)
{
    logRequest(QStringLiteral("CodeWSLCToKor "), {code.toString()});
    return keyNumberOf(KeyTable::Wslc, code);
}

QString KOR2000::GETWSLCDESCRIPTION(const QVariant &code)
{
    logRequest(QStringLiteral("GetWSLCDescription "), {code.toString()});
    return wslcText(QStringLiteral("DESCRIPT"), code);
}

QString KOR2000::GETWSLCSPECIFY(const QVariant &code)
{
    logRequest(QStringLiteral("GetWSLCSpecify "), {code.toString()});
    return wslcText(QStringLiteral("SPECIFY"), code);
}

QString KOR2000::GETWSLCFIELD(const QVariant &field, const QVariant &code)
{
    logRequest(QStringLiteral("GetWSLCField "), {field.toString(), code.toString()});
    return wslcText(field.toString(), code);
}

namespace {

// A client's path longer than any the host opens names no table: refused
// before the table layer spends the window's time on it.
bool isOpenablePath(const QString &file)
{
    return file.size() < PATH_MAX;
}

} // namespace

// An existing table is replaced, as the table driver's create does, but not
// one that this program has open: that would pull the file from under its
// handles. Another process's open table is refused by the table layer.
QVariant KOR2000::CREATEDB(const QVariant &file, const QVariant &fieldDefinitions)
{
    if (!isOpenablePath(file.toString())) {
        qCDebug(tables::lcTables).noquote() << "CREATEDB: path too long:" << kv::shownBounded(file.toString());
        return 0;
    }
    const StrArr definitions(fieldDefinitions.toString(), QStringLiteral(";"));
    QList<xbase::FieldDef> fields;
    for (const QString &definition : definitions.AStrings())
        fields.append(fieldOf(definition));
    const QString path = tables::serverTablePath(file.toString());
    const std::optional<QString> host = winpath::Environment::instance().tryResolve(path);
    if (host && xbase::TableFile::isOpen(*host)) {
        qCDebug(tables::lcTables).noquote() << "CREATEDB" << kv::shownBounded(path)
                                            << "is open in this program; not replaced";
        return 0;
    }
    kv::ErrorHandlerScope quiet{kv::ErrorHandler()};
    try {
        xbase::createTable(path, fields, {.memo = xbase::MemoFormat::Fpt, .replace = true});
    } catch (const kv::Error &error) {
        qCDebug(tables::lcTables).noquote() << "CREATEDB" << kv::shownBounded(path) << "refused:"
                                            << kv::shownBounded(error.toString());
        return 0;
    }
    return 1;
}

MYCOMDBSERVER *KOR2000::OPENDB(const QVariant &file)
{
    if (!isOpenablePath(file.toString())) {
        kv::raise(kv::Error(xbase::kErrorSubSystem, kv::GenCode::Open,
                            QStringLiteral("Die Tabelle %1 kann nicht geöffnet werden: der Pfad ist zu lang.")
                                .arg(kv::shownBounded(file.toString())),
                            file.toString()));
    }
    auto *table = new MYCOMDBSERVER(file.toString(), true, false, QStringLiteral("DBFCDX"), this);
    kv::setHeldByClients(table);
    return table;
}
