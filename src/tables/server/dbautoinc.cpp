#include "tables/server/dbautoinc.h"

#include "tables/server/serveropen.h"

#include "xbase/xbaseerror.h"

#include "platform/clock/clock.h"
#include "platform/text/lettercase.h"

namespace {

constexpr qint64 kLockWaitMs = 10'000;
constexpr qint64 kLockRetryMs = 50;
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

    kv::Clock &clock = kv::Clock::instance();
    const qint64 deadline = clock.nowMs() + kLockWaitMs;
    for (;;) {
        if (atCounter()) {
            if (lockRecord()) {
                refresh(); // the value the last holder of the lock wrote
                const qint64 number = qint64(value(u"COUNTER").toDouble());
                setValue(u"COUNTER", number + 1);
                commit();
                unlock();
                return int(number);
            }
        } else if (lockFile()) {
            // Nobody can add the counter while the file is locked: look once more.
            if (!atCounter()) {
                append();
                setValue(u"SEARCHKEY", name);
                setValue(u"COUNTER", 2);
                commit();
                unlock();
                return 1;
            }
            unlock();
            continue;
        }
        if (clock.nowMs() >= deadline)
            xbase::raiseError(kv::GenCode::Lock,
                              QStringLiteral("Der Zähler %1 in %2 ist gesperrt.").arg(name, filePath()), filePath());
        clock.sleepMs(kLockRetryMs);
    }
}
