/*
 * Puts the computer name and a tab before the escaped text and passes the line to the log's
 * date-and-time writer.
 */
#include "settings/logging.h"

#include "gui/kv_logfile.h"
#include "settings/globals.h"

#include "platform/text/controlchars.h"

#include <QStringBuilder>

void LOGGING(const QString &text)
{
    Globals &g = globals();
    if (g.goLogFile)
        g.goLogFile->WriteDateTime(g.gcComputerName % u'\t' % kv::withControlsShown(text));
}
