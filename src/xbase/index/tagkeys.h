#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <vector>

namespace xbase {

// What an index file says of one order: its name, key and condition
// expressions as stored, key length and flags.
struct TagInfo
{
    QString name;          // tag name (CDX) or file base name (NTX)
    QString keyExpression; // as stored
    QString condition;     // FOR expression as stored; empty when none
    int keyLength = 0;
    int keyDecimals = 0;   // NTX only: decimals of a number key
    char keyType = 'C';    // C, N, D or L: blanks pad text keys, zero bytes binary ones
    bool descending = false;
    bool unique = false;
};

// One order with its keys in key order, as read from or written to an index
// file: key i is keys[i * keyLength .. ], its record number recNos[i].
struct TagKeys
{
    TagInfo info;
    QByteArray keys;
    std::vector<quint32> recNos;

    // Number of keys.
    qsizetype count() const { return qsizetype(recNos.size()); }

    // The i-th key.
    QByteArrayView key(qsizetype i) const
    {
        return QByteArrayView(keys.constData() + i * info.keyLength, info.keyLength);
    }
};

// The outcome of reading an index file. A damaged file is one to rebuild.
struct IndexContent
{
    enum Status { Ok, Missing, Damaged };

    Status status = Missing;
    QString reason;          // why it is missing or damaged, in German
    quint32 changeCounter = 0; // bumped by every writer that changes the file
    std::vector<TagKeys> tags; // in creation order; keys empty when only the catalogue was read
};

} // namespace xbase
