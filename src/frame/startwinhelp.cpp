#include "frame/startwinhelp.h"

#include "frame/help/frmhtmlhelp.h"

#include "platform/winpath/winpath.h"

void STARTWINHELP(const QString &folder, const QString &helpFile)
{
    const QString name = helpFile.contains(u'.') ? helpFile : helpFile + QStringLiteral(".HLP");
    FRMHTMLHELP(nullptr, winpath::join(folder, name), frame::HelpCommand::DisplayTopic);
}
