/*
 * Hands the title to the UI service's folder chooser and returns its answer unchanged.
 */
#include "settings/choosefolder.h"

#include "platform/ui/uiservices.h"

QString CHOOSEFOLDER(const QString &title)
{
    return kv::ui().files->chooseFolder({.title = title});
}
