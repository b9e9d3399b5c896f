#pragma once

#include <QString>
#include <QVariant>

namespace cadsim {

class AcadApplication;

// What the preferences objects of both releases do with profiles.
namespace profileaccess {

// A path value of the instance's active profile.
QString value(const AcadApplication &application, const QString &name);

// Stores a path value of the active profile; the value must be a text.
void setValue(AcadApplication &application, const QString &name, const QVariant &value, const QString &member);

// Makes an existing profile active; fails for one that does not exist.
void activate(AcadApplication &application, const QVariant &name);

} // namespace profileaccess

} // namespace cadsim
