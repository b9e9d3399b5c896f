/*
 * Adds the current drive to a folder path that lacks "X:\" at the front and makes sure the path
 * ends with a backslash.
 */
#include "settings/normalizedirpath.h"

#include "platform/winpath/winpath.h"

QString NORMALIZEDIRPATH(const QString &path)
{
    QString result = path;
    if (result.mid(1, 2) != QLatin1String(":\\")) {
        const QString drive = QString(winpath::Environment::instance().currentDrive()) + u':';
        // "\Daten" gets only "C:" and "Daten" gets "C:\", so with C current both become
        // "C:\Daten".
        result = (result.startsWith(u'\\') ? drive : drive + u'\\') + result;
    }
    if (!result.endsWith(u'\\'))
        result += u'\\';
    return result;
}
