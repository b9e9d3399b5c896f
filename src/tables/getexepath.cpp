#include "tables/getexepath.h"

#include "settings/globals.h"

#include "platform/text/lettercase.h"
#include "platform/winpath/winpath.h"

QString GETEXEPATH()
{
    const QString folder = globals().workFolder;
    return folder.isEmpty() ? QString() : kv::upper(winpath::withTrailingBackslash(folder));
}
