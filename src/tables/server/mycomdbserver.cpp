#include "tables/server/mycomdbserver.h"

#include "tables/server/serveropen.h"

#include "xbase/orderset.h"
#include "xbase/tablecopy.h"
#include "xbase/tablefile.h"

#include "platform/text/germandate.h"
#include "platform/winpath/winpath.h"

namespace {

// A logical result as automation clients take it.
QVariant logical(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

MYCOMDBSERVER::MYCOMDBSERVER(const QString &file, std::optional<bool> shared, bool readOnly, const QString &driver,
                             QObject *parent)
    : MyServer(file, shared, readOnly, driver, parent)
{
}

QVariant MYCOMDBSERVER::FIELDGET(const QVariant &field) const
{
    const QVariant value = FieldGet(field.toString());
    switch (value.typeId()) {
    case QMetaType::QDate:
        return kv::formatGermanDateField(value.toDate());
    case QMetaType::Bool:
        return logical(value.toBool());
    default:
        return value;
    }
}

MYCOMDBSERVER *MYCOMDBSERVER::FIELDPUT(const QVariant &field, const QVariant &value)
{
    const QString name = field.toString();
    const int pos = fieldPos(name);
    // A field the table lacks goes to FieldPut, which names it in its error.
    switch (pos > 0 ? this->field(pos).type : 'C') {
    case 'D':
        FieldPut(name, kv::parseGermanDate(value.toString()));
        break;
    case 'L':
        FieldPut(name, value.typeId() == QMetaType::QString && value.toString() == u"1");
        break;
    default:
        FieldPut(name, value);
        break;
    }
    return this;
}

QVariant MYCOMDBSERVER::FieldGetTrim(const QVariant &field) const
{
    return MyServer::FieldGetTrim(field.toString());
}

QVariant MYCOMDBSERVER::FieldPos(const QVariant &field) const
{
    return fieldPos(field.toString());
}

QVariant MYCOMDBSERVER::DBStruct() const
{
    QVariantList fields;
    for (const xbase::FieldDef &field : structure())
        fields.append(QVariant(QVariantList{field.name, QString(QChar::fromLatin1(field.type)), field.length, field.decimals}));
    return fields;
}

QVariant MYCOMDBSERVER::Append()
{
    MyServer::Append();
    return logical(true);
}

QVariant MYCOMDBSERVER::SaveRecord()
{
    MyServer::SaveRecord();
    return logical(true);
}

QVariant MYCOMDBSERVER::DeleteRecord()
{
    MyServer::DeleteRecord();
    return logical(true);
}

QVariant MYCOMDBSERVER::Delete()
{
    MyServer::Delete();
    return logical(true);
}

QVariant MYCOMDBSERVER::Commit()
{
    MyServer::Commit();
    return logical(true);
}

QVariant MYCOMDBSERVER::RecCount() const
{
    return RECCOUNT();
}

QVariant MYCOMDBSERVER::RecNo() const
{
    return recNo();
}

QVariant MYCOMDBSERVER::Eof() const
{
    return logical(isEof());
}

QVariant MYCOMDBSERVER::Used() const
{
    return logical(isOpen());
}

QVariant MYCOMDBSERVER::FileSpec() const
{
    return filePath();
}

void MYCOMDBSERVER::SuspendNotification()
{
    MyServer::SuspendNotification();
}

void MYCOMDBSERVER::ResetNotification()
{
    MyServer::ResetNotification();
}

QVariant MYCOMDBSERVER::Close()
{
    MyServer::Close();
    return logical(true);
}

QVariant MYCOMDBSERVER::GoTop()
{
    goTop();
    return logical(true);
}

QVariant MYCOMDBSERVER::GoBottom()
{
    goBottom();
    return logical(true);
}

QVariant MYCOMDBSERVER::GoTo(const QVariant &recNo)
{
    goTo(recNo.toLongLong());
    return logical(true);
}

QVariant MYCOMDBSERVER::Skip(const QVariant &count)
{
    skip(count.toLongLong());
    return logical(true);
}

QVariant MYCOMDBSERVER::Seek(const QVariant &value)
{
    return logical(orders().seek(value));
}

QVariant MYCOMDBSERVER::SetOrder(const QVariant &order)
{
    const bool byNumber = order.typeId() != QMetaType::QString;
    return logical(byNumber ? orders().setOrder(order.toInt()) : orders().setOrder(order.toString()));
}

QVariant MYCOMDBSERVER::SetIndex(const QVariant &file)
{
    return logical(orders().openIndex(file.toString()));
}

QVariant MYCOMDBSERVER::CreateOrder(const QVariant &name, const QVariant &file, const QVariant &key)
{
    orders().createOrder(name.toString(), file.toString(), key.toString());
    return logical(true);
}

QVariant MYCOMDBSERVER::SetRelation(MYCOMDBSERVER *child, const QVariant &expression)
{
    orders().setRelation(child, expression.toString());
    return logical(true);
}

QVariant MYCOMDBSERVER::RLock()
{
    return logical(lockRecord());
}

QVariant MYCOMDBSERVER::Unlock()
{
    unlock();
    return logical(true);
}

QVariant MYCOMDBSERVER::AppendDB(const QVariant &file)
{
    xbase::appendFrom(*this, tables::serverTablePath(file.toString()));
    return logical(true);
}

QVariant MYCOMDBSERVER::CopyDB(const QVariant &file)
{
    // Replacing a table that a window of this program has open would pull it
    // from under that window.
    const QString target = tables::serverTablePath(file.toString());
    const std::optional<QString> host = winpath::Environment::instance().tryResolve(target);
    if (host && xbase::TableFile::isOpen(*host))
        return logical(false);
    xbase::copyTable(*this, target);
    return logical(true);
}
