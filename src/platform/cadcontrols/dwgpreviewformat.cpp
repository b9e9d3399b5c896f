#include "platform/cadcontrols/dwgpreviewformat.h"

namespace cadcontrols::dwgformat {

QByteArray startSentinel()
{
    static const QByteArray sentinel = QByteArray::fromHex("1F256D07D43628289D57CA3F9D44102B");
    return sentinel;
}

QByteArray endSentinel()
{
    static const QByteArray sentinel = [] {
        QByteArray bytes = startSentinel();
        for (char &byte : bytes)
            byte = char(~byte);
        return bytes;
    }();
    return sentinel;
}

int versionNumber(const QByteArray &version)
{
    if (version.size() != kVersionSize || !version.startsWith("AC"))
        return 0;
    int number = 0;
    for (int i = 2; i < kVersionSize; ++i) {
        const char digit = version.at(i);
        if (digit < '0' || digit > '9')
            return 0;
        number = number * 10 + (digit - '0');
    }
    return number;
}

} // namespace cadcontrols::dwgformat
