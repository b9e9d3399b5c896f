#pragma once

#include <QList>
#include <QString>

// The tables the schema editor works on, made and read by the tests and the
// preview in the work folder of a temporary prefix: the current profile's
// designation table (ZANT0001, as the catalogue's services name it) and the
// two schema tables.
namespace editortest {

// A designation of the current profile; kind 1 is an area.
struct Designation
{
    QString code;
    QString name;
    int kind = 1;
};

// One element record as the tests write and read it.
struct Element
{
    QString name;
    int kind = 0;
    QString code = {};
    QString parent = {};
    int level = 0;           // read only; written as 1 under ROOT, else 2
    QString parentCode = {}; // read only

    friend bool operator==(const Element &, const Element &) = default;
};

// Makes the catalogue's services name ZANT0001 as the current profile's
// designation table, for the lifetime of the object.
class CurrentProfile
{
public:
    CurrentProfile();
    ~CurrentProfile();
    CurrentProfile(const CurrentProfile &) = delete;
    CurrentProfile &operator=(const CurrentProfile &) = delete;
};

// Writes the current profile's designation table with these records.
void writeDesignations(const QList<Designation> &designations);

// Gives the designation of a key number another name.
void renameDesignation(const QString &code, const QString &name);

// Writes a schema record and its element records (the sum node on level 1,
// the others on level 2), in the order given.
void writeSchema(int number, const QString &name, const QList<Element> &elements);

// The element records of a schema in order "EBENE", read by a handle of their own.
QList<Element> storedElements(int schema);

// The schema records "number name" in name order.
QStringList storedSchemas();

// The records in the element table, deleted ones included.
qint64 elementRecordCount();

// The element records, deleted ones included, that carry the schema's number.
int recordsOfSchemaEvenDeleted(int schema);

// Sets the counter "BIL_NR" of the counter table to the next number it gives.
void setSchemaCounter(int next);

} // namespace editortest
