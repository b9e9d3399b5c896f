/*
 * Plays the information, warning and error system sounds through the beep service of kv::ui().
 */
#include "gui/beeps.h"

#include "platform/ui/uiservices.h"

void INFOBEEP()
{
    kv::ui().beeps->beep(kv::BeepKind::Information);
}

void WARNINGBEEP()
{
    kv::ui().beeps->beep(kv::BeepKind::Warning);
}

void ERRORBEEP()
{
    kv::ui().beeps->beep(kv::BeepKind::Error);
}
