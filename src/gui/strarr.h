#pragma once

#include <QString>
#include <QStringList>

// A text split at every occurrence of a separator text, the parts in order;
// empty parts between two separators count. An empty text has no parts; an
// empty separator leaves the text whole.
class StrArr
{
public:
    StrArr(const QString &text, const QString &separator);

    // The parts in order.
    const QStringList &AStrings() const { return mParts; }

    // The number of parts.
    int StrCount() const { return int(mParts.size()); }

private:
    QStringList mParts;
};
