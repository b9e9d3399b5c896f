#pragma once

#include "xbase/table.h"

#include <QString>

// The server of the key-code table ZA_CODE.DBF of the work folder, shipped
// with the installation: the key numbers of the current scheme (CODE_KOR)
// with those of the earlier scheme (CODE_14), in the orders "CODE_KOR" and
// "CODE_14" on their upper-case keys in ZA_CODE.CDX. A missing index file is
// built first under an exclusive open. Opened shared with "CODE_14" current;
// without ZA_CODE.DBF the server stays closed (Used is false).
class DBCODEUPDATE : public xbase::Table
{
    Q_OBJECT

public:
    explicit DBCODEUPDATE(QObject *parent = nullptr);

    // A table is open.
    bool Used() const { return isOpen(); }

    // The earlier scheme's key of a current key, looked up whole, trimmed and
    // upper-cased in the order "CODE_KOR" (which controls afterwards); empty
    // when the table has no such key or maps it to nothing.
    QString earlierKey(const QString &key);
};
