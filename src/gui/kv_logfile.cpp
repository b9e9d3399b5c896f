/*
 * Appends time-stamped lines to a file that the constructor opens once. WriteDateTime encodes the
 * stamp and the text into one buffer and writes it unbuffered, stamp caches the formatted clock
 * time for each second, and Close ends writing. A log that failed to open stays closed, and every
 * write is then skipped.
 */
#include "gui/kv_logfile.h"

#include "gui/debug.h"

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
        // resolve may throw on a path it cannot map; the log then stays closed and only a debug
        // line is written.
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
    if (!mFile.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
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
    // One write of the whole line, unbuffered: on disk for other readers at once.
    const QString &time = stamp();
    // One byte per character in Windows-1252: stamp, blank, text, CR LF. A 19-character stamp plus
    // "ok" gives 19+1+2+2 = 24 bytes.
    QByteArray line(time.size() + 1 + text.size() + 2, Qt::Uninitialized);
    char *at = line.data();
    kv::encodeInto(time, kv::CodePage::Cp1252, at);
    at += time.size();
    *at++ = ' ';
    kv::encodeInto(text, kv::CodePage::Cp1252, at);
    at += text.size();
    *at++ = '\r';
    *at = '\n';
    mFile.write(line);
}

const QString &KV_LogFile::stamp()
{
    // The local time is read and formatted once per second of the clock, not
    // once per line: a client's requests come hundreds a second.
    const kv::Clock &clock = kv::Clock::instance();
    const qint64 now = clock.nowMs();
    // The stamp is rebuilt when a different clock instance is in use, time went backwards, or the
    // cached second has ended.
    if (&clock != mStampClock || now < mStampFrom || now >= mStampUntil) {
        const QDateTime time = clock.currentDateTime();
        mStamp = time.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
        mStampClock = &clock;
        mStampFrom = now;
        // Valid up to the next full second: a time of 12:00:00.250 read at now=N gives mStampUntil
        // = N+750.
        mStampUntil = now + 1000 - time.time().msec();
    }
    return mStamp;
}

void KV_LogFile::Close()
{
    if (mFile.isOpen())
        mFile.close();
}
