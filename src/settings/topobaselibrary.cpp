#include "settings/topobaselibrary.h"

#include "platform/ui/uiservices.h"

namespace frame {

namespace {

TopobaseLibrary *gLibrary = nullptr;

} // namespace

TopobaseLibrary *topobaseLibrary()
{
    return gLibrary;
}

void setTopobaseLibrary(TopobaseLibrary *library)
{
    gLibrary = library;
}

void informNoTopobase(QWidget *owner)
{
    kv::ui().messages->show({.owner = owner,
                             .text = QStringLiteral("Die Verbindung zur Topobase ist nicht Bestandteil dieses Systems."),
                             .caption = QStringLiteral("Topobase"),
                             .icon = kv::MessageIcon::Information,
                             .buttons = kv::MessageButtons::Ok});
}

} // namespace frame
