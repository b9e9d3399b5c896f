#include "lockcommands.h"

#include "xbase/table.h"

#include "platform/error/error.h"

namespace xbasetest {

QString runLockCommand(xbase::Table &table, const QString &line)
{
    const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
    const QString command = words.value(0);
    try {
        if (command == u"open") {
            table.open(words.value(1), xbase::OpenOptions().setShared(words.value(2) != u"exclusive"));
        } else if (command == u"goto") {
            table.goTo(words.value(1).toLongLong());
        } else if (command == u"rlock") {
            return table.lockRecord() ? QStringLiteral("true") : QStringLiteral("false");
        } else if (command == u"flock") {
            return table.lockFile() ? QStringLiteral("true") : QStringLiteral("false");
        } else if (command == u"put" || command == u"append") {
            if (command == u"append")
                table.append();
            table.setValue(1, words.value(1).toInt());
            table.save();
        } else if (command == u"openordered") {
            table.open(words.value(1), xbase::OpenOptions()
                                           .setIndexDriver(xbase::IndexFormat::Cdx)
                                           .setOrders({{"CODE_NR", {}, "UPPER(CODE_NR)"}}));
        } else if (command == u"seek") {
            return table.orders().seek(words.value(1)) ? QString::number(table.recNo()) : QStringLiteral("eof");
        } else if (command == u"putcode" || command == u"appendcode") {
            if (command == u"appendcode")
                table.append();
            table.setValue(u"CODE_NR", words.value(1));
            table.save();
        } else if (command == u"unlock") {
            table.unlock();
        } else if (command == u"close") {
            table.close();
        } else {
            return QStringLiteral("unknown");
        }
    } catch (const kv::Error &error) {
        if (table.isOpen())
            table.refresh(); // drop the refused change
        return QStringLiteral("error %1").arg(error.genCode());
    }
    return QStringLiteral("ok");
}

} // namespace xbasetest
