#include "frame/start/clsid_kor2000.h"

CLSID_KOR2000::CLSID_KOR2000()
    : mUuid(0x6E3B1C2A, 0x4F7D, 0x4A9B, 0x9C, 0x51, 0x2D, 0x8E, 0x7F, 0x0A, 0x13, 0xC5)
{
}

QString CLSID_KOR2000::text() const
{
    return mUuid.toString(QUuid::WithBraces).toUpper();
}
