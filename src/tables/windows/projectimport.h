#pragma once

#include "platform/ui/messageboxservice.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

class PM_DB;
class QWidget;

namespace xbase {
class Table;
} // namespace xbase

// The project explorer's import: the projects of a plain export file, or of
// a project table of the older layout, appended to the register in the
// file's order with new numbers, each saved at once. A project whose name is
// registered already comes only when the user wants it, with today's date
// after its name; one whose name or a folder would not fit its field in the
// register is left out, and the user is told. The file must have its memo
// file beside it and be a table of projects (the register's name field or its
// folder fields); a record without a name is left out, and the user told how
// many. Questions are
// message boxes owned by the explorer; the register's current record and
// order and the current drive and folder are the same afterwards.
class ProjectImport
{
public:
    // An import into server, the explorer's project table.
    ProjectImport(QWidget *owner, PM_DB &server);

    // Asks for the file and imports it.
    void run();

private:
    std::optional<QString> chooseSource() const;
    int importRecords(xbase::Table &source);
    void tell(kv::MessageIcon icon, const QString &text) const;
    bool wantsDuplicate(const xbase::Table &source, const QString &name) const;
    void appendProject(const xbase::Table &source, const QString &name, const QString &suffix);
    bool refusesLongValue(const QString &name, const QList<std::pair<int, QVariant>> &values) const;

    QWidget *mOwner;
    PM_DB &mServer;
};
