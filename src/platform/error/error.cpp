#include "platform/error/error.h"
#include "platform/error/recover.h"

namespace kv {

// Quiet unless switched on: the handler has reported each of these errors.
Q_LOGGING_CATEGORY(lcRecovered, "kv.error", QtInfoMsg)

Error::Error(QString subSystem, int genCode, QString description, QString fileName)
    : mSubSystem(std::move(subSystem))
    , mGenCode(genCode)
    , mDescription(std::move(description))
    , mFileName(std::move(fileName))
{
}

QString Error::toString() const
{
    QString text = QStringLiteral("%1/%2: %3").arg(mSubSystem).arg(mGenCode).arg(mDescription);
    if (!mFileName.isEmpty())
        text += QStringLiteral(" [%1]").arg(mFileName);
    if (!mCallSite.isEmpty())
        text += QStringLiteral(" (%1)").arg(mCallSite);
    return text;
}

const char *Error::what() const noexcept
{
    mWhat = toString().toStdString();
    return mWhat.c_str();
}

} // namespace kv
