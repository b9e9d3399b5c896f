#pragma once

#include <QByteArrayView>
#include <QtGlobal>

namespace xbase {

// How the keys of one index tree compare. Files this program creates keep
// text keys in the traditional collation; a file another program wrote is
// kept in the order its pages hold, which is byte order.
class KeyOrder
{
public:
    enum class Kind { Collation, Bytes };

    explicit KeyOrder(Kind kind = Kind::Bytes) : mKind(kind) {}

    Kind kind() const { return mKind; }

    // Compares two keys over the shorter length: <0, 0, >0.
    int compare(QByteArrayView a, QByteArrayView b) const;

    // Compares entries: by key (over the shorter length), then by record number.
    int compare(QByteArrayView a, quint32 recA, QByteArrayView b, quint32 recB) const
    {
        if (const int d = compare(a, b))
            return d;
        return recA < recB ? -1 : (recA > recB ? 1 : 0);
    }

private:
    Kind mKind;
};

} // namespace xbase
