#include "frame/kv/kv_logfile.h"

#include "frame/kv/debug.h"

#include "platform/clock/clock.h"
#include "platform/error/error.h"
#include "platform/text/codepage.h"
#include "platform/winpath/winpath.h"

#include <QFileInfo>

KV_LogFile::KV_LogFile(const QString &fileName, bool create, QObject *parent)
    : QObject(parent)
    , mPath(winpath::Environment::instance().absolute(fileName))
{
    QString host;
    try {
        host = winpath::resolve(mPath);
    } catch (const kv::Error &error) {
        qCDebug(kv::lcKv).noquote() << "log not opened:" << error.toString();
        return;
    }
    if (!create && !QFileInfo::exists(host)) {
        qCDebug(kv::lcKv).noquote() << "log not opened, missing:" << mPath;
        return;
    }
    mFile.setFileName(host);
    if (!mFile.open(QIODevice::WriteOnly | QIODevice::Append))
        qCDebug(kv::lcKv).noquote() << "log not opened:" << mPath << mFile.errorString();
}

KV_LogFile::~KV_LogFile()
{
    Close();
}

void KV_LogFile::WriteDateTime(const QString &text)
{
    if (!mFile.isOpen())
        return;
    const QString stamp = kv::Clock::instance().currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    mFile.write(kv::encode(QString(stamp + u' ' + text + QStringLiteral("\r\n"))));
    mFile.flush();
}

void KV_LogFile::Close()
{
    if (mFile.isOpen())
        mFile.close();
}
