#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace cadsim {

// Answers the LISP forms with which the program uses the system variable USERS1 as
// a mailbox, as the CAD system's LISP would evaluate them:
//   (setvar "users1" (map_version))        the configured Map version
//   (setvar "users1" (menugroup "NAME"))   NAME when that menu group is loaded;
//                                          nil otherwise, which setvar refuses
//   (setvar "users1" "text")               the text, its \\ and \" read back
// Names of functions and of the variable compare without case; other commands
// are not this responder's.
class LispResponder
{
public:
    // The version map_version returns.
    void setMapVersion(const QString &version) { mMapVersion = version; }

    // The menu groups menugroup finds.
    void setMenuGroups(const QStringList &groups) { mMenuGroups = groups; }

    // The new value of USERS1 a command sets; nothing for any other command and
    // for a form that leaves USERS1 unchanged.
    std::optional<QString> users1After(const QString &command) const;

private:
    QString mMapVersion = QStringLiteral("5.0");
    QStringList mMenuGroups;
};

} // namespace cadsim
