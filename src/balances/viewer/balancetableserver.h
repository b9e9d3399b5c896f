#pragma once

#include "tables/server/myserver.h"

#include <QString>

#include <memory>

namespace balances {

// A plain table server on one balance table as the balance windows read it:
// opened shared with the CDX driver, with the two orders that FLSERVER keeps in
// the table's structural index declared, so that a lost index file is built
// anew when the table opens and one that is there is used as it is. Unlike
// FLSERVER it rebuilds nothing on a sound index.
class BalanceTableServer : public MyServer
{
    Q_OBJECT

public:
    // Opens the table at the path (with its extension), "CODE_NR" controlling,
    // on the first row. A table that cannot be opened has gone to the error
    // handler and is thrown on, as every server's open.
    explicit BalanceTableServer(const QString &path, QObject *parent = nullptr);

    // The server on the table when the file exists and opens; null otherwise
    // (a failed open has been reported through the error handler).
    static std::unique_ptr<BalanceTableServer> openIfPresent(const QString &path);
};

} // namespace balances
