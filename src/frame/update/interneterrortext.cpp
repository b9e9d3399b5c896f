#include "frame/update/interneterrortext.h"

#include "platform/ftp/ftplibrary.h"

QString INTERNETERRORTEXT(qint64 code)
{
    if (code == 0)
        return {};
    if (const QString text = kv::ftplibrary::errorText(code); !text.isEmpty())
        return text;
    return QStringLiteral("Internet Error ") + QString::number(quint32(code));
}
