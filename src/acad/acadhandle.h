#pragma once

#include <QtGlobal>

// The handle of the CAD system's main window (kv::WindowDirectory), found by
// its caption as read now or, failing that, as ACADCMD read it last; 0 when
// there is no caption or no window of that title.
quintptr ACADHANDLE();
