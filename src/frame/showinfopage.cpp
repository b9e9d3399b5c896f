#include "frame/showinfopage.h"

#include "frame/myshellwindow.h"
#include "frame/welcome/wdtainfo.h"

void SHOWINFOPAGE(QObject *owner)
{
    (new WDTAINFO(owner))->show();
}

void MYSHELLWINDOW::VEMO_INFO()
{
    SHOWINFOPAGE(this);
}
