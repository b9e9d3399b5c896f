#pragma once

#include <QString>

#include <memory>

class MyServer;

// The designation tables of object profiles as the profile window copies and
// erases them: whole or not at all, and never under a handle that has one open.
namespace catalogue {

// Opens a table to copy from, shared and read-only, with a driver ("DBFCDX",
// or "DBFNTX" to read no index file beside it). None, with the reason in
// German in why, when it cannot be opened or is damaged; the error handler is
// not told, the caller reports.
std::unique_ptr<MyServer> openTableToCopy(const QString &table, const QString &driver, QString *why);

// Copies the visible records of source, in record order, with their memo texts
// as a new table at target (a Windows-form path) with its memo file beside it
// under target's name (tables::writeTableCopy): complete, or nothing changed.
// Refused while a handle has a table at target open. False with the reason
// in German in why.
bool copyProfileTable(MyServer &source, const QString &target, QString *why);

// What erasing a profile's table came to.
struct ProfileTableErasure
{
    enum class Outcome { Erased, InUse, NotErased };

    Outcome outcome = Outcome::Erased;
    QString file; // NotErased: the file that stayed
};

// Erases a profile's designation table (its DATEI, "ZANT0007") in the current
// folder with its memo and index files (.FPT, .CDX, .NTX), the table itself
// last. Nothing is erased while a handle of this or another process has the
// table open (InUse); a file that cannot be erased ends the erasure (NotErased)
// with the table still there.
ProfileTableErasure eraseProfileTable(const QString &designationTable);

} // namespace catalogue
