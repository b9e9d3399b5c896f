/*
 * Names and creates a drawing's balance tables. balanceTableBase builds the path stem.
 * createBalanceTable refuses a table this process has open, then lets the table layer create or
 * replace the file with the fixed field list. Any kv::Error becomes a false return with a reason.
 */
#include "balances/services/balancetablefile.h"

#include "platform/error/errorhandler.h"
#include "platform/text/lettercase.h"
#include "platform/text/numbertext.h"
#include "platform/winpath/winpath.h"
#include "xbase/createtable.h"
#include "xbase/tablefile.h"

namespace balances {

bool isBalanceKind(QStringView kind)
{
    // Upper-casing first lets "fl", "Li" and "ME" all match.
    const QString upper = kv::upper(kind.toString());
    return upper == u"FL" || upper == u"LI" || upper == u"ME";
}

QString balanceTableBase(const QString &folder, const QString &kind, const QString &name)
{
    return folder + kv::upper(kind.trimmed()) + u'_' + name.trimmed();
}

bool createBalanceTable(const QString &folder, const QString &kind, const QString &name, const QString &decimals,
                        QString *reason)
{
    // Decimals text "2" gives d 2, so FLAECHE becomes N 12.2.
    const int d = kv::leadingInt(decimals);
    const QString path = balanceTableBase(folder, kind, name) + QStringLiteral(".DBF");
    // fail writes the reason only when a pointer was given, and it always yields false, so callers
    // can return it directly.
    const auto fail = [reason](const QString &why) {
        if (reason)
            *reason = why;
        return false;
    };
    // On Linux the replace would succeed under open handles, whose writes then
    // went to a file nobody sees again.
    const std::optional<QString> host = winpath::Environment::instance().tryResolve(path);
    // Only a path that resolves to a host file can be checked here; an unresolved path goes
    // straight to the table layer.
    if (host && xbase::TableFile::isOpen(*host))
        return fail(QStringLiteral("Die Tabelle %1 ist in diesem Programm geöffnet.").arg(path));
    // An empty handler in scope keeps creation errors from the error handler; the catch passes
    // them on through reason.
    const kv::ErrorHandlerScope quiet{kv::ErrorHandler()};
    try {
        xbase::createTable(path,
                           {{QStringLiteral("CODE_NR"), 'C', 20},
                            {QStringLiteral("BEZEICHN"), 'C', 220},
                            {QStringLiteral("Flaeche"), 'N', 10 + d, d},
                            {QStringLiteral("WERT1"), 'N', 3},
                            {QStringLiteral("WERT2"), 'N', 3},
                            {QStringLiteral("WERT3"), 'N', 3},
                            {QStringLiteral("OBJ_ID"), 'C', 10},
                            {QStringLiteral("LFD_NUM"), 'N', 4},
                            {QStringLiteral("LFD_NUM2"), 'N', 4},
                            {QStringLiteral("TYPUS"), 'C', 30},
                            {QStringLiteral("ANZAHL"), 'N', 10, 2}},
                           {.memo = xbase::MemoFormat::Fpt, .replace = true});
    } catch (const kv::Error &error) {
        return fail(error.description());
    }
    return true;
}

} // namespace balances
