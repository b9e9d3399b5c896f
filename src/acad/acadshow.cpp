#include "acad/acadshow.h"

#include "acad/acadhandle.h"

#include "platform/automation/windowdirectory.h"

void ACADSHOW()
{
    const quintptr handle = ACADHANDLE();
    if (handle == 0)
        return;
    kv::WindowDirectory &windows = kv::WindowDirectory::instance();
    windows.showMaximized(handle);
    windows.bringToFront(handle);
}
