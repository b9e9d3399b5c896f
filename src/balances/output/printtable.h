#pragma once

#include "balances/services/schemaevaluation.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace balances {

// The schema page's print list as the table its report reads, private to one
// print of this process: "FLPR.DBF" with one field F C250, one record per
// entry in order, holding (level - 1) tabs and the entry's text cut at 250
// characters, in a folder made for it alone (a name nobody had, readable by
// this user only), so that workstations printing at once never meet over one
// file. The folder and the table go with the object, once the report has
// let go of the table.
class PrintTable
{
public:
    // Writes the list into a new folder inside parentFolder (a Windows-form
    // folder); when that fails, isValid() is false and error() says why.
    PrintTable(const QString &parentFolder, const QList<PrintEntry> &entries);
    ~PrintTable();
    PrintTable(const PrintTable &) = delete;
    PrintTable &operator=(const PrintTable &) = delete;

    // The table was written whole.
    bool isValid() const { return !mPath.isEmpty(); }

    // The table's Windows-form path; empty when not written.
    const QString &path() const { return mPath; }

    // Why the table could not be written, in German; empty when it was.
    const QString &error() const { return mError; }

private:
    std::unique_ptr<QTemporaryDir> mFolder;
    QString mPath;
    QString mError;
};

} // namespace balances
