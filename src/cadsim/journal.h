#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace cadsim {

// Everything the simulated CAD system receives, in the order it arrived: commands,
// DDE exchanges, member calls and writes, window operations, start and end.
class Journal : public QObject
{
    Q_OBJECT

public:
    // What an entry records.
    enum class Kind {
        Command,     // a command string through a document's SendCommand
        DdeExecute,  // a command string through DDE
        DdeRequest,  // a DDE data request
        Call,        // an automation call or property read
        Put,         // an automation property write
        Refused,     // a call or exchange the system refused (busy, failing)
        Window,      // a window operation (maximise, bring to front)
        Process,     // the system started or ended
    };

    struct Entry
    {
        Kind kind = Kind::Call;
        QString object;      // the class that received a call ("AcadDocument")
        QString member;      // the member called or written
        QVariantList args;   // its arguments (for a write: the value last)
        QString text;        // the command text, the call as written, or what happened in words
        QByteArray bytes;    // the bytes a DDE execute carried
        qint64 atMs = 0;     // kv::Clock time of arrival
    };

    explicit Journal(QObject *parent = nullptr);

    // Adds an entry (stamped with the clock) and tells the listeners.
    void append(Entry entry);

    // Every entry in order.
    const QList<Entry> &entries() const { return mEntries; }

    // The entries of some kinds, in order.
    QList<Entry> entries(const QList<Kind> &kinds) const;

    // The command strings received through both channels, in order.
    QStringList commands() const;

    // The calls and writes as "AcadDocument.SaveAs(\"C:\\X.DWG\")" and
    // "AcadApplication.Visible = -1", in order.
    QStringList calls() const;

    // Forgets every entry.
    void clear();

    // The German name of a kind, as the window shows it.
    static QString kindName(Kind kind);

signals:
    // An entry was added.
    void appended(const cadsim::Journal::Entry &entry);

    // The journal was cleared.
    void cleared();

private:
    QList<Entry> mEntries;
};

} // namespace cadsim
