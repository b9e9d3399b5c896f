/*
 * Tries each drive letter from C to Z as the current drive and collects the letters that succeed
 * as "X:". It then makes the drive that was current at the start current again.
 */
#include "projects/alldrives.h"

#include "platform/winpath/winpath.h"

QStringList ALLDRIVES()
{
    winpath::Environment &environment = winpath::Environment::instance();
    const QChar previous = environment.currentDrive();
    QStringList drives;
    for (char16_t letter = u'C'; letter <= u'Z'; ++letter) {
        if (environment.setCurrentDrive(QChar(letter)))
            drives.append(QChar(letter) + QStringLiteral(":"));
    }
    if (!previous.isNull())
        environment.setCurrentDrive(previous);
    return drives;
}
