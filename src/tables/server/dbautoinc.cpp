#include "tables/server/dbautoinc.h"

#include "gui/namedglobals.h"

#include "tables/server/serveropen.h"

#include "xbase/xbaseerror.h"

#include "platform/clock/clock.h"
#include "platform/text/lettercase.h"

namespace {

constexpr qint64 kLockWaitMs = 10'000;
constexpr int kKeyWidth = 10;

} // namespace

dbAutoInc::dbAutoInc(QObject *parent)
    : dbAutoInc(QStringLiteral("AUTOINC.DBF"), std::nullopt, false, QStringLiteral("DBFCDX"), parent)
{
}

dbAutoInc::dbAutoInc(const QString &file, std::optional<bool> shared, bool readOnly, const QString &driver,
                     QObject *parent)
    : xbase::Table(parent)
{
    const tables::TableDriver tableDriver = tables::parseTableDriver(driver);
    if (!readOnly)
        tables::createMissingTable(file, structure());
    tables::openServerTable(*this, file, shared, readOnly, tableDriver, {order()});
}

QList<xbase::FieldDef> dbAutoInc::structure()
{
    return {{QStringLiteral("COUNTER"), 'N', 10, 0}, {QStringLiteral("SEARCHKEY"), 'C', kKeyWidth, 0}};
}

xbase::OrderDeclaration dbAutoInc::order()
{
    return {QStringLiteral("AUTOINC"), QStringLiteral("AUTOINC"), QStringLiteral("UPPER(SEARCHKEY)")};
}

bool dbAutoInc::Seek(const QString &key)
{
    orders().setOrder(order().name);
    return orders().seek(kv::upper(key));
}

int dbAutoInc::NewID(const QString &key)
{
    const QString name = key.trimmed();
    if (name.isEmpty() || name.size() > kKeyWidth)
        xbase::raiseError(kv::GenCode::Arg,
                          QStringLiteral("Der Zählername \"%1\" ist leer oder länger als %2 Zeichen.").arg(name).arg(kKeyWidth),
                          filePath());
    // The whole name: "BIL" must not count the counter "BIL_NR" up.
    const auto atCounter = [&] {
        orders().setOrder(order().name);
        return orders().seek(kv::upper(name), xbase::SeekMode::Exact);
    };

    // Every wait is a queued lock request, granted as soon as the holder lets
    // go; holders let go right after each number.
    const qint64 deadline = kv::Clock::instance().nowMs() + kLockWaitMs;
    const auto countUp = [&](qint64 number, bool isNew) {
        try {
            if (isNew) {
                append();
                setValue(u"SEARCHKEY", name);
            }
            setValue(u"COUNTER", number + 1);
            commit();
        } catch (...) {
            unlock();
            throw;
        }
        unlock();
        return int(number);
    };
    for (;;) {
        if (atCounter()) {
            if (!lockRecordWaiting(deadline))
                break;
            refresh(); // the value the last holder of the lock wrote
            if (kv::equalsNoCase(valueTrimmed(u"SEARCHKEY").toString(), name))
                return countUp(qint64(value(u"COUNTER").toDouble()), false);
            unlock(); // the record moved while we waited (a pack): look again
            continue;
        }
        if (!lockFileWaiting(deadline))
            break;
        // Nobody can add the counter while the file is locked: look once more.
        if (!atCounter())
            return countUp(1, true);
        unlock();
    }
    xbase::raiseError(kv::GenCode::Lock, QStringLiteral("Der Zähler %1 in %2 ist gesperrt.").arg(name, filePath()),
                      filePath());
}

int NewID(const QString &key)
{
    if (const QPointer<dbAutoInc> counter = GetGlobalObject<dbAutoInc>(QStringLiteral("DBZAEHLER")))
        return counter->NewID(key);
    return dbAutoInc().NewID(key);
}
