/*
 * Turns one text line into a call on an xbase::Table and answers in text, so a scenario can
 * compare the answers of two handles. The first word picks the command and later words are its
 * arguments. A kv::Error is turned into an "error" answer instead of leaving the function, and a
 * write conflict also carries its finer code. Other exceptions pass out to the caller.
 */
#include "lockcommands.h"

#include "xbase/table.h"

#include "platform/error/error.h"

#include <QThread>

namespace xbasetest {

namespace {

// Always declares the order CODE_NR on UPPER(CODE_NR); a non-empty addedTag adds a second order on
// the plain CODE_NR expression.
void openOrdered(xbase::Table &table, const QString &name, const QString &addedTag = {})
{
    QList<xbase::OrderDeclaration> orders{{"CODE_NR", {}, "UPPER(CODE_NR)"}};
    if (!addedTag.isEmpty())
        orders.append({addedTag, {}, "CODE_NR"});
    table.open(name, xbase::OpenOptions().setIndexDriver(xbase::IndexFormat::Cdx).setOrders(orders));
}

} // namespace

QString runLockCommand(xbase::Table &table, const QString &line, const std::function<void(const QString &)> &say)
{
    // Runs of blanks give no empty words, and words.value(n) yields an empty string for a missing
    // word: "goto" alone converts to record 0.
    const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
    const QString command = words.value(0);
    try {
        if (command == u"open") {
            // Any third word but "exclusive", or none at all, opens the table shared.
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
            // A word that is not a number converts to 0, which is then written to field 1.
            table.setValue(1, words.value(1).toInt());
            table.save();
        } else if (command == u"openordered") {
            openOrdered(table, words.value(1));
        } else if (command == u"openadding") {
            openOrdered(table, words.value(1), words.value(2));
        } else if (command == u"openwait") {
            // refused becomes true only after a failed try, so "waiting" is said at most once,
            // however many tries are refused.
            for (bool refused = false;; refused = true) {
                try {
                    openOrdered(table, words.value(1));
                    break;
                } catch (const kv::Error &error) {
                    // Errors other than a refused open go to the outer catch and end the wait.
                    if (error.genCode() != kv::GenCode::Open)
                        throw;
                    if (!refused && say)
                        say(QStringLiteral("waiting"));
                    // The loop has no limit, so it retries until the open succeeds.
                    QThread::yieldCurrentThread();
                }
            }
        } else if (command == u"walk") {
            QStringList codes;
            for (table.goTop(); !table.isEof(); table.skip())
                codes.append(table.valueTrimmed(u"CODE_NR").toString());
            // The count comes from recCount(), not from the number of codes walked, so "3:A,C"
            // means three records but two codes visited.
            return QStringLiteral("%1:%2").arg(table.recCount()).arg(codes.join(u','));
        } else if (command == u"pack") {
            table.pack();
        } else if (command == u"order" || command == u"top" || command == u"skip") {
            // The code of the record the order, the first place or the next step leaves it on.
            if (command == u"order")
                table.orders().setOrder(words.value(1));
            else if (command == u"top")
                table.goTop();
            else
                table.skip();
            return table.isEof() ? QStringLiteral("eof") : table.valueTrimmed(u"CODE_NR").toString();
        } else if (command == u"seek") {
            // The answer is the record number the seek lands on, in the order currently set.
            return table.orders().seek(words.value(1)) ? QString::number(table.recNo()) : QStringLiteral("eof");
        } else if (command == u"putcode" || command == u"appendcode") {
            if (command == u"appendcode")
                table.append();
            table.setValue(u"CODE_NR", words.value(1));
            table.save();
        } else if (command == u"set") {
            const QString field = words.value(1);
            // The rest of the words are joined with single blanks, so "set NAME a  b" stores "a
            // b".
            const QString text = words.mid(2).join(u' ');
            const int pos = table.fieldPosRequired(field);
            // For 'N' fields text that is not a number converts to 0.
            if (table.field(pos).type == 'N')
                table.setValue(pos, text.toDouble());
            else
                table.setValue(pos, text);
        } else if (command == u"save") {
            table.save();
        } else if (command == u"delete") {
            table.deleteRecord();
        } else if (command == u"get") {
            return table.valueTrimmed(words.value(1)).toString();
        } else if (command == u"deleted") {
            return table.isDeleted() ? QStringLiteral("true") : QStringLiteral("false");
        } else if (command == u"refresh") {
            table.refresh();
        } else if (command == u"unlock") {
            table.unlock();
        } else if (command == u"close") {
            table.close();
        } else {
            return QStringLiteral("unknown");
        }
    } catch (const kv::Error &error) {
        if (xbase::isWriteConflict(error)) // kept, as a window keeps it
            return QStringLiteral("error %1/%2").arg(error.genCode()).arg(error.subCode());
        if (table.isOpen())
            table.refresh(); // drop the refused change
        return QStringLiteral("error %1").arg(error.genCode());
    }
    // Commands that do not return an answer of their own fall through to here.
    return QStringLiteral("ok");
}

} // namespace xbasetest
