#pragma once

#include "tables/server/myserver.h"

#include "platform/automation/automationtags.h"

#include <QVariant>

// The table object an automation client opens (the application object's
// OPENDB): a table server whose members the client calls by name. Values
// travel as automation clients expect them: FIELDGET gives a date field as
// "dd.mm.yyyy" (an empty date as "  .  .    ") and a logical field as "1" or
// "0"; FIELDPUT takes a date as such a text and stores a logical TRUE only for
// the text "1". Logical results are the texts "1" and "0" as well.
class MYCOMDBSERVER : public MyServer
{
    Q_OBJECT

public:
    // Opens the table as every server does (file, shared, read-only, driver).
    MYCOMDBSERVER(const QString &file, std::optional<bool> shared = {}, bool readOnly = false,
                  const QString &driver = QStringLiteral("DBFCDX"), QObject *parent = nullptr);

    // --- Fields of the current record ---

    // The field's value; a date as German text, a logical as "1" or "0".
    Q_INVOKABLE KV_AUTOMATION QVariant FIELDGET(const QVariant &field) const;

    // Puts a value into the field (a date from German text, a logical TRUE
    // from "1" only); returns the table object.
    Q_INVOKABLE KV_AUTOMATION MYCOMDBSERVER *FIELDPUT(const QVariant &field, const QVariant &value);

    // The field's text without trailing blanks.
    Q_INVOKABLE KV_AUTOMATION QVariant FieldGetTrim(const QVariant &field) const;

    // The position of the field of that name (from 1); 0 when the table has none.
    Q_INVOKABLE KV_AUTOMATION QVariant FieldPos(const QVariant &field) const;

    // The fields as {name, type, length, decimals}, in order.
    Q_INVOKABLE KV_AUTOMATION QVariant DBStruct() const;

    // --- Records ---

    Q_INVOKABLE KV_AUTOMATION QVariant Append();
    Q_INVOKABLE KV_AUTOMATION QVariant SaveRecord();
    Q_INVOKABLE KV_AUTOMATION QVariant DeleteRecord();
    Q_INVOKABLE KV_AUTOMATION QVariant Delete();
    Q_INVOKABLE KV_AUTOMATION QVariant Commit();
    Q_INVOKABLE KV_AUTOMATION QVariant RecCount() const;
    Q_INVOKABLE KV_AUTOMATION QVariant RecNo() const;
    Q_INVOKABLE KV_AUTOMATION QVariant Eof() const;
    Q_INVOKABLE KV_AUTOMATION QVariant Used() const;
    Q_INVOKABLE KV_AUTOMATION QVariant FileSpec() const;
    Q_INVOKABLE KV_AUTOMATION void SuspendNotification();
    Q_INVOKABLE KV_AUTOMATION void ResetNotification();

    // Closes the table; the object stays until its clients let it go.
    Q_INVOKABLE KV_AUTOMATION QVariant Close();

    // --- Moving ---

    Q_INVOKABLE KV_AUTOMATION QVariant GoTop();
    Q_INVOKABLE KV_AUTOMATION QVariant GoBottom();
    Q_INVOKABLE KV_AUTOMATION QVariant GoTo(const QVariant &recNo);
    Q_INVOKABLE KV_AUTOMATION QVariant Skip(const QVariant &count = 1);

    // Seeks in the controlling order the first key that begins with the value.
    Q_INVOKABLE KV_AUTOMATION QVariant Seek(const QVariant &value);

    // --- Orders, locks, other tables ---

    // Makes an order control, by its name or number.
    Q_INVOKABLE KV_AUTOMATION QVariant SetOrder(const QVariant &order);

    // Opens an index file.
    Q_INVOKABLE KV_AUTOMATION QVariant SetIndex(const QVariant &file);

    // Creates an order (name, index file, key expression); it controls afterwards.
    Q_INVOKABLE KV_AUTOMATION QVariant CreateOrder(const QVariant &name, const QVariant &file, const QVariant &key);

    // Relates another table object of the client: it seeks the expression's value on every move.
    Q_INVOKABLE KV_AUTOMATION QVariant SetRelation(MYCOMDBSERVER *child, const QVariant &expression);

    // Locks the current record; "0" at once when another handle holds it.
    Q_INVOKABLE KV_AUTOMATION QVariant RLock();
    Q_INVOKABLE KV_AUTOMATION QVariant Unlock();

    // Appends the records of another table by field name.
    Q_INVOKABLE KV_AUTOMATION QVariant AppendDB(const QVariant &file);

    // Copies the visible records to a new table; "0" for a table this program has open.
    Q_INVOKABLE KV_AUTOMATION QVariant CopyDB(const QVariant &file);
};
