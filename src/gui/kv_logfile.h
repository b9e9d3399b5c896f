#pragma once

#include <QFile>
#include <QObject>
#include <QString>

namespace kv {
class Clock;
}

// A log file of the maker's utility library: opened once, kept open, one line
// per write, each line on disk before the write returns. Text is Windows-1252,
// lines end with CR LF, nothing is ever truncated.
class KV_LogFile : public QObject
{
    Q_OBJECT

public:
    // A log on a Windows-form path (a bare name is in the current folder now).
    // With create the file is made when missing; without it a missing file
    // leaves the log closed. A file that cannot be opened leaves it closed too.
    KV_LogFile(const QString &fileName, bool create, QObject *parent = nullptr);
    ~KV_LogFile() override;

    // The full Windows-form path of the file.
    const QString &FileSpec() const { return mPath; }

    // The file is open for writing.
    bool IsOpen() const { return mFile.isOpen(); }

    // Adds one line: the current date and time ("dd.mm.yyyy hh:mm:ss") of the
    // process clock, a blank, then the text. Does nothing when the log is closed.
    void WriteDateTime(const QString &text);

    // Closes the file; later writes do nothing.
    void Close();

private:
    const QString &stamp();

    QString mPath;
    QFile mFile;
    QString mStamp;                           // the date and time of the second now
    const kv::Clock *mStampClock = nullptr;   // the clock it was read from
    qint64 mStampFrom = 0;                    // its steady span on that clock
    qint64 mStampUntil = 0;
};
